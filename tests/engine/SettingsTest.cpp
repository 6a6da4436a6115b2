// Stored settings: what survives a restart or a crash, a damaged file, and a data folder that takes no
// writes.

#include "EngineTestKit.h"
#include "KillDuringSaves.h"

#include "engine/app/DebugLog.h"
#include "engine/settings/Settings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>

using namespace engine;
using enginetest::TemporaryFolder;

namespace {

// The debug log a settings store reports to, kept in memory.
struct QuietLog {
    DebugLog log{{}, false};
    std::vector<std::string> lines;
    QuietLog() {
        log.AddSink([this](const std::string& line) { lines.push_back(line); });
    }
};

// A file system whose writes fail with the message the test gives, counting the attempts.
class FailingFileSystem : public FileSystem {
public:
    std::string failure = "No space left on device";
    int attempts = 0;
    using FileSystem::WriteAtomically;
    void WriteAtomically(const std::filesystem::path&, std::span<const uint8_t>) override {
        ++attempts;
        throw std::runtime_error(failure);
    }
    void MoveAtomically(const std::filesystem::path&, const std::filesystem::path&) override {}
    std::vector<std::filesystem::path> RemoveUnfinishedWrites(const std::filesystem::path&) override { return {}; }
};

} // namespace

TEST(Settings, ValuesSurviveARestartAndDeletedKeysStayDeleted) {
    TemporaryFolder data;
    platform::posix::PosixFileSystem files;
    QuietLog log;
    {
        Settings settings(data.path, files, log.log);
        settings.SetInt("unlocks-hair", 6);
        settings.SetInt("SlotsCount", 10);
        settings.SetInt("gone", 1);
        settings.DeleteKey("gone");
        settings.Save();
        EXPECT_FALSE(settings.HasUnsavedChanges());
    }
    Settings reloaded(data.path, files, log.log);
    EXPECT_EQ(reloaded.GetInt("unlocks-hair"), 6);
    EXPECT_EQ(reloaded.GetInt("SlotsCount"), 10);
    EXPECT_FALSE(reloaded.HasKey("gone"));
    EXPECT_EQ(reloaded.GetInt("gone", -1), -1);
    EXPECT_TRUE(log.lines.empty());
}

TEST(Settings, AnEngineSavesChangesAtTheEndOfTheFrame) {
    enginetest::TestEngine engine;
    engine->GetSettings().SetInt("age", 14);
    EXPECT_FALSE(std::filesystem::exists(engine->GetSettings().File()));
    engine.Frames(1);
    QuietLog log;
    EXPECT_EQ(Settings(engine.data.path, engine.files, log.log).GetInt("age"), 14);
}

