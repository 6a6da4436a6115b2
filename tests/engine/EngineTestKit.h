#pragma once

#include "engine/Engine.h"
#include "engine/backend/Display.h"
#include "engine/backend/HttpClient.h"
#include "engine/backend/LocalClock.h"
#include "engine/backend/Network.h"
#include "engine/backend/SystemServices.h"
#include "engine/backend/TextRasterizer.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixLocalClock.h"

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace enginetest {

// A display that keeps what it is given: frames of `frameSeconds` (1/60 s unless a test stalls one), no
// pixels.
class FakeDisplay : public engine::Display {
public:
    engine::ScreenMetrics metrics{1080, 1920, 480};
    double frameSeconds = 1.0 / 60.0;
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
    double NextFrameSeconds() override { return frameSeconds; }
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
    std::string storeWebPage;
    bool OpenUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    void SetStoreWebPage(const std::string& page) override { storeWebPage = page; }
    std::string DeviceLanguage() override { return "English"; }
    std::string DeviceRegion() override { return "US"; }
    std::filesystem::path DefaultDataFolder() override { return {}; }
    bool SetClipboardText(const std::string&) override { return true; }
};

// A ping whose answer the test gives: not done until `done` is set, then `milliseconds` (negative: failed).
class FakePing : public engine::Ping {
public:
    struct Answer {
        bool done = false;
        double milliseconds = -1;
    };
    explicit FakePing(std::shared_ptr<Answer> answer) : answer(std::move(answer)) {}
    bool IsDone() override { return answer->done; }
    double RoundTripMilliseconds() const override { return answer->done ? answer->milliseconds : -1; }

private:
    std::shared_ptr<Answer> answer;
};

// A network in the state the test sets; it records every ping sent and lets the test answer each one.
class FakeNetwork : public engine::Network {
public:
    engine::NetworkReachability reachability = engine::NetworkReachability::NotReachable;
    struct SentPing {
        std::string address;
        std::shared_ptr<FakePing::Answer> answer;
    };
    std::vector<SentPing> sent;

    engine::NetworkReachability Reachability() override { return reachability; }
    std::unique_ptr<engine::Ping> SendPing(const std::string& address) override {
        sent.push_back({address, std::make_shared<FakePing::Answer>()});
        return std::make_unique<FakePing>(sent.back().answer);
    }
};

// An HTTP client that answers from a table and records the addresses asked for; an address without an
// answer fails. Fetch runs on the engine's worker threads, hence the lock. While held, answers wait
// until Release or until the download is stopped.
class FakeHttpClient : public engine::HttpClient {
public:
    void Answer(const std::string& url, engine::DownloadResult result) {
        std::lock_guard lock(mutex);
        answers[url] = std::move(result);
    }
    void Hold() {
        std::lock_guard lock(mutex);
        held = true;
    }
    void Release() {
        {
            std::lock_guard lock(mutex);
            held = false;
        }
        released.notify_all();
    }
    std::vector<std::string> Requests() {
        std::lock_guard lock(mutex);
        return requests;
    }
    engine::DownloadResult Fetch(const std::string& url, const engine::DownloadLimits&, std::stop_token stop) override {
        std::unique_lock lock(mutex);
        requests.push_back(url);
        released.wait(lock, stop, [this] { return !held; });
        if (stop.stop_requested())
            return {{}, "stopped"};
        auto answer = answers.find(url);
        return answer != answers.end() ? answer->second : engine::DownloadResult{{}, "no answer for " + url};
    }

private:
    std::mutex mutex;
    std::condition_variable_any released;
    std::map<std::string, engine::DownloadResult> answers;
    std::vector<std::string> requests;
    bool held = false;
};

// A device clock that gives the local time the test sets for every moment, and keeps the moment it was last
// asked about.
class FakeLocalClock : public engine::LocalClock {
public:
    std::tm local{};
    std::time_t asked = 0;
    std::time_t now = 0;

    std::time_t Now() override { return now; }
    std::tm LocalTime(std::time_t moment) override {
        asked = moment;
        return local;
    }
};

// Writes a fixture file as the app replaces files, through the POSIX file system that the app runs on.
inline void WriteFileAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    platform::posix::PosixFileSystem().WriteAtomically(file, bytes);
}
inline void WriteFileAtomically(const std::filesystem::path& file, std::string_view text) {
    platform::posix::PosixFileSystem().WriteAtomically(file, text);
}

// Sets (or, with nullopt, removes) an environment variable for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name(name) {
        if (const char* old = std::getenv(name))
            previous = old;
        Assign(value);
    }
    ~ScopedVariable() { Assign(previous); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Assign(const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    const char* name;
    std::optional<std::string> previous;
};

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
    FakeNetwork network;
    FakeHttpClient web;
    platform::posix::PosixFileSystem files;
    platform::posix::PosixLocalClock localClock;
    engine::FileSystem* replacedFiles = nullptr;
    TemporaryFolder data;
    std::vector<std::string> log;
    std::unique_ptr<engine::Engine> engine;

    // `language` is the device language by English name, as the app facts give it. `replacedFiles`, when
    // given, takes the files the engine replaces instead of the POSIX file system, so that a harness can
    // keep a script's screenshots from landing where the script says.
    explicit TestEngine(std::filesystem::path assets = {}, std::string language = "English",
                        engine::PlatformKind platform = engine::PlatformKind::Desktop,
                        engine::FileSystem* replacedFiles = nullptr)
        : replacedFiles(replacedFiles) {
        engine::EngineOptions options;
        options.assetsFolder = std::move(assets);
        options.facts.language = std::move(language);
        options.facts.platform = platform;
        // As the fake system reports: a region whose users are not asked for consent.
        options.facts.region = system.DeviceRegion();
        options.facts.dataFolder = data.path;
        options.facts.openUrls = false;
        engine = std::make_unique<engine::Engine>(options, Backends());
        engine->Log().SetEcho(false);
        engine->Log().AddSink([this](const std::string& line) { log.push_back(line); });
    }
    engine::EngineBackends Backends() {
        return {display, text, system, replacedFiles ? *replacedFiles : files, localClock, network, web};
    }
    engine::Engine& operator*() { return *engine; }
    engine::Engine* operator->() { return engine.get(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->RunFrame();
    }
};

} // namespace enginetest
