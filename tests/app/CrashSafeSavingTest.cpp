// Crash-safe saving: the headless app saves its autosave, a slot with its preview and its settings in a
// loop and is killed with SIGKILL at random moments. After every kill each file is its old or its new
// version and whole, the app starts and loads every one of them, and no temporary file survives that
// start. CI kills 50 times; AVATAR_KILLS=1000 makes the long run.

#include "AppTestKit.h"

#include "engine/KillDuringSaves.h"
#include "engine/image/Texture.h"
#include "engine/io/FileIO.h"
#include "model/Layers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <set>

namespace {

namespace fs = std::filesystem;

constexpr int slots = 3;
constexpr int settingsKeys = 100;
constexpr int roundsPerChild = 10000;
constexpr int screenWidth = 360, screenHeight = 640;

// Every save of a round carries its number: in the clothes colour of the avatar files, in every key of
// the settings file written by the loop.
engine::Color MarkerColour(int round) {
    return {float(round % 255) / 255, float(round / 255 % 255) / 255, float(round / 65025 % 255) / 255, 1};
}
int RoundOf(engine::Color colour) {
    auto digit = [](float component) { return int(std::lround(component * 255)); };
    return digit(colour.r) + 255 * digit(colour.g) + 65025 * digit(colour.b);
}
std::string SlotName(int round) { return "slot" + std::to_string(round % slots + 1); }
std::string KeyName(int key) { return "saved-round-" + std::to_string(key); }

launch::LaunchOptions AppOptions(const fs::path& data) {
    launch::LaunchOptions options;
    options.headless = true;
    options.dataFolder = data;
    options.assetsFolder = AVATAR_ASSETS_DIR;
    options.region = "US";
    options.echoLog = false;
    options.screenWidth = screenWidth;
    options.screenHeight = screenHeight;
    options.screenDpi = 160;
    return options;
}

// The child: each round gives the avatar new parts and the round's clothes colour, then saves the
// autosave, one slot (its preview follows in the next frames) and the settings.
void SaveForEver(const fs::path& data, int firstRound, const enginetest::Report& report) {
    launch::AppSession session(AppOptions(data));
    session.Script().Frames(1);
    auto& hub = *session.Engine().Scene().FindActive("Layers")->GetComponent<model::Layers>();
    engine::Settings& settings = session.Engine().GetSettings();
    for (int round = firstRound;; ++round) {
        hub.RandomAvatar();
        hub.changeColor("clothes", MarkerColour(round));
        report("begin " + std::to_string(round));
        hub.SaveAvatar("");
        hub.SaveAvatar(SlotName(round));
        for (int key = 0; key < settingsKeys; ++key)
            settings.SetInt(KeyName(key), round);
        settings.Save();
        session.Script().Frames(4);
        report("end " + std::to_string(round));
    }
}

// The round whose save an avatar file holds; nothing when it is missing. Fails the test when the file is
// not whole.
std::optional<int> AvatarRound(const fs::path& file) {
    auto text = engine::ReadFileText(file);
    if (!text)
        return std::nullopt;
    EXPECT_TRUE(text->ends_with("\n]\n}")) << file;
    auto json = nlohmann::json::parse(*text, nullptr, false);
    EXPECT_FALSE(json.is_discarded()) << file << ": " << *text;
    if (json.is_discarded())
        return -1;
    for (const auto& entry : json["colors"])
        if (entry["tag"] == "clothes")
            return RoundOf({entry["color"][0], entry["color"][1], entry["color"][2], 1});
    ADD_FAILURE() << file << " has no clothes colour";
    return -1;
}

// The round of the settings file, every key of which holds the same one.
std::optional<int> SettingsRound(const fs::path& file) {
    auto text = engine::ReadFileText(file);
    if (!text)
        return std::nullopt;
    auto json = nlohmann::json::parse(*text, nullptr, false);
    EXPECT_TRUE(json.is_object()) << file << ": " << *text;
    if (!json.is_object() || !json.contains(KeyName(0)))
        return std::nullopt;
    int round = json[KeyName(0)];
    for (int key = 1; key < settingsKeys; ++key)
        EXPECT_EQ(json.value(KeyName(key), -1), round) << file << ": a save of two rounds";
    return round;
}

void ExpectAWholePreview(const fs::path& file) {
    auto bytes = engine::ReadFileBytes(file);
    if (!bytes)
        return;
    engine::Texture preview(1, 1);
    EXPECT_NO_THROW(preview.LoadImage(*bytes)) << file;
    EXPECT_EQ(preview.Width(), std::min(screenWidth, screenHeight) / 5) << file;
}

std::vector<std::string> TemporaryFiles(const fs::path& data) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().filename().string().find(".tmp-") != std::string::npos)
            found.push_back(entry.path().filename().string());
    return found;
}

// What the files of the data folder hold before a child starts: the round of each.
std::map<std::string, std::optional<int>> RoundsOnDisk(const fs::path& data) {
    std::map<std::string, std::optional<int>> rounds{{"autoSave", AvatarRound(data / "autoSave.avatar")},
                                                     {"settings", SettingsRound(data / "settings.json")}};
    for (int slot = 1; slot <= slots; ++slot)
        rounds["slot" + std::to_string(slot)] = AvatarRound(data / ("slot" + std::to_string(slot) + ".avatar"));
    return rounds;
}

