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
// 150 units is at least 48 dp on every phone screen.
constexpr float buttonHeight = 150;
constexpr float buttonGap = 16;
constexpr float rowGap = 24;
constexpr float rowHeight = rowLabelHeight + 8 + buttonHeight;
constexpr float firstRowTop = titleTop + titleHeight + 16;
constexpr float noteHeight = 100;

struct OptionText {
    std::string name;
    int value;
    std::string caption;
    // The caption's key in the string tables; empty where no language changes it (a number, a format).
    std::string key;
};

struct RowText {
    Row row;
    std::string key;
    std::string text;
    std::vector<OptionText> options;
};

const std::vector<RowText>& Rows() {
    static const std::vector<RowText> rows{
        {Row::Size,
         "exportsize",
         "Size in pixels",
         {{"ExportSize256", 256, "256", ""},
          {"ExportSize512", 512, "512", ""},
          {"ExportSize1024", 1024, "1024", ""},
          {"ExportSize2048", 2048, "2048", ""}}},
        {Row::Background,
         "exportbackground",
         "Background",
         {{"ExportBackgroundOn", 1, "On", "exporton"}, {"ExportBackgroundOff", 0, "Off", "exportoff"}}},
        {Row::Format,
         "exportformat",
         "File type",
         {{"ExportFormatPNG", 0, "PNG", ""}, {"ExportFormatJPEG", 1, "JPEG", ""}}},
    };
    return rows;
}

constexpr float RowTop(size_t k) { return firstRowTop + float(k) * (rowHeight + rowGap); }
constexpr float noteTop = firstRowTop + 3 * (rowHeight + rowGap) - 8;
constexpr float actionsTop = noteTop + noteHeight + rowGap;
constexpr float windowHeight = actionsTop + buttonHeight + margin;

// The centre of the k-th of `count` buttons side by side across the window, `top` units below its top,
// counted from the window's bottom centre as ModalPanel places buttons; a row reads from its start side.
engine::Vec2 ButtonCentre(size_t k, size_t count, float top, bool rightToLeft) {
    const float width = (innerWidth - float(count - 1) * buttonGap) / float(count);
    float x = -innerWidth / 2 + width / 2 + float(k) * (width + buttonGap);
    return {rightToLeft ? -x : x, windowHeight - top - buttonHeight / 2};
}

engine::Vec2 ButtonSize(size_t count) {
    return {(innerWidth - float(count - 1) * buttonGap) / float(count), buttonHeight};
}

engine::Button& AddButton(const engine::ModalPanel& modal, GameObject& canvas, const OptionText& text,
                          const engine::ButtonLook& look, engine::Vec2 centre, engine::Vec2 size,
                          std::function<void()> onClick) {
    engine::Button& button = modal.AddButton(text.name, text.caption, look, centre, size, std::move(onClick));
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
    const std::vector<RowText>& rows = Rows();
    for (size_t k = 0; k < rows.size(); ++k) {
        const RowText& row = rows[k];
        engine::Label& label = modal.AddText(row.key, row.text, rowLabel, RowTop(k), rowLabelHeight, margin);
        SceneText::Localise(canvas, label.Object());
        const float buttonsTop = RowTop(k) + rowLabelHeight + 8;
        for (size_t i = 0; i < row.options.size(); ++i) {
            const OptionText& option = row.options[i];
            ExportSheet* target = &sheet;
            engine::Button& button =
                AddButton(modal, canvas, option, look, ButtonCentre(i, row.options.size(), buttonsTop, rightToLeft),
                          ButtonSize(row.options.size()),
                          [target, row = row.row, value = option.value] { target->Choose(row, value); });
            sheet.options.push_back({row.row, option.value, button.Object().GetComponent<engine::Image>()});
        }
    }
}

void AddActions(const engine::ModalPanel& modal, GameObject& canvas, const engine::ButtonLook& look, ExportSheet& sheet,
                bool rightToLeft) {
    ExportSheet* target = &sheet;
    engine::ButtonLook start = look;
    start.color = sheet.chosenColor;
    AddButton(modal, canvas, {"CloseExportSheet", 0, "Cancel", "cancelbutton"}, look,
              ButtonCentre(0, 2, actionsTop, rightToLeft), ButtonSize(2), [target] { target->Close(); });
    AddButton(modal, canvas, {"StartExport", 0, "Save", "exportsave"}, start,
              ButtonCentre(1, 2, actionsTop, rightToLeft), ButtonSize(2), [target] { target->StartExport(); });
}

} // namespace

ExportSheet& ExportSheetBuilder::Build(GameObject& canvas, InterfaceArt& art, model::Layers& layers) {
    engine::ModalPanel modal = engine::ModalPanel::Build(canvas, {.name = "ExportSheet",
                                                                  .shade = {0, 0, 0, 0.45f},
                                                                  .windowName = "ExportSheetWindow",
                                                                  .size = {windowWidth, windowHeight},
                                                                  .sprite = art.Get("panel"),
                                                                  .color = ui::Theme::IconBackground()});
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
    modal.OnPressBeside([target = &sheet] { target->Close(); });
    modal.CloseOnBack([target = &sheet] { target->Close(); });
    return sheet;
}

} // namespace scene
