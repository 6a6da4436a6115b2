#pragma once

#include "engine/automation/SceneValues.h"
#include "engine/automation/ScriptRunner.h"
#include "launch/LaunchOptions.h"
#include "launch/PlatformBackends.h"

#include <filesystem>
#include <iosfwd>
#include <memory>

namespace engine {
class Engine;
}

namespace launch {

// One run of the app: the backends the options ask for (a window or headless), the engine, and the
// scene built, overridden by --set and started. main.cpp runs it until the user quits or a script ends;
// app tests create one in-process and drive it through Script().
class AppSession {
public:
    // Throws OptionError for a --set key the scene does not have, or a value that does not parse.
    explicit AppSession(const LaunchOptions& options);
    // Closes the scene as a user closing the app would: components are destroyed, settings saved.
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    engine::Engine& Engine() { return *engine; }
    engine::ScriptRunner& Script() { return *script; }
    const engine::SceneValues& Values() const { return values; }
    // The native services the scene was built with, for tests that act as one of their users.
    const platform::NativeServices& Services() const { return backends.services; }

    // Runs a script file; 0 when it ran to its end or quit, 1 after writing why it stopped to `errors`.
    int RunScript(const std::filesystem::path& file, std::ostream& errors);
    // Runs frames until the app quits (the window closed, the back key on the last screen). With
    // --frame-stats it prints "Frames at T s: N run, M presented" (totals since the start) to standard
    // output once a second of engine time.
    void RunUntilQuit();

private:
    void AddGalleryCommands();
    void AddAdsCommands();

    // Before the engine, so that they outlive the scene that uses them.
    PlatformBackends backends;
    std::unique_ptr<engine::Engine> engine;
    engine::SceneValues values;
    std::unique_ptr<engine::ScriptRunner> script;
    bool printFrameStats = false;
};

} // namespace launch