int KillCount() {
    const char* asked = std::getenv("AVATAR_KILLS");
    return asked ? std::max(1, std::atoi(asked)) : 50;
}

using Rounds = std::map<std::string, std::optional<int>>;

// How far a killed child got: the last round it ended, and the round it was in.
struct Progress {
    int firstRound = 0;
    int ended = 0;
    int begun = 0;
    bool CutARoundShort() const { return begun > ended; }
};

Progress ProgressOf(const enginetest::KilledChild& child, int firstRound) {
    Progress progress{firstRound};
    for (const std::string& line : child.lines)
        (line.starts_with("end ") ? progress.ended : progress.begun) = std::stoi(line.substr(line.find(' ') + 1));
    return progress;
}

// Each file holds the last round that saved it before the kill (or what it held before the child), or the
// round the kill cut short.
void ExpectOldOrNewVersions(const Rounds& before, const Rounds& after, const Progress& progress) {
    for (const auto& [file, held] : after) {
        const std::string& name = file; // clang 14 lets no lambda capture a structured binding
        auto savedBy = [&](int round) { return !name.starts_with("slot") || SlotName(round) == name; };
        std::set<std::optional<int>> allowed;
        std::optional<int> last = before.at(name);
        for (int round = progress.firstRound; round <= progress.ended; ++round)
            if (savedBy(round))
                last = round;
        allowed.insert(last);
        if (progress.CutARoundShort() && savedBy(progress.begun))
            allowed.insert(progress.begun);
        EXPECT_TRUE(allowed.contains(held)) << name << " holds round " << held.value_or(0);
    }
}

// The app starts on what the kill left, removes the temporary files, shows the autosave, has the settings
// and loads every slot.
void ExpectTheAppToStartOn(const fs::path& data, const Rounds& saved) {
    apptest::AppRun app([&](launch::LaunchOptions& options) { options = AppOptions(data); });
    app.Script().Frames(1);
    EXPECT_TRUE(TemporaryFiles(data).empty()) << "the start removes what the kill left";
    auto& hub = *app.Find("Layers")->GetComponent<model::Layers>();
    auto shownRound = [&] { return RoundOf(hub.layersDictionary.Find("clothes")->GetColor("clothes")); };
    EXPECT_EQ(shownRound(), saved.at("autoSave").value_or(0));
    EXPECT_EQ(app.Engine().GetSettings().GetInt(KeyName(0)), saved.at("settings").value_or(0));
    for (int slot = 1; slot <= slots; ++slot)
        if (std::optional<int> round = saved.at("slot" + std::to_string(slot))) {
            hub.LoadAvatar(true, "slot" + std::to_string(slot));
            EXPECT_EQ(shownRound(), *round) << "slot " << slot;
        }
    for (const std::string& line : app.LogLines())
        EXPECT_EQ(line.find("could not be loaded"), std::string::npos) << line;
}

} // namespace

TEST(CrashSafeSaving, EveryFileIsWholeAndOldOrNewAfterEveryKill) {
    enginetest::TemporaryFolder folder;
    const fs::path data = folder.path / "data";
    fs::create_directories(data);
    std::mt19937 random(18);
    int withinARound = 0, withinAWrite = 0;
    const int kills = KillCount();
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const int firstRound = 1 + kill * roundsPerChild;
        Rounds before = RoundsOnDisk(data);
        // A moment in one of the first rounds, among its saves or the frames that write its preview.
        int killedRound = firstRound + std::uniform_int_distribution(0, 3)(random);
        auto delay = std::chrono::microseconds(std::uniform_int_distribution(0, 60'000)(random));
        enginetest::KilledChild child = enginetest::KillWhileReporting(
            [&](const enginetest::Report& report) { SaveForEver(data, firstRound, report); }, delay,
            "begin " + std::to_string(killedRound));
        ASSERT_TRUE(child.reported) << "the child never began to save";
        Progress progress = ProgressOf(child, firstRound);
        withinARound += progress.CutARoundShort() ? 1 : 0;

        std::vector<std::string> leftovers = TemporaryFiles(data);
        withinAWrite += leftovers.empty() ? 0 : 1;
        for (const std::string& leftover : leftovers)
            EXPECT_TRUE(leftover.ends_with(".tmp-" + std::to_string(child.pid))) << leftover;
        Rounds after = RoundsOnDisk(data);
        ExpectOldOrNewVersions(before, after, progress);
        for (int slot = 1; slot <= slots; ++slot)
            ExpectAWholePreview(data / ("slot" + std::to_string(slot) + ".avatarPreview"));
        ExpectTheAppToStartOn(data, after);
    }
    // The kills landed while the child saved, not before its first save. How many cut a file's write
    // short depends on the disk's timing (from one to a dozen in fifty here): only a long run can count
    // on some.
    std::cout << kills << " kills: " << withinARound << " within a round of saves, " << withinAWrite
              << " in the middle of a file's write\n";
    EXPECT_GT(withinARound, kills / 2);
    if (kills >= 500) {
        EXPECT_GT(withinAWrite, 0);
    }
}
