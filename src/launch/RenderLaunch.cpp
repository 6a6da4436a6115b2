#include "launch/RenderLaunch.h"

#include "engine/Engine.h"
#include "launch/PlatformBackends.h"
#include "render/RenderCommand.h"

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>

namespace launch {

void RunRender(const render::RenderOptions& options, std::ostream& errors) {
    PlatformBackends backends = CreateRenderBackends();
    engine::EngineOptions engineOptions;
    engineOptions.assetsFolder = options.assetsFolder;
    // A folder that is never made: the hub finds no autosave of the app's there, and its own go nowhere.
    engineOptions.facts.dataFolder =
        std::filesystem::temp_directory_path() / ("avatar-maker-render-" + std::to_string(std::random_device{}()));
    engineOptions.facts.openUrls = false;
    engineOptions.seed = options.seed;
    engine::Engine engine(engineOptions, backends.ForEngine());
    engine.Log().SetEcho(false);
    int status = render::RenderCommand::Run(options, engine, errors);
    // The pictures are closed and the pool's threads have ended; only what is buffered for the terminal
    // is left to go out.
    errors.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace launch
