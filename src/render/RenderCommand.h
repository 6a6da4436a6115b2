#pragma once

#include "render/RenderOptions.h"

#include <iosfwd>

namespace engine {
class Engine;
}

namespace render {

// `avatar-maker render`: one avatar file into one picture, or a batch of random avatars into a folder,
// composed from the catalogue of `engine`'s assets by the export's code (AvatarStage, AvatarRenderer),
// on every processor the process may use. A batch is the same for the same seed, however many jobs make
// it: the avatars are drawn one after another on the engine's random numbers, then made in parallel.
class RenderCommand {
public:
    // Runs `options` with `engine` (a bare one, whose files go nowhere, seeded with the batch's seed);
    // returns the exit status: 0 when every picture is written, else 1 after a line to `errors` naming
    // the file and the reason.
    static int Run(const RenderOptions& options, engine::Engine& engine, std::ostream& errors);
};

} // namespace render
