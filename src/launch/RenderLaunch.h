#pragma once

#include "render/RenderOptions.h"

#include <iosfwd>

namespace launch {

// `avatar-maker render`: makes the bare engine the renderer composes in (CreateRenderBackends; its
// resources from the options' assets folder, its random numbers seeded with the batch's seed) and runs
// the command; messages go to `errors`. Ends the process with the command's exit status once the pictures
// are written, without taking the engine down object by object: the system takes its memory back at once,
// which is a tenth of a single picture's time. Throws only when the engine cannot be made.
[[noreturn]] void RunRender(const render::RenderOptions& options, std::ostream& errors);

} // namespace launch
