/*
 * Assembles a run of the app from its launch options and drives it, either by a script or frame by
 * frame until it quits. The constructor makes the backends, the engine on top of them, then the
 * script runner and the scene, which starts only once its overrides are applied. The gallery and
 * ads commands let script lines play the user's or the ad network's part by setting answers on the
 * same backends that the scene uses.
 */
#include "launch/AppSession.h"

#include "engine/Engine.h"
#include "engine/backend/Display.h"
#include "engine/backend/SystemServices.h"
#include "engine/backend/TextRasterizer.h"
#include "launch/PlatformBackends.h"
#include "platform/desktop/DesktopGalleryPermission.h"
#include "platform/desktop/DesktopGalleryPicker.h"
#include "platform/simulated/SimulatedAdvertisingSdk.h"
#include "scene/AppScene.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <ostream>
#include <random>

namespace launch {

namespace {

// Merges the launch options with what the device reports: an empty folder, language or region
// falls back to the system's answer, so `system` must exist before the engine does.
engine::EngineOptions EngineOptionsFor(const LaunchOptions& options, engine::SystemServices& system) {
    engine::EngineOptions engineOptions;
    engineOptions.assetsFolder = options.assetsFolder;
    engine::ApplicationFacts& facts = engineOptions.facts;
    facts.dataFolder = options.dataFolder.empty() ? system.DefaultDataFolder() : options.dataFolder;
    // An existing folder is fine here; one that can't be created throws, which ends the start
    // before there is an engine.
    std::filesystem::create_directories(facts.dataFolder);
    facts.platform = options.platform;
    facts.language = options.language.empty() ? system.DeviceLanguage() : options.language;
    facts.region = options.region.empty() ? system.DeviceRegion() : options.region;
    // Headless runs are tests and scripts: addresses are logged, never opened in a browser.
    facts.openUrls = !options.headless;
    // The seed is optional rather than zero by default, so `--seed 0` counts as a chosen seed and
    // only a missing one draws from the random device.
    engineOptions.seed = options.seed ? *options.seed : std::random_device{}();
    engineOptions.logFile = options.logFile;
    engineOptions.echoLog = options.echoLog;
    return engineOptions;
}

// An unknown word gives an empty result instead of throwing, so that RunAdsLine can report it with
// the usage of the whole command.
std::optional<platform::SimulatedAdvertisingSdk::Answer> ParseAdAnswer(const std::string& word) {
    using Answer = platform::SimulatedAdvertisingSdk::Answer;
    if (word == "fill")
        return Answer::Fill;
    if (word == "fail")
        return Answer::Fail;
    if (word == "hold")
        return Answer::Hold;
    return std::nullopt;
}

// One "ads" line, answering for the simulated SDK's ad network or its user.
void RunAdsLine(platform::SimulatedAdvertisingSdk& ads, const engine::ScriptRunner::Arguments& a) {
    if (a.size() == 1 && a[0] == "reward") {
        if (!ads.EarnReward())
            throw engine::ScriptError("ads reward: no rewarded video is showing, or it has earned its reward");
    } else if (a.size() == 1 && a[0] == "close") {
        if (!ads.CloseFullScreen())
            throw engine::ScriptError("ads close: no interstitial or video is showing");
    } else {
        // A wrong number of words leaves both values empty, so the one check below covers that as
        // well as unknown words. `ads fill banner` arrives as two words, "fill" and "banner", and
        // sets Fill for the banner format.
        auto answer = a.size() == 2 ? ParseAdAnswer(a[0]) : std::nullopt;
        auto format = a.size() == 2 ? platform::ParseAdFormat(a[1]) : std::nullopt;
        if (!answer || !format)
            throw engine::ScriptError("usage: ads fill|fail|hold banner|interstitial|rewarded, ads reward, ads close");
        ads.SetAnswer(*format, *answer);
    }
}

} // namespace

// The order of the steps matters: the engine's options ask the system backend for defaults, the
// script runner needs the engine, and the scene is built with the services of the backends.
AppSession::AppSession(const LaunchOptions& options) {
    backends = CreatePlatformBackends(options);
    engine = std::make_unique<engine::Engine>(EngineOptionsFor(options, *backends.system), backends.ForEngine());
    printFrameStats = options.frameStats;
    script = std::make_unique<engine::ScriptRunner>(*engine);
    AddGalleryCommands();
    AddAdsCommands();

    engine::GameObject& root = engine->CreateObject("Scene");
    // The root stays inactive while the scene is built and overridden, so its components start
    // with the final values and not with the defaults.
    root.SetActive(false);
    scene::BuildAppScene(*engine, root, values, backends.services);
    // After the scene, so that the test ads draw over it, and before it starts, which may create ads.
    if (backends.simulatedAds)
        backends.simulatedAds->AttachTo(*engine);
    try {
        // Runs after the build, since the keys are those of the built scene. A bad key or value
        // comes back as an OptionError that names `--set`, like the errors from parsing the
        // command line.
        values.Apply(options.sceneValues);
    } catch (const std::invalid_argument& e) {
        throw OptionError(std::string("--set: ") + e.what());
    }
    root.SetActive(true);
}

// Shuts the engine down while all members are still alive. After that they go in reverse order of
// declaration: the script runner, the values, the engine and last the backends.
AppSession::~AppSession() { engine->Shutdown(); }

// The handlers capture `this`, which stays valid because the session can be neither copied nor
// moved and owns the runner that keeps them.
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
                           // The runner has split the message into words; they are joined again
                           // with single spaces, so "disk", "is", "full" become "disk is full". No
                           // words at all leave it empty, which is a usage error.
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
                           // Picking and saving ask different backends for access, so both get the
                           // same answer and can't disagree.
                           backends.desktopGallery->SetAccessAnswer(*status);
                           backends.desktopGalleryAccess->SetAnswer(*status);
                       });
}

void AppSession::AddAdsCommands() {
    script->AddCommand(
        "ads",
        "ads fill FORMAT          answer the loads of FORMAT (banner, interstitial or rewarded) with a test ad\n"
        "  ads fail FORMAT          answer the loads of FORMAT with no ad\n"
        "  ads hold FORMAT          leave the loads of FORMAT unanswered until a fill or fail line\n"
        "  ads reward               the rewarded video showing earns its reward\n"
        "  ads close                close the interstitial or video showing\n"
        "                           (the simulated SDK of --platform android or ios; a load takes 1 s)",
        [this](const engine::ScriptRunner::Arguments& a) {
            // Tested when a line runs, not when the command is added, so a script that uses `ads`
            // on the desktop stops with this explanation instead of an unknown command.
            if (!backends.simulatedAds)
                throw engine::ScriptError(
                    "ads: the desktop has no advertising SDK (run with --platform android or ios)");
            RunAdsLine(*backends.simulatedAds, a);
        });
}

// A file that can't be opened gives the same result, 1, as a script that stops with an error, so
// the caller needs to check only one value.
int AppSession::RunScript(const std::filesystem::path& file, std::ostream& errors) {
    std::ifstream lines(file);
    if (!lines) {
        errors << file.string() << ": cannot be read\n";
        return 1;
    }
    return script->Run(lines, file.string(), errors);
}

// Asks about quitting before each frame, so a request made during a frame takes effect once that
// frame is complete.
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
            // The next line is due at the following whole second, not one second after this one,
            // so the times don't drift. If a slow frame takes the clock from 1.9 to 4.3, one line
            // is printed and the next is due at 5.
            nextStats = std::floor(now) + 1;
        }
    }
}

} // namespace launch
