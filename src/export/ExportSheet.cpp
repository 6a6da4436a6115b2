/*
 * Lets a person edit a copy of the export choice before it takes effect: Open loads the stored
 * choice into `shown`, Choose changes and redraws it, and StartExport saves it and starts the
 * export. Closing without exporting leaves the settings as they were, and the next Open replaces
 * `shown`.
 */
#include "export/ExportSheet.h"

#include "engine/Engine.h"
#include "engine/gui/Graphic.h"
#include "engine/scene/GameObject.h"
#include "model/Layers.h"

namespace {

int ValueOf(const ExportChoice& choice, ExportSheet::Row row) {
    switch (row) {
    case ExportSheet::Row::Size:
        return choice.size;
    case ExportSheet::Row::Background:
        return choice.background ? 1 : 0;
    case ExportSheet::Row::Format:
        return choice.format == ExportChoice::Format::Jpeg ? 1 : 0;
    }
    return 0;
}

bool Set(ExportChoice& choice, ExportSheet::Row row, int value) {
    switch (row) {
    case ExportSheet::Row::Size:
        if (!ExportChoice::IsOfferedSize(value))
            return false;
        choice.size = value;
        return true;
    case ExportSheet::Row::Background:
        if (value != 0 && value != 1)
            return false;
        choice.background = value == 1;
        return true;
    case ExportSheet::Row::Format:
        if (value != 0 && value != 1)
            return false;
        choice.format = value == 1 ? ExportChoice::Format::Jpeg : ExportChoice::Format::Png;
        return true;
    }
    return false;
}

} // namespace

void ExportSheet::Open() {
    shown = ExportChoice::Stored(GetEngine().GetSettings());
    ShowChoice();
    if (panel)
        panel->SetActive(true);
}

void ExportSheet::Choose(Row row, int value) {
    // A value that Set refuses leaves both `shown` and the marks unchanged.
    if (Set(shown, row, value))
        ShowChoice();
}

void ExportSheet::StartExport() {
    // Stored before ExportAvatar is called, because the export reads its choice from the settings.
    shown.Store(GetEngine().GetSettings());
    Close();
    if (layers)
        layers->ExportAvatar();
}

void ExportSheet::Close() {
    if (panel)
        panel->SetActive(false);
}

void ExportSheet::ShowChoice() {
    // Options of one row are compared with the same value, so choosing 512 gives chosenColor to
    // the 512 mark and otherColor to the other sizes.
    for (const Option& option : options)
        if (option.mark)
            option.mark->SetColor(ValueOf(shown, option.row) == option.value ? chosenColor : otherColor);
    if (jpegNote)
        jpegNote->SetActive(shown.format == ExportChoice::Format::Jpeg);
}
