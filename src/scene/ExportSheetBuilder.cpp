/*
 * Builds the dialog in which the user sets a picture's size, background and file type before
 * saving it. Build creates the window and its ExportSheet component, then AddRows turns the Rows
 * table into labels and option buttons, and AddActions adds Cancel and Save. A press goes from a
 * button to the sheet's Choose, Close or StartExport. The sheet's colours must be set before the
 * rows and actions are added, because those read them. Positions are worked out for reading from
 * left to right and mirrored for the other direction.
 */
#include "scene/ExportSheetBuilder.h"

#include "engine/Engine.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/kit/ModalPanel.h"
#include "export/ExportSheet.h"
#include "scene/InterfaceArt.h"
#include "scene/SceneText.h"
#include "ui/Theme.h"

#include <span>
#include <string>
#include <vector>

namespace scene {

namespace {

using engine::GameObject;
using Row = ExportSheet::Row;

constexpr float windowWidth = 880;
constexpr float margin = 48;
constexpr float innerWidth = windowWidth - 2 * margin;
constexpr float titleTop = 40;
constexpr float titleHeight = 96;
constexpr float rowLabelHeight = 56;
// 150 units is at least 48 dp on every phone screen, as long as the window need not shrink: it is low
// enough for a landscape phone.
constexpr float buttonHeight = 150;
constexpr float buttonGap = 16;
constexpr float groupGap = 48;
constexpr float rowGap = 24;
// The vertical positions build on one another, so a changed height moves whatever lies below it. A
// row is 56 + 8 + 150 = 214 high, the first starts at 40 + 96 + 16 = 152 and the second at 152 +
// 214 + 24 = 390.
constexpr float rowHeight = rowLabelHeight + 8 + buttonHeight;
constexpr float firstRowTop = titleTop + titleHeight + 16;
constexpr float secondRowTop = firstRowTop + rowHeight + rowGap;
// The width of each of the two groups that share the second line: (784 - 48) / 2 = 368.
constexpr float halfWidth = (innerWidth - groupGap) / 2;
constexpr float noteTop = secondRowTop + rowHeight + 8;
constexpr float noteHeight = 100;
constexpr float actionsTop = noteTop + noteHeight + rowGap;
// With the note at 612 and the actions at 736, the window is 736 + 150 + 48 = 934 high.
constexpr float windowHeight = actionsTop + buttonHeight + margin;

// Where a group of side-by-side buttons sits: its top below the window's top, and the stretch of the
// window's inner width that it takes, counted from the side where the language starts.
struct Stretch {
    float top;
    float start;
    float width;
};

// A button's object name, the value it stands for and its English caption. The action buttons use
// this type too, with a value of 0 that AddButton does not read.
struct OptionText {
    std::string name;
    int value;
    std::string caption;
    // The caption's key in the string tables; empty where no language changes it (a number, a format).
    std::string key;
};

// A row of the sheet: its label above its options; the background and the file type share a line.
struct RowText {
    Row row;
    std::string key;
    std::string text;
    Stretch place;
    std::vector<OptionText> options;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A size's value is its number of pixels; the other two rows use 0 and 1, which must
// agree with what ExportSheet::Choose takes for that row.
const std::vector<RowText>& Rows() {
    static const std::vector<RowText> rows{
        {Row::Size,
         "exportsize",
         "Size in pixels",
         {firstRowTop, 0, innerWidth},
         {{"ExportSize256", 256, "256", ""},
          {"ExportSize512", 512, "512", ""},
          {"ExportSize1024", 1024, "1024", ""},
          {"ExportSize2048", 2048, "2048", ""}}},
        {Row::Background,
         "exportbackground",
         "Background",
         {secondRowTop, 0, halfWidth},
         {{"ExportBackgroundOn", 1, "On", "exporton"}, {"ExportBackgroundOff", 0, "Off", "exportoff"}}},
        {Row::Format,
         "exportformat",
         "File type",
         {secondRowTop, halfWidth + groupGap, halfWidth},
         {{"ExportFormatPNG", 0, "PNG", ""}, {"ExportFormatJPEG", 1, "JPEG", ""}}},
    };
    return rows;
}

// Shares out what the gaps leave: four buttons in 784 get (784 - 3 * 16) / 4 = 184 each, and two
// in 368 get 176. The count must be at least 1, since it is the divisor and count - 1 is unsigned.
engine::Vec2 ButtonSize(size_t count, const Stretch& place) {
    return {(place.width - float(count - 1) * buttonGap) / float(count), buttonHeight};
}

// The centre of the k-th of `count` buttons side by side in `place`, counted from the window's bottom
// centre as ModalPanel places buttons; a row reads from its start side.
engine::Vec2 ButtonCentre(size_t k, size_t count, const Stretch& place, bool rightToLeft) {
    const float width = ButtonSize(count, place).x;
    // The first of the four size buttons lies at -392 + 0 + 92 = -300, the next at -100, 100 and
    // 300. Negating x reverses the buttons and also swaps the two groups of the shared line. The
    // top counts downwards and the result upwards, so the size buttons, whose top is 216, get y =
    // 934 - 216 - 75 = 643.
    float x = -innerWidth / 2 + place.start + width / 2 + float(k) * (width + buttonGap);
    return {rightToLeft ? -x : x, windowHeight - place.top - buttonHeight / 2};
}

engine::Button& AddButton(const engine::ModalPanel& modal, GameObject& canvas, const OptionText& text,
                          const engine::ButtonLook& look, engine::Vec2 centre, engine::Vec2 size,
                          std::function<void()> onClick) {
    engine::Button& button = modal.AddButton(text.name, text.caption, look, centre, size, std::move(onClick));
    // Localise is passed no key, so the caption's object must carry it as its name before the
    // call. From then on these buttons have no child called "Text" to look up.
    if (GameObject* caption = button.Object().FindChild("Text"); caption && !text.key.empty()) {
        caption->SetName(text.key);
        SceneText::Localise(canvas, *caption);
    }
    return button;
}

void AddRows(const engine::ModalPanel& modal, GameObject& canvas, const engine::ButtonLook& look, ExportSheet& sheet,
             bool rightToLeft) {
    engine::TextStyle rowLabel = SceneText::Style(40);
    rowLabel.alignment = rightToLeft ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft;
    rowLabel.wrap = false;
    for (const RowText& row : Rows()) {
        engine::Label& label = modal.AddText(row.key, row.text, rowLabel, row.place.top, rowLabelHeight, margin);
        // PlaceTopLeft measures from the left in both directions, so reading from the right needs
        // the mirrored start: the background group, 368 wide from 0, begins at 784 - 0 - 368 =
        // 416. The margin added below leads from the inner area to the window's edge.
        const float labelStart = rightToLeft ? innerWidth - row.place.start - row.place.width : row.place.start;
        engine::Widgets::PlaceTopLeft(&label.Object().Transform(), margin + labelStart, row.place.top, row.place.width,
                                      rowLabelHeight);
        SceneText::Localise(canvas, label.Object());
        const Stretch buttons{row.place.top + rowLabelHeight + 8, row.place.start, row.place.width};
        const size_t count = row.options.size();
        for (size_t i = 0; i < count; ++i) {
            const OptionText& option = row.options[i];
            // The callback runs long after this loop, so it copies the row and the value and holds
            // the sheet by pointer.
            ExportSheet* target = &sheet;
            engine::Button& button = AddButton(
                modal, canvas, option, look, ButtonCentre(i, count, buttons, rightToLeft), ButtonSize(count, buttons),
                [target, row = row.row, value = option.value] { target->Choose(row, value); });
            // The image is recorded with its row and value, so that the sheet can find the option
            // and recolour it. The look passed in has otherColor, so no option is marked as chosen
            // here.
            sheet.options.push_back({row.row, option.value, button.Object().GetComponent<engine::Image>()});
        }
    }
}

void AddActions(const engine::ModalPanel& modal, GameObject& canvas, const engine::ButtonLook& look, ExportSheet& sheet,
                bool rightToLeft) {
    ExportSheet* target = &sheet;
    const Stretch actions{actionsTop, 0, innerWidth};
    // A copy of the look in the chosen colour sets Save apart from Cancel.
    engine::ButtonLook start = look;
    start.color = sheet.chosenColor;
    AddButton(modal, canvas, {"CloseExportSheet", 0, "Cancel", "cancelbutton"}, look,
              ButtonCentre(0, 2, actions, rightToLeft), ButtonSize(2, actions), [target] { target->Close(); });
    AddButton(modal, canvas, {"StartExport", 0, "Save", "exportsave"}, start, ButtonCentre(1, 2, actions, rightToLeft),
              ButtonSize(2, actions), [target] { target->StartExport(); });
}

} // namespace

ExportSheet& ExportSheetBuilder::Build(GameObject& canvas, InterfaceArt& art, model::Layers& layers) {
    engine::ModalPanel modal = engine::ModalPanel::Build(canvas, {.name = "ExportSheet",
                                                                  .shade = {0, 0, 0, 0.45f},
                                                                  .windowName = "ExportSheetWindow",
                                                                  .size = {windowWidth, windowHeight},
                                                                  .sprite = art.Get("panel"),
                                                                  .color = ui::Theme::IconBackground()});
    // The component sits on the shade, the same object that it gets as its panel.
    auto& sheet = modal.Shade().AddComponent<ExportSheet>();
    sheet.layers = &layers;
    sheet.panel = &modal.Shade();
    sheet.chosenColor = ui::Theme::Border();
    sheet.otherColor = engine::Color::White();
    const bool rightToLeft = SceneText::RightToLeft(canvas.GetEngine());

    engine::TextStyle title = SceneText::Style(56);
    title.wrap = false;
    engine::Label& heading = modal.AddText("exporttitle", "Save picture", title, titleTop, titleHeight, margin);
    SceneText::Localise(canvas, heading.Object());

    engine::TextStyle caption = SceneText::Style(44);
    caption.wrap = false;
    engine::ButtonLook look{art.Get("button"), sheet.otherColor, caption, 16};
    AddRows(modal, canvas, look, sheet, rightToLeft);

    engine::Label& note = modal.AddText("exportjpegnote", "JPEG has no transparency: see-through areas turn white.",
                                        SceneText::Style(34), noteTop, noteHeight, margin);
    SceneText::Localise(canvas, note.Object());
    sheet.jpegNote = &note.Object();

    AddActions(modal, canvas, look, sheet, rightToLeft);
    // Both of these ways out do the same as Cancel: they call Close and start no export.
    modal.OnPressBeside([target = &sheet] { target->Close(); });
    modal.CloseOnBack([target = &sheet] { target->Close(); });
    return sheet;
}

} // namespace scene
