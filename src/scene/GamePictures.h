#pragma once

#include "engine/image/Sprite.h"

#include <memory>
#include <vector>

namespace engine {
class Resources;
}

namespace scene {

// The pictures the memory game deals its pairs from: part previews "p/" + title + "_" + i of the
// catalogue's top-level layers, taken in turns from each layer (part 0 of every layer, then part 1, ...),
// so that the pictures are as varied as the catalogue. The scene picks them once while it is built; the
// sprites decode only when a card first shows them.
class GamePictures {
public:
    // Up to `count` previews of the catalogue "xml/avatar" in `resources`.
    static std::vector<std::shared_ptr<engine::Sprite>> Choose(engine::Resources& resources, size_t count);
};

} // namespace scene
