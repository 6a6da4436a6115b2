#pragma once

namespace engine {
class Engine;
class GameObject;
class SceneValues;
} // namespace engine

namespace model {
class Layers;
}

namespace platform {
class AdvertisingSdk;
}

namespace unlock {
class UnlockController;
}

namespace scene {

class InterfaceArt;

// The unlock offer's part of the editor scene: the offer panel `UnlockPanel`, a dimmed overlay that takes
// every press, with a window holding the title "unlockall", the message `UnlockText`, the button
// `StartUnlockProcess` and the close button "CloseUnlockPanel"; the editor's unlock button `unlockButton`
// with its label `ButtonText` on the avatar's top-right corner, which opens the panel; and the
// UnlockController on the button's holder "UnlockController", which hides with it once everything is
// unlocked. The hub shows the panel when a locked part is pressed. The controller's MiniGame is set by
// EditorScene once the game is built.
class UnlockPanelBuilder {
public:
    engine::GameObject* UnlockPanel = nullptr;
    // What the window is centred and fitted in: the panel's room, which the scene keeps above the banner.
    engine::GameObject* room = nullptr;
    unlock::UnlockController* controller = nullptr;

    static UnlockPanelBuilder Build(engine::Engine& engine, engine::GameObject& sceneRoot,
                                    engine::GameObject& avatarArea, InterfaceArt& art, model::Layers& layers,
                                    platform::AdvertisingSdk* advertising, engine::SceneValues& values);
};

} // namespace scene
