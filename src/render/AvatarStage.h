#pragma once

#include "storage/AvatarState.h"

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace model {
class Layers;
}

namespace render {

// The avatar model without the editor: the hub `Layers` with the templates it clones, in an engine
// that shows nothing, its catalogue loaded on a first frame as the editor loads it (the padding table,
// the layer tree, every non-nullable layer's first part). The renderer puts avatars on it and plans
// their composition from its layers, as the in-app export plans it from the editor's.
class AvatarStage {
public:
    // Builds the hub in `engine`, which outlives the stage, and runs the frame that loads the catalogue.
    explicit AvatarStage(engine::Engine& engine);

    model::Layers& Hub() { return *hub; }
    // Clears the avatar and puts `avatar` on it as a manual load of its file would; throws when a step
    // fails.
    void Show(const storage::AvatarState& avatar);
    // The random avatar (Layers::RandomAvatar) that the engine's random numbers give next, shown.
    storage::AvatarState ShowRandom();

private:
    model::Layers* hub = nullptr;
};

} // namespace render
