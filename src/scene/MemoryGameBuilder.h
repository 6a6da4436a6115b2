#pragma once

namespace engine {
class Engine;
class GameObject;
class SceneValues;
} // namespace engine

namespace model {
class Layers;
}

namespace unlock {
class MemoryGameController;
class UnlockController;
} // namespace unlock

namespace scene {

class InterfaceArt;

// The memory game's part of the editor scene: `MiniGame`, a dimmed overlay over the whole editor that
// takes every press, with a window holding the header (the `Timer` and the close button "CloseMiniGame")
// and the board of 12 cards "Card0" to "Card11", each a button with its face picture "Image"; the
// MemoryGameController on it with the pictures of the catalogue and its scene values; and the layout that
// fits the board to the screen. Showing MiniGame starts a game. EditorScene builds it above the editor's
// panels and hands it to the unlock offer and the menu's back key.
class MemoryGameBuilder {
public:
    static constexpr int cardCount = 12;
    // More pictures than pairs, so that every game deals a different set.
    static constexpr int pictureCount = 24;

    engine::GameObject* MiniGame = nullptr;
    // What the window is laid out in: the game's room, which the scene keeps above the banner.
    engine::GameObject* room = nullptr;
    unlock::MemoryGameController* controller = nullptr;

    static MemoryGameBuilder Build(engine::Engine& engine, engine::GameObject& sceneRoot, InterfaceArt& art,
                                   model::Layers& layers, unlock::UnlockController& unlock,
                                   engine::SceneValues& values);
};

} // namespace scene
