#pragma once

#include "engine/image/Sprite.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class Button;
class Image;
} // namespace engine

namespace unlock {

// One card of the memory game's board: a background that shows the card's back or its white front, and
// the face picture on it, shown only while the card is face up. The scene sets its parts; the game's
// controller deals it a picture and turns it.
class MemoryGameCard : public engine::ComponentOf<MemoryGameCard> {
public:
    engine::Image* Image = nullptr;
    engine::Image* Background = nullptr;
    engine::Button* Button = nullptr;
    std::shared_ptr<engine::Sprite> CardBack;
    std::shared_ptr<engine::Sprite> CardWhite;

    // Face up: the face picture shows on the white front.
    void Show();
    // Face down: the card's back, without the picture.
    void Hide();
};

} // namespace unlock
