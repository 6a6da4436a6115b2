/*
 * Assembles the colour picker from generic widgets. The local Builder makes each control, and
 * pointers to the parts go into the ColorPicker's fields, through which the picker reaches them.
 * BuildColorPicker creates the picker component first, then the controls, then a ColorPickerLayout
 * that receives their rectangles. The layout is arranged only after all its fields are set, and
 * the starting colour is applied last, when every control exists.
 */
#include "scene/ColorPickerBuilder.h"

#include "engine/Engine.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/InputCaret.h"
#include "engine/gui/InputField.h"
#include "engine/gui/Label.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/kit/Widgets.h"
#include "scene/ColorPickerLayout.h"
#include "scene/PickerArt.h"
#include "ui/ColorPicker.h"

namespace scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vec2;
using engine::Widgets;

constexpr Color kPanel{1, 1, 1, 1};
constexpr Color kText{0.2f, 0.2f, 0.22f, 1};
constexpr Color kFaintText{0.62f, 0.62f, 0.66f, 1};
constexpr Color kFieldBackground{0.94f, 0.94f, 0.96f, 1};
constexpr Color kToggleOff{0.9f, 0.9f, 0.93f, 1};
constexpr Color kToggleOn{0.32f, 0.34f, 0.4f, 1};
constexpr float kKnobSize = 56;
constexpr float kTogglePillHeight = 72;
// Within the panel's padding, so the hue slider's hit area can reach beyond the square's ends.
constexpr float kSliderEndInset = 24;

// Holds what the building steps share, for the length of one BuildColorPicker call; the objects it
// creates belong to the scene.
struct Builder {
    engine::Engine& engine;
    PickerArt art;

    GameObject& Create(const std::string& name, GameObject& parent) { return engine.CreateObject(name, &parent); }

    // A knob centred on a point of its parent, which the square or slider moves by its anchors.
    engine::RectTransform& AddKnob(const std::string& name, GameObject& parent) {
        GameObject& knob = Create(name, parent);
        knob.Transform().SetSizeDelta({kKnobSize, kKnobSize});
        Widgets::AddImage(knob, art.Knob(), Color::White());
        return knob.Transform();
    }

    ui::SVSquare& BuildSquare(GameObject& root) {
        GameObject& object = Create("SVSquare", root);
        auto& square = object.AddComponent<ui::SVSquare>();
        // One image is both the square's picture and its press target, so presses are caught over
        // the whole square.
        square.picture = &Widgets::AddImage(object, nullptr, Color::White(), engine::CatchPresses::Yes);
        square.handle = &AddKnob("SVHandle", object);
        return square;
    }

    // A slider: a transparent hit area the size of its place, a track of a fixed thickness centred in
    // it, and a knob.
    ui::ColorSlider& BuildSlider(const std::string& name, GameObject& parent, ui::ColorSlider::Direction direction,
                                 float thickness, Image*& track, const std::string& trackName,
                                 const std::string& handleName) {
        // `track` is an output: the caller passes the picker's own field, such as hueTrack, and it
        // is set to the new track image.
        GameObject& object = Create(name, parent);
        Widgets::AddImage(object, nullptr, Color::Clear(), engine::CatchPresses::Yes);
        GameObject& trackObject = Create(trackName, object);
        bool horizontal = direction == ui::ColorSlider::Direction::Horizontal;
        // Along the slider the track ends where the values end, a knob's radius inside the hit area.
        float along = -2 * kSliderEndInset;
        // The anchors span the slider's length and meet at the middle across it. The size delta is
        // therefore added to the length but gives the thickness outright: a horizontal slider 600
        // wide with thickness 32 gets a track of 552 x 32.
        trackObject.Transform().SetAnchors(horizontal ? Vec2{0, 0.5f} : Vec2{0.5f, 0},
                                           horizontal ? Vec2{1, 0.5f} : Vec2{0.5f, 1});
        trackObject.Transform().SetSizeDelta(horizontal ? Vec2{along, thickness} : Vec2{thickness, along});
        track = &Widgets::AddImage(trackObject, nullptr, Color::White());
        auto& slider = object.AddComponent<ui::ColorSlider>();
        slider.direction = direction;
        // The same inset that shortened the track, so the knob's travel and the drawn track agree;
        // change both together.
        slider.endInset = kSliderEndInset;
        // Created after the track, so that the knob is drawn over it.
        slider.handle = &AddKnob(handleName, object);
        return slider;
    }

