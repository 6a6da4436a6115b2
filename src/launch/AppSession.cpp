#include "launch/AppSession.h"

#include "engine/Engine.h"
#include "launch/PlatformBackends.h"
#include "platform/Display.h"
#include "platform/SystemServices.h"
#include "platform/TextRasterizer.h"
#include "platform/services/DesktopGalleryPermission.h"
#include "platform/services/DesktopGallerySaver.h"
#include "scene/AppScene.h"

#include <fstream>
#include <ostream>
#include <random>

namespace launch {

namespace {

engine::EngineOptions EngineOptionsFor(const LaunchOptions& options, platform::SystemServices& system) {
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
    PlatformBackends backends = CreatePlatformBackends(options);
    system = std::move(backends.system);
    display = std::move(backends.display);
    text = std::move(backends.text);
    gallery = std::move(backends.gallery);
    galleryAccess = std::move(backends.galleryAccess);
    engine = std::make_unique<engine::Engine>(EngineOptionsFor(options, *system), *display, *text, *system);
    engine->Log().SetEcho(options.echoLog);
    if (!options.logFile.empty())
        engine->Log().SetFile(options.logFile);
    script = std::make_unique<engine::ScriptRunner>(*engine);
    AddGalleryCommands();

    engine::GameObject& root = engine->CreateObject("Scene");
    root.SetActive(false);
    platform::NativeServices services;
    services.gallery = gallery.get();
    services.galleryAccess = galleryAccess.get();
    scene::BuildAppScene(*engine, root, values, services);
    try {
        values.Apply(options.sceneValues);
    } catch (const std::invalid_argument& e) {
        throw OptionError(std::string("--set: ") + e.what());
    }
    root.SetActive(true);
}

AppSession::~AppSession() { engine->Shutdown(); }

void AppSession::AddGalleryCommands() {
    script->AddCommand("gallery-access",
                       "gallery-access authorised|denied|restricted   the answer to the next gallery "
                       "access requests",
                       [this](const engine::ScriptRunner::Arguments& arguments) {
                           static const std::pair<const char*, platform::GalleryAccessStatus> answers[] = {
                               {"authorised", platform::GalleryAccessStatus::Authorised},
                               {"denied", platform::GalleryAccessStatus::Denied},
                               {"restricted", platform::GalleryAccessStatus::Restricted}};
                           for (const auto& [word, status] : answers) {
                               if (arguments.size() == 1 && arguments[0] == word) {
                                   galleryAccess->SetAnswer(status);
                                   return;
                               }
                           }
                           throw engine::ScriptError("gallery-access takes authorised, denied or restricted");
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
    while (!engine->App().QuitRequested())
        engine->RunFrame();
}

} // namespace launch
