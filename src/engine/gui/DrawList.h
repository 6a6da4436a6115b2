#pragma once

#include "engine/image/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// One textured (or, without texture, plain) quad of a frame, in screen pixels with the origin at the
// top-left. `source` is in texture pixels from the top-left; the texture's RGB and alpha are multiplied by
// `color` and blended over what is below. Only the part inside `clip` is drawn.
struct DrawCommand {
    std::shared_ptr<const Texture> texture;
    Rect source;
    Rect destination;
    Color color = Color::White();
    RectInt clip;
    // The texture's revision when the frame was built: a frame whose textures have new pixels since is
    // drawn again.
    uint64_t textureRevision = 0;
    bool operator==(const DrawCommand&) const = default;
};

// Everything one frame draws, back to front, over the clear colour.
struct DrawList {
    int width = 0;
    int height = 0;
    Color clearColor = Color::Black();
    std::vector<DrawCommand> commands;
    bool operator==(const DrawList&) const = default;
};

} // namespace engine