// Whatever sits where the settings file should be, the app starts from the defaults and says why; and
// the file is not replaced by the values a start sets on its own, only by a change after the start.
TEST(Settings, ADamagedFileGivesTheDefaultsAndIsKeptUntilALaterChange) {
    platform::posix::PosixFileSystem files;
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    auto text = [](std::string content) {
        return [content](const std::filesystem::path& file) { std::ofstream(file) << content; };
    };
    const Case cases[] = {
        {"empty", text("")},
        {"cut short", text("{\"a\": 3")},
        {"a list", text("[1, 2]")},
        {"no text", text("\x01\xff")},
        {"a named pipe", [](const std::filesystem::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
    };
    for (const Case& damaged : cases) {
        TemporaryFolder data;
        std::filesystem::path file = data.path / "settings.json";
        damaged.make(file);
        auto kind = std::filesystem::status(file).type();
        QuietLog log;
        Settings settings(data.path, files, log.log);
        EXPECT_EQ(settings.GetInt("a", 7), 7) << damaged.name;
        ASSERT_EQ(log.lines.size(), 1u) << damaged.name;
        EXPECT_TRUE(log.lines[0].starts_with("The stored settings start from their defaults: ")) << log.lines[0];

        settings.SetInt("unlocks-hair", 6); // as the first frame does
        settings.SaveChanges(1.0 / 60);
        settings.SaveChanges(2.0 / 60);
        EXPECT_EQ(std::filesystem::status(file).type(), kind) << damaged.name << ": replaced by the start";
        settings.SetInt("NPA", 1); // a later answer of the user
        settings.SaveChanges(3.0 / 60);
        QuietLog again;
        Settings reloaded(data.path, files, again.log);
        EXPECT_EQ(reloaded.GetInt("NPA"), 1) << damaged.name;
        EXPECT_EQ(reloaded.GetInt("unlocks-hair"), 6) << damaged.name;
        EXPECT_TRUE(again.lines.empty()) << damaged.name;
    }
}

TEST(Settings, AFolderInThePlaceOfTheFileGivesTheDefaultsAndFailedSavesAreLoggedOnce) {
    TemporaryFolder data;
    std::filesystem::create_directories(data.path / "settings.json" / "inside");
    platform::posix::PosixFileSystem files;
    QuietLog log;
    Settings settings(data.path, files, log.log);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("is a folder"), std::string::npos) << log.lines[0];
    settings.SaveChanges(0);
    settings.SetInt("NPA", 0);
    for (int frame = 1; frame < 600; ++frame)
        settings.SaveChanges(frame / 60.0);
    EXPECT_TRUE(std::filesystem::is_directory(data.path / "settings.json" / "inside"));
    EXPECT_EQ(log.lines.size(), 2u) << "one line for the read, one for the failed saves";
    EXPECT_TRUE(settings.HasUnsavedChanges());
}

TEST(Settings, StoredNumbersBeyond32BitsClampInsteadOfWrappingAround) {
    TemporaryFolder data;
    std::ofstream(data.path / "settings.json")
        << R"({"wraps": 4294967297, "huge": 18446744073709551615, "low": -9999999999, "fine": -5})";
    platform::posix::PosixFileSystem files;
    QuietLog log;
    Settings settings(data.path, files, log.log);
    EXPECT_EQ(settings.GetInt("wraps"), 2147483647);
    EXPECT_EQ(settings.GetInt("huge"), 2147483647);
    EXPECT_EQ(settings.GetInt("low"), -2147483647 - 1);
    EXPECT_EQ(settings.GetInt("fine"), -5);
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_TRUE(std::find(log.lines.begin(), log.lines.end(),
                          "The stored setting wraps = 4294967297 is out of range: 2147483647 is used") !=
                log.lines.end());
}

// A data folder that takes no writes: the engine's save at the end of every frame tries again after a
// growing pause instead of every frame, and writes each distinct failure to the log once.
TEST(Settings, FailedSavesAreRetriedAfterAGrowingPauseAndEachReasonIsLoggedOnce) {
    TemporaryFolder data;
    FailingFileSystem files;
    QuietLog log;
    Settings settings(data.path, files, log.log);
    settings.SetInt("NPA", 1);
    std::vector<double> attemptTimes;
    for (int frame = 0; frame <= 10 * 60 * 60; ++frame) {
        int before = files.attempts;
        settings.SaveChanges(frame / 60.0);
        if (files.attempts != before)
            attemptTimes.push_back(frame / 60.0);
        if (frame == 5 * 60 * 60)
            files.failure = "Read-only file system";
    }
    // 0, 1, 3, 7, 15, 31, 63 s, then once a minute: 16 attempts in ten minutes instead of 36,000.
    ASSERT_GE(attemptTimes.size(), 8u);
    EXPECT_LE(attemptTimes.size(), 20u);
    for (size_t i = 2; i < attemptTimes.size(); ++i)
        EXPECT_GE(attemptTimes[i] - attemptTimes[i - 1], attemptTimes[i - 1] - attemptTimes[i - 2] - 1e-6);
    EXPECT_NEAR(attemptTimes.back() - attemptTimes[attemptTimes.size() - 2], 60, 1e-6);
    ASSERT_EQ(log.lines.size(), 2u) << "one line for each reason";
    EXPECT_NE(log.lines[0].find("No space left on device"), std::string::npos);
    EXPECT_NE(log.lines[1].find("Read-only file system"), std::string::npos);

    // Closing the app tries once more whatever the pause, so that a folder made writable meanwhile
    // gets the changes.
    int before = files.attempts;
    settings.SaveChangesAtExit();
    EXPECT_EQ(files.attempts, before + 1);
}

// A child process saves in a loop, each save holding one number in every key; it is killed at a random
// moment after its first save. The file left behind must always be a whole save: readable, and the same
// number everywhere.
TEST(Settings, AKillInTheMiddleOfASaveNeverLeavesATruncatedFile) {
    TemporaryFolder data;
    platform::posix::PosixFileSystem files;
    QuietLog log;
    constexpr int kKeys = 400;
    for (int attempt = 0; attempt < 12; ++attempt) {
        auto saveLoop = [&](const std::function<void()>& firstSaveEnded) {
            Settings settings(data.path, files, log.log);
            for (int round = 1;; ++round) {
                for (int key = 0; key < kKeys; ++key)
                    settings.SetInt("key-" + std::to_string(key), round);
                settings.Save();
                firstSaveEnded();
            }
        };
        ASSERT_TRUE(enginetest::KillDuringSaves(saveLoop, std::chrono::microseconds(7919 * attempt % 30000)))
            << "attempt " << attempt << ": the child never saved";

        ASSERT_TRUE(std::filesystem::exists(data.path / "settings.json")) << "attempt " << attempt;
        Settings survivor(data.path, files, log.log);
        int round = survivor.GetInt("key-0", -1);
        ASSERT_GT(round, 0) << "attempt " << attempt;
        for (int key = 0; key < kKeys; ++key)
            ASSERT_EQ(survivor.GetInt("key-" + std::to_string(key), -1), round) << "attempt " << attempt;
    }
}
