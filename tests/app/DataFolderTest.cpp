// The app started on a damaged data folder: a settings file that cannot be read, a folder that takes no
// writes, and the leftovers of saves that a crash cut short.

#include "AppTestKit.h"

#include "engine/io/FileIO.h"
#include "saveload/MenuController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include <sys/wait.h>
#include <unistd.h>

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

long CountLines(const apptest::AppRun& app, const std::string& part) {
    auto lines = app.LogLines();
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

saveload::MenuController& Menu(apptest::AppRun& app) {
    return *app.Find("Canvas")->GetComponent<saveload::MenuController>();
}

// A process id that no process has any more.
pid_t EndedProcess() {
    pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

} // namespace

// A folder in the place of the settings file ended the app at start. It now starts from the defaults,
// says why, and goes on; its failed saves are logged once.
TEST(DataFolder, AFolderInThePlaceOfTheSettingsFileLetsTheAppStart) {
    apptest::AppRun app([](launch::LaunchOptions& options) {
        std::filesystem::create_directories(options.dataFolder / "settings.json" / "inside");
    });
    app.Script().Frames(1);
    ASSERT_TRUE(app.Find("Layers"));
    EXPECT_THAT(app.LogLines(), Contains(StartsWith("The stored settings start from their defaults: the file ")));
    Menu(app).UnlockMoreSlots();
    app.Script().Wait(5);
    EXPECT_EQ(CountLines(app, "The stored settings could not be saved"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(app.DataFolder() / "settings.json" / "inside"));
}

// A settings file cut short is not replaced by the defaults of the very start, which a person could
// still mend it from; the first change after the start replaces it.
TEST(DataFolder, ADamagedSettingsFileIsKeptUntilTheFirstChangeAfterTheStart) {
    const std::string damaged = "{\"SlotsCount\": 14, \"unlocks-hair\": 2";
    apptest::AppRun app([&](launch::LaunchOptions& options) {
        enginetest::WriteFileAtomically(options.dataFolder / "settings.json", damaged);
    });
    app.Script().Wait(2);
    EXPECT_EQ(engine::ReadFileText(app.DataFolder() / "settings.json"), damaged);
    EXPECT_EQ(Menu(app).slotsCount, 10);

    Menu(app).UnlockMoreSlots();
    app.Script().Frames(1);
    auto stored = nlohmann::json::parse(engine::ReadFileText(app.DataFolder() / "settings.json").value_or(""));
    EXPECT_EQ(stored["SlotsCount"], 12);
    EXPECT_TRUE(stored.contains("unlocks-hair")) << "the start's own values are saved with the change";
}

// A data folder that takes no writes logged a failed settings save every frame, 61 lines a second. The
// saves are now tried again after a growing pause, and each reason is logged once.
TEST(DataFolder, ASettingsSaveThatKeepsFailingIsLoggedOnce) {
    apptest::AppRun app;
    app.Script().Frames(1);
    // A folder where the save's temporary file must go makes every settings save fail, even for root.
    std::filesystem::create_directories(app.DataFolder() / ("settings.json.tmp-" + std::to_string(getpid())));
    Menu(app).UnlockMoreSlots();
    app.Script().Wait(10);
    EXPECT_EQ(CountLines(app, "The stored settings could not be saved, and will be tried again: "), 1);

    std::filesystem::remove(app.DataFolder() / ("settings.json.tmp-" + std::to_string(getpid())));
    app.Script().Wait(20);
    auto stored = nlohmann::json::parse(engine::ReadFileText(app.DataFolder() / "settings.json").value_or("{}"));
    EXPECT_EQ(stored["SlotsCount"], 12) << "saved once the folder takes writes again";
}

// A kill between writing a save's temporary file and renaming it left the file behind for good; the
// next start removes it and says so. Files of other names stay.
TEST(DataFolder, TheTemporaryFilesOfInterruptedSavesAreRemovedAtTheNextStart) {
    const std::string leftover = "autoSave.avatar.tmp-" + std::to_string(EndedProcess());
    apptest::AppRun app([&](launch::LaunchOptions& options) {
        enginetest::WriteFileAtomically(options.dataFolder / leftover, std::string("{\"parts\" : [\n{\"ti"));
        enginetest::WriteFileAtomically(options.dataFolder / "notes.tmp-draft", std::string("mine"));
    });
    EXPECT_FALSE(std::filesystem::exists(app.DataFolder() / leftover));
    EXPECT_TRUE(std::filesystem::exists(app.DataFolder() / "notes.tmp-draft"));
    EXPECT_TRUE(app.Logged("Removed " + (app.DataFolder() / leftover).string() +
                           ", which an interrupted save left behind"));
}
