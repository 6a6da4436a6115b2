#pragma once

class ExportSheet;

namespace engine {
class GameObject;
}

namespace model {
class Layers;
}

namespace scene {

class InterfaceArt;

// Builds the export sheet `ExportSheet`, hidden, on the canvas: the title `exporttitle`, the rows
// `exportsize` (buttons `ExportSize256` ... `ExportSize2048`), `exportbackground` (`ExportBackgroundOn`,
// `ExportBackgroundOff`) and `exportformat` (`ExportFormatPNG`, `ExportFormatJPEG`), the note
// `exportjpegnote`, and the buttons `StartExport` and `CloseExportSheet`. The back key and a press beside
// the window close it. ExportOverlayBuilder calls it once and opens the sheet from the menu's export button.
class ExportSheetBuilder {
public:
    static ExportSheet& Build(engine::GameObject& canvas, InterfaceArt& art, model::Layers& layers);
};

} // namespace scene
