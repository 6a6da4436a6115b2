// Development tool: regenerates src/localization/Keys.h from the committed Russian string table.
// Usage: generate-keys [SOURCE_ROOT] (default: the current folder), run after a key is added to or
// removed from the tables. It runs a headless engine on SOURCE_ROOT/assets so that the table is read by
// the same code as in the app.
#include "engine/Engine.h"
#include "engine/backend/HttpClient.h"
#include "engine/backend/TextRasterizer.h"
#include "localization/Local.h"
#include "platform/headless/HeadlessDisplay.h"
#include "platform/net/DesktopNetwork.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixLocalClock.h"
#include "platform/sdl/SdlSystemServices.h"

#include <exception>
#include <filesystem>
#include <iostream>

namespace {

// The tool draws nothing.
class NoText final : public engine::TextRasterizer {
public:
    engine::TextImage Render(const engine::TextRequest&) override { return {}; }
    engine::Vec2 Measure(const engine::TextRequest&) override { return {}; }
    std::u32string MissingGlyphs(std::string_view) override { return {}; }
};

// Nor does it download anything.
class NoWeb final : public engine::HttpClient {
public:
    engine::DownloadResult Fetch(const std::string&, const engine::DownloadLimits&, std::stop_token) override {
        return {{}, "generate-keys downloads nothing"};
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: generate-keys [SOURCE_ROOT]\n";
        return 2;
    }
    try {
        const std::filesystem::path root = argc == 2 ? std::filesystem::path(argv[1]) : std::filesystem::current_path();
        platform::headless::HeadlessDisplay display;
        NoText text;
        platform::sdl::SdlSystemServices system;
        platform::posix::PosixFileSystem files;
        platform::posix::PosixLocalClock localClock;
        // The tool sends nothing.
        platform::net::DesktopNetwork network(engine::NetworkReachability::NotReachable, 0);
        NoWeb web;
        engine::EngineOptions options;
        options.assetsFolder = root / "assets";
        engine::Engine engine(options, {display, text, system, files, localClock, network, web});
        localization::Local::getInstance(engine).generateKeys(root);
    } catch (const std::exception& e) {
        std::cerr << "generate-keys: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
