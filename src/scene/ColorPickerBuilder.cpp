#include "scene/ColorPickerBuilder.h"

#include "engine/Engine.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/InputCaret.h"
#include "engine/gui/InputField.h"
#include "engine/gui/Label.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/gui/RectMask.h"
#include "engine/gui/ScrollRect.h"
#include "scene/ColorPickerLayout.h"
#include "scene/PickerArt.h"
#include "ui/ColorPicker.h"

namespace scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Label;
using engine::Vec2;

constexpr Color kPanel{1, 1, 1, 1};
constexpr Color kText{0.2f, 0.2f, 0.22f, 1};
constexpr Color kFaintText{0.62f, 0.62f, 0.66f, 1};
constexpr Color kFieldBackground{0.94f, 0.94f, 0.96f, 1};
constexpr Color kToggleOff{0.9f, 0.9f, 0.93f, 1};
constexpr Color kToggleOn{0.32f, 0.34f, 0.4f, 1};
constexpr float kKnobSize = 56;
// Within the panel's padding, so the hue slider's hit area can reach beyond the square's ends.
constexpr float kSliderEndInset = 24;

struct Builder {
    engine::Engine& engine;
    PickerArt art;

    GameObject& Create(const std::string& name, GameObject& parent) { return engine.CreateObject(name, &parent); }

    GameObject& Filling(const std::string& name, GameObject& parent, float inset = 0) {
        GameObject& object = Create(name, parent);
        object.Transform().Stretch();
        object.Transform().SetOffsetMin({inset, inset});
        object.Transform().SetOffsetMax({-inset, -inset});
        return object;
    }

    Image& AddImage(GameObject& object, std::shared_ptr<engine::Sprite> sprite, Color color, bool raycast) {
        auto& image = object.AddComponent<Image>();
        image.SetSprite(std::move(sprite));
        if (image.GetSprite() && !image.GetSprite()->Border().IsZero())
            image.SetType(Image::Type::Sliced);
        image.SetColor(color);
        image.SetRaycastTarget(raycast);
        return image;
    }

    Image& AddRounded(GameObject& object, Color color, bool raycast) {
        return AddImage(object, art.RoundedRect(), color, raycast);
    }

    Label& AddLabel(GameObject& object, const std::string& text, float size, Color color, engine::TextAnchor anchor) {
        auto& label = object.AddComponent<Label>();
        label.SetText(text);
        label.SetFontSize(size);
        label.SetColor(color);
        label.SetAlignment(anchor);
        label.SetWrap(false);
        label.SetRaycastTarget(false);
        return label;
    }

    // A knob centred on a point of its parent, which the square or slider moves by its anchors.
    engine::RectTransform& AddKnob(const std::string& name, GameObject& parent) {
        GameObject& knob = Create(name, parent);
        knob.Transform().SetSizeDelta({kKnobSize, kKnobSize});
        AddImage(knob, art.Knob(), Color::White(), false);
        return knob.Transform();
    }

    ui::SVSquare& BuildSquare(GameObject& root) {
        GameObject& object = Create("SVSquare", root);
        auto& square = object.AddComponent<ui::SVSquare>();
        square.picture = &AddImage(object, nullptr, Color::White(), true);
        square.handle = &AddKnob("SVHandle", object);
        return square;
    }

    // A slider: a transparent hit area the size of its place, a track of a fixed thickness centred in
    // it, and a knob.
    ui::ColorSlider& BuildSlider(const std::string& name, GameObject& parent, ui::ColorSlider::Direction direction,
                                 float thickness, Image*& track, const std::string& trackName,
                                 const std::string& handleName) {
        GameObject& object = Create(name, parent);
        AddImage(object, nullptr, Color::Clear(), true);
        GameObject& trackObject = Create(trackName, object);
        bool horizontal = direction == ui::ColorSlider::Direction::Horizontal;
        // Along the slider the track ends where the values end, a knob's radius inside the hit area.
        float along = -2 * kSliderEndInset;
        trackObject.Transform().SetAnchors(horizontal ? Vec2{0, 0.5f} : Vec2{0.5f, 0},
                                           horizontal ? Vec2{1, 0.5f} : Vec2{0.5f, 1});
        trackObject.Transform().SetSizeDelta(horizontal ? Vec2{along, thickness} : Vec2{thickness, along});
        track = &AddImage(trackObject, nullptr, Color::White(), false);
        auto& slider = object.AddComponent<ui::ColorSlider>();
        slider.direction = direction;
        slider.endInset = kSliderEndInset;
        slider.handle = &AddKnob(handleName, object);
        return slider;
    }

    engine::InputField& BuildHexField(GameObject& root) {
        GameObject& object = Create("HexField", root);
        AddRounded(object, kFieldBackground, true);
        auto& field = object.AddComponent<engine::InputField>();
        // A tap selects the code, so that typing a new one replaces it.
        field.selectAllOnFocus = true;
        field.textComponent = &AddLabel(Filling("Text", object, 12), "", 46, kText, engine::TextAnchor::MiddleCenter);
        field.textComponent->SetBold(true);
        field.placeholder =
            &AddLabel(Filling("Placeholder", object, 12), "#RRGGBB", 46, kFaintText, engine::TextAnchor::MiddleCenter);
        auto& caret = Filling("Caret", object, 12).AddComponent<engine::InputCaret>();
        caret.field = &field;
        caret.SetColor(kText);
        caret.SetRaycastTarget(false);
        return field;
    }

