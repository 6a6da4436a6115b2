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

namespace scene {

struct AppServices;
class InterfaceArt;
class MenuPanelBuilder;

// Builds the export's part of the editor scene on its canvas: the menu's `ExportAvatar` and
// `ShareAvatar` buttons, the hidden progress overlay `exporter` with its `ProgressBar`, the
// TransparencyCapture component with its native services (the gallery and its access request from the
// caller's services; the desktop's in-app share sheet and alert dialog made here),
// the Screenshoter, and the scene values of the share text. It hands the overlay, the bar and the
// component's export and share to the hub. EditorScene calls it once, after the menu, so that the overlay covers it.
class ExportOverlayBuilder {
public:
    static TransparencyCapture& Build(engine::Engine& engine, engine::GameObject& canvas, model::Layers& layers,
                                      const AppServices& services, engine::SceneValues& values, InterfaceArt& art,
                                      MenuPanelBuilder& menu);
};

} // namespace scene
