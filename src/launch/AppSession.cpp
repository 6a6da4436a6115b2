#include "launch/AppSession.h"

#include "engine/Engine.h"
#include "engine/backend/Display.h"
#include "engine/backend/SystemServices.h"
#include "engine/backend/TextRasterizer.h"
#include "launch/PlatformBackends.h"
#include "platform/services/DesktopGalleryPermission.h"
#include "platform/services/DesktopGalleryPicker.h"
#include "scene/AppScene.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <random>

namespace launch {

namespace {

engine::EngineOptions EngineOptionsFor(const LaunchOptions& options, engine::SystemServices& system) {
    engine::EngineOptions engineOptions;
    engineOptions.assetsFolder = options.assetsFolder;
    engine::ApplicationFacts& facts = engineOptions.facts;
    facts.dataFolder = options.dataFolder.empty() ? system.DefaultDataFolder() : options.dataFolder;
    std::filesystem::create_directories(facts.dataFolder);
    facts.platform = options.platform;
    facts.language = options.language.empty() ? system.DeviceLanguage() : options.language;
    facts.region = options.region.empty() ? system.DeviceRegion() : options.region;
    // Headless runs are tests and scripts: addresses are logged, never opened in a browser.
    facts.openUrls = !options.headless;
    engineOptions.seed = options.seed ? *options.seed : std::random_device{}();
    return engineOptions;
}

} // namespace

AppSession::AppSession(const LaunchOptions& options) {
    backends = CreatePlatformBackends(options);
    engine = std::make_unique<engine::Engine>(EngineOptionsFor(options, *backends.system), backends.ForEngine());
    engine->Log().SetEcho(options.echoLog);
    printFrameStats = options.frameStats;
    if (!options.logFile.empty())
        engine->Log().SetFile(options.logFile);
    script = std::make_unique<engine::ScriptRunner>(*engine);
    AddGalleryCommands();

    engine::GameObject& root = engine->CreateObject("Scene");
    root.SetActive(false);
    scene::BuildAppScene(*engine, root, values, backends.services);
    try {
        values.Apply(options.sceneValues);
    } catch (const std::invalid_argument& e) {
        throw OptionError(std::string("--set: ") + e.what());
    }
    root.SetActive(true);
}

AppSession::~AppSession() { engine->Shutdown(); }

void AppSession::AddGalleryCommands() {
    using Arguments = engine::ScriptRunner::Arguments;
    script->AddCommand("gallery-pick", "gallery-pick FILE        answer the next gallery pick with the picture FILE",
                       [this](const Arguments& a) {
                           if (a.size() != 1)
                               throw engine::ScriptError("usage: gallery-pick FILE");
                           backends.desktopGallery->AnswerNextPickWithFile(a[0]);
                       });
    script->AddCommand("gallery-refuse", "gallery-refuse           answer the next gallery pick as closed unchosen",
                       [this](const Arguments& a) {
                           if (!a.empty())
                               throw engine::ScriptError("usage: gallery-refuse");
                           backends.desktopGallery->AnswerNextPickWithRefusal();
                       });
    script->AddCommand("gallery-fail", "gallery-fail MESSAGE     answer the next gallery pick with an error",
                       [this](const Arguments& a) {
                           std::string message;
                           for (size_t i = 0; i < a.size(); ++i)
                               message += (i ? " " : "") + a[i];
                           if (message.empty())
                               throw engine::ScriptError("usage: gallery-fail MESSAGE");
                           backends.desktopGallery->AnswerNextPickWithError(message);
                       });
    script->AddCommand("gallery-access",
                       "gallery-access STATUS    answer later gallery access requests (pick and save) with "
                       "STATUS: authorised, denied or restricted",
                       [this](const Arguments& a) {
                           auto status = a.size() == 1 ? platform::ParseGalleryAccessStatus(a[0]) : std::nullopt;
                           if (!status)
                               throw engine::ScriptError("usage: gallery-access authorised|denied|restricted");
                           backends.desktopGallery->SetAccessAnswer(*status);
                           backends.desktopGalleryAccess->SetAnswer(*status);
                       });
}

int AppSession::RunScript(const std::filesystem::path& file, std::ostream& errors) {
    std::ifstream lines(file);
    if (!lines) {
        errors << file.string() << ": cannot be read\n";
        return 1;
    }
    return script->Run(lines, file.string(), errors);
}

void AppSession::RunUntilQuit() {
    double nextStats = 1;
    while (!engine->App().QuitRequested()) {
        engine->RunFrame();
        double now = engine->GetTime().Now();
        if (printFrameStats && now >= nextStats) {
            // Flushed at once: a benchmark reads the lines while the app runs.
            std::printf("Frames at %.1f s: %llu run, %llu presented\n", now,
                        static_cast<unsigned long long>(engine->GetTime().FrameCount()),
                        static_cast<unsigned long long>(engine->PresentedFrameCount()));
            std::fflush(stdout);
            nextStats = std::floor(now) + 1;
        }
    }
}

} // namespace launch
