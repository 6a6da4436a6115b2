#pragma once

namespace engine {
class GameObject;
}

namespace model {
class Layers;
}

namespace scene {

class InterfaceArt;

// The unlock offer's panel, `UnlockPanel`: a dimmed overlay over the editor (it takes the presses, so
// nothing behind it changes) with a window holding the offer's title "unlockall" and a close button
// "CloseUnlockPanel". The hub shows it when a locked part is pressed. The offer's own behaviour (the
// video, the game) fills the window later. EditorScene builds it over everything else.
class UnlockPanelBuilder {
public:
    engine::GameObject* UnlockPanel = nullptr;
    engine::GameObject* window = nullptr; // the window in the middle, for the offer's controls

    static UnlockPanelBuilder Build(engine::GameObject& sceneRoot, InterfaceArt& art, model::Layers& layers);
};

} // namespace scene
