#pragma once

#include "engine/app/Application.h"
#include "engine/backend/Display.h"
#include "engine/backend/Network.h"
#include "platform/services/GalleryAccessStatus.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace launch {

// A command line that cannot start the app; the message names the option and what was wrong.
class OptionError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// How the app was asked to run: the options of the one binary that serves users, tests and scripts.
// main.cpp parses them; tests fill them in directly.
struct LaunchOptions {
    bool headless = false;
    // Headless frames follow the simulated clock; a benchmark may ask for the real one.
    engine::FrameTiming headlessTiming = engine::FrameTiming::Simulated;
    int screenWidth = 1080;
    int screenHeight = 1920;
    float screenDpi = 480;
    std::filesystem::path dataFolder;   // empty: the platform's per-user data folder
    std::filesystem::path assetsFolder; // empty: next to the binary, then the installed folder
    std::string language;               // empty: the device's
    std::string region;                 // two capital letters; empty: the device's
    engine::PlatformKind platform = engine::PlatformKind::Desktop;
    std::vector<std::string> sceneValues; // "Component.field=value", applied in order
    std::filesystem::path galleryFolder;  // empty: the XDG Pictures folder
    // How the device is connected; empty: as the desktop's network interfaces show.
    std::optional<engine::NetworkReachability> network;
    // What the desktop gallery answers to an access request (tests make it denied or restricted).
    platform::GalleryAccessStatus galleryAccess = platform::GalleryAccessStatus::Authorised;
    std::optional<uint32_t> seed;
    std::string logFile;
    bool echoLog = true; // the debug log also goes to standard output
    std::string scriptFile;
    // Once a second of engine time, the main loop prints the frames run and presented so far.
    bool frameStats = false;
    bool helpRequested = false;

    // Reads the arguments after the program name; throws OptionError.
    static LaunchOptions Parse(const std::vector<std::string>& arguments);
    // The options part of --help.
    static const char* Usage();
};

} // namespace launch
