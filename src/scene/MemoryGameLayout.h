#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

#include <vector>

namespace scene {

// Lays the memory game out for the screen: the cards in 4 columns on a portrait or square screen and in 6
// on a landscape one, as large as its room lets them be at the cards' 4 : 5 shape, and the window sized
// around them and the header with the timer and the close button. It works while the game shows, again
// whenever the room changes size; a card taken off the board keeps its place empty.
class MemoryGameLayout : public engine::ComponentOf<MemoryGameLayout> {
public:
    static constexpr float headerHeight = 170;

    // The room that the window is centred in: the screen, but for the banner's strip.
    engine::RectTransform* room = nullptr;
    engine::RectTransform* window = nullptr;
    engine::RectTransform* board = nullptr;
    std::vector<engine::RectTransform*> cards;

    MemoryGameLayout() { SetExecutionOrder(-200); }

    // Places the window, the board and the cards for the canvas's current size.
    void Arrange();

protected:
    void OnEnable() override { Arrange(); }
    void OnFrame() override;

private:
    engine::Vec2 arrangedFor{0, 0};
};

} // namespace scene
