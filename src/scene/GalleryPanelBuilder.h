#pragma once

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace model {
class Layers;
}

namespace platform {
class DesktopGalleryPicker;
}

namespace scene {

class InterfaceArt;

// Connects the desktop gallery to the editor: the hub picks from it, NativeGallery on the canvas
// delivers its answers, and the panel "GalleryList" (the app's own list of the Pictures folder, for a
// desktop without a file chooser) answers its picks. EditorScene calls Build over everything else.
class GalleryPanelBuilder {
public:
    static void Build(engine::Engine& engine, engine::GameObject& sceneRoot, InterfaceArt& art, model::Layers& layers,
                      platform::DesktopGalleryPicker* gallery);
};

} // namespace scene
