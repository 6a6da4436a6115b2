#pragma once

class TransparencyCapture;

namespace engine {
class Engine;
class GameObject;
class SceneValues;
} // namespace engine

namespace model {
class Layers;
}

namespace platform {
struct NativeServices;
}

namespace scene {

class InterfaceArt;
class MenuPanelBuilder;

// Builds the export's part of the editor scene on its canvas: the export sheet (ExportSheetBuilder), the
// menu's `ExportAvatar` button that opens it and its `ShareAvatar` button, the hidden progress overlay `exporter` with
// its `ProgressBar`, the TransparencyCapture component with its native services (the gallery, its access request, and
// the share sheet and alert, which are made here, on the canvas, where the platform shows them in the app), the
// Screenshoter, and the scene values of the share text. It hands the overlay, the bar and the component's export and
// share to the hub. EditorScene calls it once, after the menu, so that the overlay covers it.
class ExportOverlayBuilder {
public:
    static TransparencyCapture& Build(engine::Engine& engine, engine::GameObject& canvas, model::Layers& layers,
                                      const platform::NativeServices& services, engine::SceneValues& values,
                                      InterfaceArt& art, MenuPanelBuilder& menu);
};

} // namespace scene
