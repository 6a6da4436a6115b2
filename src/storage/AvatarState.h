#pragma once

#include "engine/math/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace storage {

// An avatar as a value: what a save writes and what a load puts back on a cleared editor, in the order
// a load applies it. The hub captures one from its layers and applies one through the same steps as a
// loaded file (model::AvatarCapture); the avatar file writes and reads it. It holds no picture but a
// shared handle to the gallery background's texture, so a copy is cheap and two captures of the same
// avatar compare equal.
struct AvatarState {
    struct LayerEntry {
        std::string title;
        // In selection order; on the background, the custom-image marker stands for the gallery picture.
        std::vector<int> parts;
        bool operator==(const LayerEntry&) const = default;
    };
    struct TagColor {
        std::string tag;
        engine::Color color;
        bool operator==(const TagColor&) const = default;
    };

    // The visible layers, each with its part list.
    std::vector<LayerEntry> layers;
    // The colours by tag, in the order they are applied (a later colour of a tag wins). A captured
    // avatar holds each tag once, in the avatar file's tag order.
    std::vector<TagColor> colors;
    // The picture the background shows instead of a part, when it shows one. It compares by identity.
    std::shared_ptr<engine::Texture> galleryBackground;
    // The colours of tags that only layers which keep no colours in a file hold (not `colorize`, as the
    // background): no avatar file holds them; a put back avatar applies them after `colors`, so that an
    // export leaves them as they were.
    std::vector<TagColor> unsavedColors;

    bool operator==(const AvatarState&) const = default;
};

} // namespace storage
