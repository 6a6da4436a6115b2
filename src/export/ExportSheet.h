#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "export/ExportChoice.h"

#include <vector>

namespace engine {
class GameObject;
class Graphic;
} // namespace engine

namespace model {
class Layers;
}

// The sheet that the menu's export button opens before anything is made: the picture's size, whether
// the background is in it, and PNG or JPEG. It opens on the choice kept in the stored settings, marks
// the option chosen in each row, and keeps a new choice only when the person starts the export, which
// then runs as the hub's ExportAvatar always has. The scene's ExportSheetBuilder puts it on the sheet's
// shade and hands it the option buttons.
class ExportSheet : public engine::ComponentOf<ExportSheet> {
public:
    // The rows of the sheet, each setting one part of the choice.
    enum class Row { Size, Background, Format };

    // One button of a row: choosing it sets its row to `value` (the side in pixels; 1 or 0 for the
    // background in or out; 0 for PNG, 1 for JPEG). `mark` is drawn in the chosen colour while it is the
    // row's choice.
    struct Option {
        Row row;
        int value;
        engine::Graphic* mark;
    };

    model::Layers* layers = nullptr;
    // The sheet's shade, shown while the sheet is open.
    engine::GameObject* panel = nullptr;
    // Shown while JPEG is chosen: a JPEG keeps no transparency.
    engine::GameObject* jpegNote = nullptr;
    std::vector<Option> options;
    engine::Color chosenColor = engine::Color::White();
    engine::Color otherColor = engine::Color::White();

    // Shows the sheet on the stored choice.
    void Open();
    // Sets `row` of the choice shown to `value`; a value the row does not offer changes nothing.
    void Choose(Row row, int value);
    // Keeps the choice shown in the stored settings, closes the sheet and starts the export.
    void StartExport();
    // Closes the sheet; the stored choice stays as it was.
    void Close();
    const ExportChoice& Shown() const { return shown; }

private:
    void ShowChoice();

    ExportChoice shown;
};
