#pragma once

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace model {
class Layers;
}

namespace platform {
class GalleryPicker;
}

namespace scene {

class InterfaceArt;

// Connects the platform's gallery to the editor: the hub and the avatar file import pick from it,
// NativeGallery on the canvas delivers its answers, and the panel "GalleryList" (the app's own list of
// the pictures or avatar files, for a desktop without a file chooser) answers the picks it has no
// chooser for. EditorScene calls Build over everything else.
class GalleryPanelBuilder {
public:
    static void Build(engine::Engine& engine, engine::GameObject& sceneRoot, InterfaceArt& art, model::Layers& layers,
                      platform::GalleryPicker* gallery);
};

} // namespace scene