    engine::InputField& BuildHexField(GameObject& root) {
        GameObject& object = Create("HexField", root);
        Widgets::AddImage(object, art.RoundedRect(), kFieldBackground, engine::CatchPresses::Yes);
        auto& field = object.AddComponent<engine::InputField>();
        // A tap selects the code, so that typing a new one replaces it.
        field.selectAllOnFocus = true;
        field.textComponent = &Widgets::FillingLabel(object, "Text", "",
                                                     {.fontSize = 46, .color = kText, .bold = true, .wrap = false}, 12);
        field.placeholder = &Widgets::FillingLabel(object, "Placeholder", "#RRGGBB",
                                                   {.fontSize = 46, .color = kFaintText, .wrap = false}, 12);
        // The caret's area has the same inset of 12 as the text and the placeholder, so the three
        // line up.
        auto& caret = Widgets::FillingChild(object, "Caret", 12).AddComponent<engine::InputCaret>();
        caret.field = &field;
        caret.SetColor(kText);
        // Presses must reach the field's background, not stop at the caret lying over it.
        caret.SetRaycastTarget(false);
        return field;
    }

    // The toggle is two buttons in one place: "showRGBButton" looks off, "hideRGBButton" looks on. Each
    // takes presses on its whole place, taller than the pill it draws.
    GameObject& BuildToggle(const std::string& name, GameObject& root, Color background, Color text) {
        GameObject& object = Create(name, root);
        Widgets::AddImage(object, nullptr, Color::Clear(), engine::CatchPresses::Yes);
        GameObject& pill = Create("Pill", object);
        pill.Transform().SetAnchors({0, 0.5f}, {1, 0.5f});
        pill.Transform().SetSizeDelta({0, kTogglePillHeight});
        auto& button = object.AddComponent<engine::Button>();
        // The pill is the target graphic, because the object's own image is transparent and could
        // not show the button's states.
        button.SetTargetGraphic(&Widgets::AddImage(pill, art.RoundedRect(), background));
        Widgets::FillingLabel(pill, "Label", "RGB", {.fontSize = 40, .color = text, .bold = true, .wrap = false});
        return object;
    }

    // `channel` must be 0, 1 or 2 for red, green or blue: it indexes the letters and colours here
    // and the picker's labels, tracks and sliders, with no range check.
    GameObject& BuildRow(ui::ColorPicker& picker, GameObject& root, int channel) {
        static constexpr const char* kLetters[] = {"R", "G", "B"};
        static constexpr Color kLetterColors[] = {
            {0.85f, 0.2f, 0.2f, 1}, {0.15f, 0.62f, 0.25f, 1}, {0.2f, 0.35f, 0.85f, 1}};
        GameObject& row = Create(std::string("RGB ") + kLetters[channel], root);
        GameObject& letter = Create("Letter", row);
        // A column 48 wide along the row's left edge and as tall as the row; the value below
        // mirrors it, 96 wide on the right.
        letter.Transform().SetAnchors({0, 0}, {0, 1});
        letter.Transform().SetPivot({0, 0.5f});
        letter.Transform().SetSizeDelta({48, 0});
        Widgets::AddLabel(letter, kLetters[channel],
                          {.fontSize = 40,
                           .color = kLetterColors[channel],
                           .bold = true,
                           .alignment = engine::TextAnchor::MiddleLeft,
                           .wrap = false});
        GameObject& value = Create("Value", row);
        value.Transform().SetAnchors({1, 0}, {1, 1});
        value.Transform().SetPivot({1, 0.5f});
        value.Transform().SetSizeDelta({96, 0});
        picker.rgbLabels[channel] = &Widgets::AddLabel(
            value, "255",
            {.fontSize = 40, .color = kText, .alignment = engine::TextAnchor::MiddleRight, .wrap = false});
        auto& slider = BuildSlider("Slider", row, ui::ColorSlider::Direction::Horizontal, 32, picker.rgbTracks[channel],
                                   "Track", "Handle");
        slider.wholeSteps = 255;
        // Stretch comes first, since the offsets below are measured from the row's edges. They
        // leave the letter's 48 and the value's 96, each with a gap of 16: in a row 1000 wide the
        // slider runs from 64 to 888.
        slider.Transform().Stretch();
        slider.Transform().SetOffsetMin({48 + 16, 0});
        slider.Transform().SetOffsetMax({-96 - 16, 0});
        picker.rgbSliders[channel] = &slider;
        return row;
    }

