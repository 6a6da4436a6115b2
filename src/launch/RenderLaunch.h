#pragma once

#include "render/RenderOptions.h"

#include <iosfwd>

namespace launch {

// `avatar-maker render`: makes the bare engine the renderer composes in (CreateRenderBackends; its
// resources from the options' assets folder, its random numbers seeded with the batch's seed) and runs
// the command. Returns its exit status; messages go to `errors`.
int RunRender(const render::RenderOptions& options, std::ostream& errors);

} // namespace launch
