// Stored settings: what survives a restart or a crash.

#include "EngineTestKit.h"
#include "KillDuringSaves.h"

#include "engine/settings/Settings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>

using namespace engine;
using enginetest::TemporaryFolder;

TEST(Settings, ValuesSurviveARestartAndDeletedKeysStayDeleted) {
    TemporaryFolder data;
    platform::posix::PosixFileSystem files;
    {
        Settings settings(data.path, files);
        settings.SetInt("unlocks-hair", 6);
        settings.SetInt("SlotsCount", 10);
        settings.SetInt("gone", 1);
        settings.DeleteKey("gone");
        settings.Save();
        EXPECT_FALSE(settings.HasUnsavedChanges());
    }
    Settings reloaded(data.path, files);
    EXPECT_EQ(reloaded.GetInt("unlocks-hair"), 6);
    EXPECT_EQ(reloaded.GetInt("SlotsCount"), 10);
    EXPECT_FALSE(reloaded.HasKey("gone"));
    EXPECT_EQ(reloaded.GetInt("gone", -1), -1);
}

TEST(Settings, AnEngineSavesChangesAtTheEndOfTheFrame) {
    enginetest::TestEngine engine;
    engine->GetSettings().SetInt("age", 14);
    EXPECT_FALSE(std::filesystem::exists(engine->GetSettings().File()));
    engine.Frames(1);
    EXPECT_EQ(Settings(engine.data.path, engine.files).GetInt("age"), 14);
}

TEST(Settings, ADamagedFileGivesNoSettingsInsteadOfFailing) {
    platform::posix::PosixFileSystem files;
    for (const char* damaged : {"", "{\"a\": 3", "[1, 2]", "{\"a\": \"three\", \"b\": 2}", "\x01\xff"}) {
        TemporaryFolder data;
        std::ofstream(data.path / "settings.json") << damaged;
        Settings settings(data.path, files);
        EXPECT_EQ(settings.GetInt("a", 7), 7) << damaged;
    }
}

// A child process saves in a loop, each save holding one number in every key; it is killed at a random
// moment after its first save. The file left behind must always be a whole save: readable, and the same
// number everywhere.
TEST(Settings, AKillInTheMiddleOfASaveNeverLeavesATruncatedFile) {
    TemporaryFolder data;
    platform::posix::PosixFileSystem files;
    constexpr int kKeys = 400;
    for (int attempt = 0; attempt < 12; ++attempt) {
        auto saveLoop = [&](const std::function<void()>& firstSaveEnded) {
            Settings settings(data.path, files);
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
        Settings survivor(data.path, files);
        int round = survivor.GetInt("key-0", -1);
        ASSERT_GT(round, 0) << "attempt " << attempt;
        for (int key = 0; key < kKeys; ++key)
            ASSERT_EQ(survivor.GetInt("key-" + std::to_string(key), -1), round) << "attempt " << attempt;
    }
}
