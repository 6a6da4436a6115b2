#pragma once

#include "engine/gui/Event.h"
#include "engine/gui/Image.h"
#include "ui/DragArea.h"

#include <memory>

namespace ui {

// The colour picker's saturation and value square: saturation grows to the right, value to the top. A
// press or a drag sets both and moves the handle (a child object) to the finger; onValueChanged reports
// (saturation, value) for every change a finger makes. Its picture, painted for the current hue into a
// small texture of its own, is shown by its `picture` image stretched over the square, and painted again
// only when the hue changes.
class SVSquare : public engine::ComponentOf<SVSquare, DragArea> {
public:
    // Texels per side of the picture.
    static constexpr int kPictureSize = 64;

    engine::Image* picture = nullptr;
    engine::RectTransform* handle = nullptr;
    engine::Event<float, float> onValueChanged;

    SVSquare() = default;
    // A copy paints a picture of its own.
    SVSquare(const SVSquare& other);

    float Saturation() const { return saturation; }
    float Value() const { return value; }
    float Hue() const { return hue; }
    // Moves the handle, without reporting it.
    void SetSaturationValue(float s, float v);
    // Paints the picture for the hue when it differs from the one painted (at once, also before the
    // square is first shown).
    void SetHue(float h);
    // How many times the picture was painted: it should follow hue changes only.
    int PaintCount() const { return paintCount; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnPointAt(engine::Vec2 fractions) override;

private:
    void Paint();
    void ShowPicture();
    void PlaceHandle();

    std::shared_ptr<engine::Texture> texture;
    float saturation = 0;
    float value = 1;
    float hue = 0;
    int paintCount = 0;
};

} // namespace ui