    // The toggle is two buttons in one place: "showRGBButton" looks off, "hideRGBButton" looks on.
    GameObject& BuildToggle(const std::string& name, GameObject& root, Color background, Color text) {
        GameObject& object = Create(name, root);
        auto& image = AddRounded(object, background, true);
        object.AddComponent<engine::Button>().SetTargetGraphic(&image);
        AddLabel(Filling("Label", object), "RGB", 40, text, engine::TextAnchor::MiddleCenter).SetBold(true);
        return object;
    }

    GameObject& BuildRow(ui::ColorPicker& picker, GameObject& root, int channel) {
        static constexpr const char* kLetters[] = {"R", "G", "B"};
        static constexpr Color kLetterColors[] = {
            {0.85f, 0.2f, 0.2f, 1}, {0.15f, 0.62f, 0.25f, 1}, {0.2f, 0.35f, 0.85f, 1}};
        GameObject& row = Create(std::string("RGB ") + kLetters[channel], root);
        GameObject& letter = Create("Letter", row);
        letter.Transform().SetAnchors({0, 0}, {0, 1});
        letter.Transform().SetPivot({0, 0.5f});
        letter.Transform().SetSizeDelta({48, 0});
        AddLabel(letter, kLetters[channel], 40, kLetterColors[channel], engine::TextAnchor::MiddleLeft).SetBold(true);
        GameObject& value = Create("Value", row);
        value.Transform().SetAnchors({1, 0}, {1, 1});
        value.Transform().SetPivot({1, 0.5f});
        value.Transform().SetSizeDelta({96, 0});
        picker.rgbLabels[channel] = &AddLabel(value, "255", 40, kText, engine::TextAnchor::MiddleRight);
        auto& slider = BuildSlider("Slider", row, ui::ColorSlider::Direction::Horizontal, 32, picker.rgbTracks[channel],
                                   "Track", "Handle");
        slider.wholeSteps = 255;
        slider.Transform().Stretch();
        slider.Transform().SetOffsetMin({48 + 16, 0});
        slider.Transform().SetOffsetMax({-96 - 16, 0});
        picker.rgbSliders[channel] = &slider;
        return row;
    }

    engine::RectTransform& BuildColorsRow(GameObject& root) {
        GameObject& view = Create("ColorsView", root);
        AddImage(view, nullptr, Color::Clear(), true);
        view.AddComponent<engine::RectMask>();
        GameObject& content = Create("colorsContainer", view);
        content.Transform().SetAnchors({0, 0}, {0, 1});
        content.Transform().SetPivot({0, 0.5f});
        content.Transform().SetSizeDelta({0, 0});
        auto& row = content.AddComponent<engine::LinearLayoutGroup>(engine::LinearLayoutGroup::Direction::Horizontal);
        row.spacing = 16;
        row.stretchAcross = false;
        row.fitContent = true;
        row.childAlignment = engine::TextAnchor::MiddleLeft;
        auto& scroll = view.AddComponent<engine::ScrollRect>();
        scroll.content = &content.Transform();
        scroll.horizontal = true;
        scroll.vertical = false;
        return content.Transform();
    }
};

} // namespace

ui::ColorPicker& BuildColorPicker(engine::Engine& engine, GameObject& parent) {
    Builder b{engine, {}};
    GameObject& root = b.Filling("colorPicker", parent);
    b.AddRounded(root, kPanel, true);
    auto& picker = root.AddComponent<ui::ColorPicker>();
    picker.hexTextColor = kText;

    picker.svSquare = &b.BuildSquare(root);
    picker.hueSlider = &b.BuildSlider("HueSlider", root, ui::ColorSlider::Direction::Vertical, 48, picker.hueTrack,
                                      "HueTrack", "HueHandle");
    // A thin frame keeps a white or very light swatch visible on the white panel.
    GameObject& preview = b.Create("Preview", root);
    b.AddRounded(preview, kToggleOff, false);
    picker.preview = &b.AddRounded(b.Filling("Swatch", preview, 3), Color::White(), false);
    picker.hexField = &b.BuildHexField(root);
    picker.showRGBButton = &b.BuildToggle("showRGBButton", root, kToggleOff, kText);
    picker.hideRGBButton = &b.BuildToggle("hideRGBButton", root, kToggleOn, Color::White());
    picker.showRGBButton->SetActive(false);
    for (int channel = 0; channel < 3; ++channel)
        picker.rgbRows.push_back(&b.BuildRow(picker, root, channel));
    picker.colorsContainer = &b.BuildColorsRow(root);

    auto& layout = root.AddComponent<ColorPickerLayout>();
    layout.square = &picker.svSquare->Transform();
    layout.hue = &picker.hueSlider->Transform();
    layout.hueEndInset = kSliderEndInset;
    layout.swatch = &preview.Transform();
    layout.hex = &picker.hexField->Transform();
    layout.toggles = {&picker.showRGBButton->Transform(), &picker.hideRGBButton->Transform()};
    for (size_t i = 0; i < 3; ++i)
        layout.rows[i] = &picker.rgbRows[i]->Transform();
    layout.colors = &picker.colorsContainer->Object().Parent()->Transform();
    layout.Arrange();
    picker.SetColor(picker.CurrentColor(), ui::ColorPicker::Notify::No);
    return picker;
}

} // namespace scene
