#pragma once

#include "engine/gui/Event.h"
#include "engine/gui/Image.h"
#include "engine/gui/InputField.h"
#include "engine/gui/Label.h"
#include "engine/scene/Component.h"
#include "ui/ColorHSV.h"
#include "ui/ColorSlider.h"
#include "ui/SVSquare.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace ui {

// The colour-picker control of the palette: a saturation/value square with the hue slider beside it,
// three RGB sliders (0 to 255) with their value labels, a "#RRGGBB" field and a preview swatch, all
// showing one colour. SetColor sets that colour from outside (the palette tab) and raises onValueChanged
// once; a finger on the square or a slider, or a valid hex typed into the field, changes it and raises
// onValueChanged on every change. onChangeFinished follows once a person's change is complete: the
// finger lifted, the hex edit ended, a colour button pressed (PickColor). The scene binds
// onValueChanged to the hub's changeColor and onChangeFinished to the undo history, so that a drag is
// one step. The picker keeps the hue (and saturation) of its HSV form while the colour is grey or
// black, so the handles never jump, and keeps the alpha of the colour set. scene::BuildColorPicker
// builds it and sets its references; it connects to its parts on its first frame.
class ColorPicker : public engine::ComponentOf<ColorPicker> {
public:
    enum class Notify { Yes, No };

    engine::Event<engine::Color> onValueChanged;
    engine::Event<engine::Color> onChangeFinished;

    SVSquare* svSquare = nullptr;
    ColorSlider* hueSlider = nullptr;
    engine::Image* hueTrack = nullptr;
    std::array<ColorSlider*, 3> rgbSliders{};
    std::array<engine::Image*, 3> rgbTracks{};
    std::array<engine::Label*, 3> rgbLabels{};
    engine::InputField* hexField = nullptr;
    engine::Image* preview = nullptr;
    engine::Color hexTextColor{0.2f, 0.2f, 0.22f, 1};
    engine::Color invalidHexTextColor{0.86f, 0.16f, 0.16f, 1};

    // The panel around the control, for the scene to wire: the RGB rows (the tab bar's RGBS, which it
    // shows and hides), the buttons that show and hide them, and the place of the palette's colour
    // buttons. The picker itself does not use them.
    std::vector<engine::GameObject*> rgbRows;
    engine::GameObject* showRGBButton = nullptr;
    engine::GameObject* hideRGBButton = nullptr;
    engine::RectTransform* colorsContainer = nullptr;

    // Sets the colour: the square, both sliders, the labels, the hex field and the swatch follow, and
    // onValueChanged reports the colour once (unless told not to), even when it did not change.
    void SetColor(engine::Color newColor, Notify notify = Notify::Yes);
    // A colour a person chose whole (a colour button): SetColor, then onChangeFinished.
    void PickColor(engine::Color newColor);
    engine::Color CurrentColor() const { return color; }
    ColorHSV CurrentHSV() const { return hsv; }

    void RemapReferences(const engine::CloneMap& map) override;
    void CopyListenersFrom(const engine::Component& original) override;

protected:
    void OnEnable() override { ShowColor(Source::Outside); }
    void OnFirstFrame() override;

private:
    // Where a change came from: every part but the hex field being typed into shows the new colour.
    enum class Source { Outside, Square, Hue, Channel, Hex };
    // The ramp textures of the tracks belong to one picker: a copy paints its own.
    struct Textures {
        std::array<std::shared_ptr<engine::Texture>, 3> channelRamps;
        std::shared_ptr<engine::Texture> hueStrip;
        Textures() = default;
        Textures(const Textures&) {}
        Textures& operator=(const Textures&) { return *this; }
    };

    void Apply(engine::Color newColor, ColorHSV newHsv, Source source);
    void ShowColor(Source source);
    void PaintTracks();
    void ChannelMoved(int channel, float value);
    void HexTyped(const std::string& text);
    void HexEditEnded(const std::string& text);
    void ShowHexValid(bool valid);
    void FinishChange() { onChangeFinished.Invoke(color); }

    engine::Color color = engine::Color::White();
    ColorHSV hsv{0, 0, 1};
    Textures textures;
};

} // namespace ui