    // Returns the scrolled content, which is where the colour buttons go, not the view around it.
    engine::RectTransform& BuildColorsRow(GameObject& root) {
        GameObject& view = Create("ColorsView", root);
        engine::RectTransform& content =
            *Widgets::ScrollView(view, engine::ScrollAxis::Horizontal, "colorsContainer").content;
        auto& row =
            content.Object().AddComponent<engine::LinearLayoutGroup>(engine::LinearLayoutGroup::Direction::Horizontal);
        row.spacing = 16;
        row.stretchAcross = false;
        // The content's size follows the buttons added later, so the row can grow wider than its
        // view and scroll.
        row.fitContent = true;
        row.childAlignment = engine::TextAnchor::MiddleLeft;
        return content;
    }
};

} // namespace

ui::ColorPicker& BuildColorPicker(engine::Engine& engine, GameObject& parent) {
    Builder b{engine, {}};
    GameObject& root = Widgets::FillingChild(parent, "colorPicker");
    Widgets::AddImage(root, b.art.RoundedRect(), kPanel, engine::CatchPresses::Yes);
    auto& picker = root.AddComponent<ui::ColorPicker>();
    // Matches the colour that BuildHexField gives the field's text.
    picker.hexTextColor = kText;

    picker.svSquare = &b.BuildSquare(root);
    picker.hueSlider = &b.BuildSlider("HueSlider", root, ui::ColorSlider::Direction::Vertical, 48, picker.hueTrack,
                                      "HueTrack", "HueHandle");
    // A thin frame keeps a white or very light swatch visible on the white panel.
    GameObject& preview = b.Create("Preview", root);
    Widgets::AddImage(preview, b.art.RoundedRect(), kToggleOff);
    // The inset of 3 on each side is what leaves the frame visible around the swatch.
    picker.preview = &Widgets::FillingImage(preview, "Swatch", b.art.RoundedRect(), Color::White(), 3);
    picker.hexField = &b.BuildHexField(root);
    picker.showRGBButton = &b.BuildToggle("showRGBButton", root, kToggleOff, kText);
    picker.hideRGBButton = &b.BuildToggle("hideRGBButton", root, kToggleOn, Color::White());
    // The RGB rows start shown, so the toggle starts with its "on" button, the one that hides
    // them.
    picker.showRGBButton->SetActive(false);
    // Rows are appended in channel order, so rgbRows[i] belongs to channel i, as in the picker's
    // other RGB fields.
    for (int channel = 0; channel < 3; ++channel)
        picker.rgbRows.push_back(&b.BuildRow(picker, root, channel));
    picker.colorsContainer = &b.BuildColorsRow(root);

    auto& layout = root.AddComponent<ColorPickerLayout>();
    layout.square = &picker.svSquare->Transform();
    layout.hue = &picker.hueSlider->Transform();
    // The layout needs the slider's inset to relate the ends of the hue track to the square.
    layout.hueEndInset = kSliderEndInset;
    layout.swatch = &preview.Transform();
    layout.hex = &picker.hexField->Transform();
    // Both buttons go to the layout, the inactive one too, so that swapping them does not move the
    // toggle.
    layout.toggles = {&picker.showRGBButton->Transform(), &picker.hideRGBButton->Transform()};
    for (size_t i = 0; i < 3; ++i)
        layout.rows[i] = &picker.rgbRows[i]->Transform();
    // The layout places the content's parent; the content itself is moved by scrolling.
    layout.colors = &picker.colorsContainer->Object().Parent()->Transform();
    layout.Arrange();
    // Applies the picker's own current colour to the finished controls, without a notification,
    // since nobody has chosen a colour yet.
    picker.SetColor(picker.CurrentColor(), ui::ColorPicker::Notify::No);
    return picker;
}

} // namespace scene
