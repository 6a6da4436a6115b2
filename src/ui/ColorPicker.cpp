/*
 * Keeps one colour in two forms, RGB and HSV, and makes the controls follow that pair. A control's
 * event is turned into a new pair, which Apply stores, shows through ShowColor and then reports to
 * the listeners; SetColor does the same for a colour from outside. The sliders and the hex field
 * are set without notification, so showing a colour does not come back as another change.
 */
#include "ui/ColorPicker.h"

#include "engine/scene/CloneMap.h"
#include "ui/HexColor.h"
#include "ui/PickerGradients.h"

namespace ui {

using engine::Color;

namespace {

constexpr int kRampTexels = 16;
constexpr int kHueTexels = 96;

// Returns a reference, so the same helper reads a channel and overwrites it in a copy.
float& Channel(Color& c, int index) { return index == 0 ? c.r : index == 1 ? c.g : c.b; }

// Shows a texture on an image, making the sprite once.
void Show(engine::Image* image, const std::shared_ptr<engine::Texture>& texture) {
    // Comparing textures keeps the existing sprite when a ramp is merely repainted, which happens
    // on each colour change.
    if (image && (!image->GetSprite() || image->GetSprite()->GetTexture() != texture))
        image->SetSprite(engine::Sprite::OfWholeTexture(texture));
}

} // namespace

void ColorPicker::OnFirstFrame() {
    if (svSquare) {
        svSquare->onValueChanged.AddListener([this](float s, float v) {
            // The new HSV is handed on as it is instead of being derived from the RGB result,
            // which would have no hue of its own once the drag reaches grey or black.
            ColorHSV moved{hsv.h, s, v};
            Apply(moved.ToRGB(color.a), moved, Source::Square);
        });
        svSquare->onReleased.AddListener([this] { FinishChange(); });
    }
    if (hueSlider) {
        hueSlider->onValueChanged.AddListener([this](float h) {
            // On a grey the RGB colour stays the same, yet the stored hue still moves with the
            // handle and shows as soon as saturation is raised.
            ColorHSV moved{h, hsv.s, hsv.v};
            Apply(moved.ToRGB(color.a), moved, Source::Hue);
        });
        hueSlider->onReleased.AddListener([this] { FinishChange(); });
    }
    for (int i = 0; i < 3; ++i)
        if (rgbSliders[i]) {
            rgbSliders[i]->onValueChanged.AddListener([this, i](float value) { ChannelMoved(i, value); });
            rgbSliders[i]->onReleased.AddListener([this] { FinishChange(); });
        }
    if (hexField) {
        // Room for "#" and six digits.
        hexField->SetCharacterLimit(7);
        hexField->SetContentFilter(HexColor::FilterTyped);
        hexField->onValueChanged.AddListener([this](const std::string& text) { HexTyped(text); });
        hexField->onEndEdit.AddListener([this](const std::string& text) { HexEditEnded(text); });
    }
}

void ColorPicker::SetColor(Color newColor, Notify notify) {
    color = newColor;
    // The old HSV fills in what the new colour leaves undefined: setting a grey keeps the hue,
    // setting black keeps the saturation too.
    hsv = ColorHSV::FromRGB(newColor, hsv);
    ShowColor(Source::Outside);
    if (notify == Notify::Yes)
        onValueChanged.Invoke(color);
}

void ColorPicker::PickColor(Color newColor) {
    SetColor(newColor);
    FinishChange();
}

// The state is stored and shown before the event, so a listener that asks for CurrentColor gets
// the new colour.
void ColorPicker::Apply(Color newColor, ColorHSV newHsv, Source source) {
    color = newColor;
    hsv = newHsv;
    ShowColor(source);
    onValueChanged.Invoke(color);
}

void ColorPicker::ChannelMoved(int channel, float value) {
    Color changed = color;
    Channel(changed, channel) = value;
    Apply(changed, ColorHSV::FromRGB(changed, hsv), Source::Channel);
}

void ColorPicker::HexTyped(const std::string& text) {
    // While typing only the full six digits apply: a short form on the way to six would flash colours.
    // It shows as valid all the same, since ending the edit applies it.
    ShowHexValid(HexColor::Parse(text, HexColor::Forms::SixOrThreeDigits).has_value());
    std::optional<Color> typed = HexColor::Parse(text, HexColor::Forms::SixDigits);
    // Colours are compared as the field writes them, so typing the colour already shown neither
    // replaces the stored channels nor raises an event.
    if (!typed || HexColor::Format(*typed) == HexColor::Format(color))
        return;
    // The field edits only red, green and blue; alpha stays that of the current colour.
    Color changed{typed->r, typed->g, typed->b, color.a};
    Apply(changed, ColorHSV::FromRGB(changed, hsv), Source::Hex);
}

void ColorPicker::HexEditEnded(const std::string& text) {
    std::optional<Color> typed = HexColor::Parse(text, HexColor::Forms::SixOrThreeDigits);
    if (typed && HexColor::Format(*typed) != HexColor::Format(color)) {
        Color changed{typed->r, typed->g, typed->b, color.a};
        // Passing Outside rather than Hex lets ShowColor rewrite the field, so a three-digit entry
        // is replaced by its full form.
        Apply(changed, ColorHSV::FromRGB(changed, hsv), Source::Outside);
    } else {
        // A finished edit always shows the colour in force: an invalid text gives way to it.
        ShowColor(Source::Outside);
    }
    // The colours typed on the way are one change.
    FinishChange();
}

void ColorPicker::ShowHexValid(bool valid) {
    if (hexField && hexField->textComponent)
        hexField->textComponent->SetColor(valid ? hexTextColor : invalidHexTextColor);
}

void ColorPicker::ShowColor(Source source) {
    if (svSquare) {
        svSquare->SetHue(hsv.h);
        svSquare->SetSaturationValue(hsv.s, hsv.v);
    }
    if (hueSlider)
        hueSlider->SetValue(hsv.h);
    for (int i = 0; i < 3; ++i) {
        // The slider and its label both take the rounded byte, so they agree with each other,
        // while the stored colour keeps its finer value.
        uint8_t byte = Color::ToByte(Channel(color, i));
        if (rgbSliders[i])
            rgbSliders[i]->SetValue(byte / 255.0f);
        if (rgbLabels[i])
            rgbLabels[i]->SetText(std::to_string(byte));
    }
    PaintTracks();
    // Text still being typed is left alone; HexEditEnded rewrites it when the edit is over.
    if (hexField && source != Source::Hex) {
        hexField->SetText(HexColor::Format(color), engine::InputField::Notify::No);
        ShowHexValid(true);
    }
    if (preview)
        preview->SetColor(color);
}

void ColorPicker::PaintTracks() {
    for (int i = 0; i < 3; ++i) {
        if (!rgbTracks[i])
            continue;
        auto& ramp = textures.channelRamps[i];
        if (!ramp)
            ramp = std::make_shared<engine::Texture>(kRampTexels, 1);
        // Each ramp varies one channel from 0 to 1 and holds the other two at their current
        // values, so moving one slider changes the other tracks as well.
        Color from = color, to = color;
        Channel(from, i) = 0;
        Channel(to, i) = 1;
        PickerGradients::PaintRamp(*ramp, from, to);
        Show(rgbTracks[i], ramp);
    }
    // The strip does not depend on the colour, so it is painted once, lengthwise along the
    // direction the slider has at that moment.
    if (hueTrack && !textures.hueStrip) {
        bool horizontal = hueSlider && hueSlider->direction == ColorSlider::Direction::Horizontal;
        textures.hueStrip = std::make_shared<engine::Texture>(horizontal ? kHueTexels : 1, horizontal ? 1 : kHueTexels);
        PickerGradients::PaintHueStrip(*textures.hueStrip);
        Show(hueTrack, textures.hueStrip);
    }
}

// Points a cloned picker at the copies of its parts. Each object pointer the class holds is listed
// here, so a new one needs its own line.
void ColorPicker::RemapReferences(const engine::CloneMap& map) {
    map.Remap(svSquare);
    map.Remap(hueSlider);
    map.Remap(hueTrack);
    for (int i = 0; i < 3; ++i) {
        map.Remap(rgbSliders[i]);
        map.Remap(rgbTracks[i]);
        map.Remap(rgbLabels[i]);
    }
    map.Remap(hexField);
    map.Remap(preview);
    for (engine::GameObject*& row : rgbRows)
        map.Remap(row);
    map.Remap(showRGBButton);
    map.Remap(hideRGBButton);
    colorsContainer = map.Map(colorsContainer);
}

void ColorPicker::CopyListenersFrom(const engine::Component& original) {
    if (auto* picker = dynamic_cast<const ColorPicker*>(&original)) {
        onValueChanged.CopyListenersFrom(picker->onValueChanged);
        onChangeFinished.CopyListenersFrom(picker->onChangeFinished);
    }
}

} // namespace ui
