#pragma once

#include "engine/Engine.h"
#include "engine/backend/Display.h"
#include "engine/backend/SystemServices.h"
#include "engine/backend/TextRasterizer.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixLocalClock.h"

#include <filesystem>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace enginetest {

// A display that keeps what it is given: frames of exactly 1/60 s, no pixels.
class FakeDisplay : public engine::Display {
public:
    engine::ScreenMetrics metrics{1080, 1920, 480};
    engine::DrawList lastFrame;
    std::vector<engine::InputEvent> queued;

    void PollEvents(std::vector<engine::InputEvent>& out) override {
        out.insert(out.end(), queued.begin(), queued.end());
        queued.clear();
    }
    engine::ScreenMetrics Metrics() const override { return metrics; }
    void Resize(int width, int height) override {
        metrics.width = width;
        metrics.height = height;
    }
    void Draw(const engine::DrawList& frame) override { lastFrame = frame; }
    std::shared_ptr<engine::Texture> ReadPixels(engine::RectInt area) override {
        return std::make_shared<engine::Texture>(area.width, area.height);
    }
    void Present() override {}
    double NextFrameSeconds() override { return 1.0 / 60.0; }
    engine::FrameTiming Timing() const override { return timing; }
    // Frames stay 1/60 s; a test of what differs on the real clock says the frames follow it.
    engine::FrameTiming timing = engine::FrameTiming::Simulated;
    void SetTextInput(bool active) override { textInput = active; }
    bool textInput = false;
};

// Text that measures half the font size per byte and one line height per line.
class FakeText : public engine::TextRasterizer {
public:
    engine::TextImage Render(const engine::TextRequest& request) override {
        engine::Vec2 size = Measure(request);
        engine::TextImage image{int(size.x), int(size.y), {}, 1};
        image.coverage.assign(size_t(image.width) * size_t(image.height), 255);
        return image;
    }
    engine::Vec2 Measure(const engine::TextRequest& request) override {
        return {request.text.size() * request.pixelSize / 2, request.pixelSize};
    }
    std::u32string MissingGlyphs(std::string_view) override { return {}; }
};

class FakeSystem : public engine::SystemServices {
public:
    std::vector<std::string> opened;
    bool OpenUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::string DeviceLanguage() override { return "English"; }
    std::string DeviceRegion() override { return "US"; }
    std::filesystem::path DefaultDataFolder() override { return {}; }
    bool SetClipboardText(const std::string&) override { return true; }
};

// Writes a fixture file as the app replaces files, through the POSIX file system that the app runs on.
inline void WriteFileAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    platform::posix::PosixFileSystem().WriteAtomically(file, bytes);
}
inline void WriteFileAtomically(const std::filesystem::path& file, std::string_view text) {
    platform::posix::PosixFileSystem().WriteAtomically(file, text);
}

// A folder under the system's temporary folder, removed with the object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::random_device seed;
        path =
            std::filesystem::temp_directory_path() / ("avatar-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

// An engine on fakes, with its own data folder and the log collected in memory. Files and local times
// are the operating system's, as in the app.
struct TestEngine {
    FakeDisplay display;
    FakeText text;
    FakeSystem system;
    platform::posix::PosixFileSystem files;
    platform::posix::PosixLocalClock localClock;
    TemporaryFolder data;
    std::vector<std::string> log;
    std::unique_ptr<engine::Engine> engine;

    // `language` is the device language by English name, as the app facts give it.
    explicit TestEngine(std::filesystem::path assets = {}, std::string language = "English") {
        engine::EngineOptions options;
        options.assetsFolder = std::move(assets);
        options.facts.language = std::move(language);
        options.facts.dataFolder = data.path;
        options.facts.openUrls = false;
        engine = std::make_unique<engine::Engine>(options, Backends());
        engine->Log().SetEcho(false);
        engine->Log().AddSink([this](const std::string& line) { log.push_back(line); });
    }
    engine::EngineBackends Backends() { return {display, text, system, files, localClock}; }
    engine::Engine& operator*() { return *engine; }
    engine::Engine* operator->() { return engine.get(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->RunFrame();
    }
};

} // namespace enginetest
