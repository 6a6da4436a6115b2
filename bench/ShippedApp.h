#pragma once

#include "engine/Engine.h"
#include "launch/AppSession.h"
#include "launch/LaunchOptions.h"
#include "model/Layers.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

// The headless app on the shipped catalogue with its first frame run, on a data folder of its own that
// goes with it: the default avatar is on screen. The benchmarks drive it as a person would.
class ShippedApp {
public:
    // `timing` is the headless display's clock: the real one to measure frames as a window sees them.
    // `adjust` may change the options before the app starts (platform, network, --set values...).
    explicit ShippedApp(const std::string& name, engine::FrameTiming timing = engine::FrameTiming::Simulated,
                        const std::function<void(launch::LaunchOptions&)>& adjust = {}) {
        std::random_device seed;
        folder = std::filesystem::temp_directory_path() / ("avatar-bench-" + name + "-" + std::to_string(seed()));
        launch::LaunchOptions options;
        options.headless = true;
        options.headlessTiming = timing;
        options.assetsFolder = AVATAR_ASSETS_DIR;
        options.dataFolder = folder / "data";
        options.galleryFolder = GalleryFolder();
        options.seed = 1;
        // A region whose users are not asked for consent, so that the editor starts bare.
        options.region = "US";
        options.echoLog = false;
        if (adjust)
            adjust(options);
        session = std::make_unique<launch::AppSession>(options);
        session->Engine().RunFrame();
    }
    ~ShippedApp() {
        session.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    ShippedApp(const ShippedApp&) = delete;
    ShippedApp& operator=(const ShippedApp&) = delete;

    engine::Engine& Engine() { return session->Engine(); }
    // The desktop gallery's folder, which the background's gallery cell lists.
    std::filesystem::path GalleryFolder() const { return folder / "gallery"; }
    engine::ScriptRunner& Script() { return session->Script(); }
    model::Layers& Hub() { return *Engine().Scene().FindActive("Layers")->GetComponent<model::Layers>(); }

private:
    std::filesystem::path folder;
    std::unique_ptr<launch::AppSession> session;
};
