// Unlocking end to end on the real binary run as Android, driven only by script lines: a script presses a
// locked part, finds the offer of the game and wins it by the board that a scene dump showed during the
// reveal (a run with the same seed and the same lines deals the same board); another watches the videos
// that unlock every part and add two save slots.

#include "ScriptBinary.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>

namespace {

using apptest::FindObject;
using apptest::RunScript;
using apptest::ScriptRun;
using enginetest::TemporaryFolder;

const std::string android = "--platform android";

std::string DumpLine(const TemporaryFolder& folder, const std::string& name) {
    return "dump-scene " + (folder.path / name).string() + "\n";
}

nlohmann::json ReadDump(const TemporaryFolder& folder, const std::string& name) {
    return nlohmann::json::parse(engine::ReadFileText(folder.path / name).value_or("{}"));
}

std::string Label(const nlohmann::json& dump, const std::string& name) {
    for (const auto& object : dump["objects"])
        if (object["path"].get<std::string>().find("/" + name + "/") != std::string::npos && object.contains("label"))
            return object["label"];
    const nlohmann::json* object = FindObject(dump, name);
    return object && object->contains("label") ? (*object)["label"].get<std::string>() : "";
}

bool Active(const nlohmann::json& dump, const std::string& name) {
    const nlohmann::json* object = FindObject(dump, name);
    return object && (*object)["active"].get<bool>();
}

// "tap X Y" at the centre of a dumped object.
std::string TapLine(const nlohmann::json& object) {
    const auto& rect = object["rect"];
    return "tap " + std::to_string(int(rect[0].get<float>() + rect[2].get<float>() / 2)) + " " +
           std::to_string(int(rect[1].get<float>() + rect[3].get<float>() / 2)) + "\n";
}

// The grid cell that shows a part's preview, from a dump of the editor.
const nlohmann::json* CellShowing(const nlohmann::json& dump, const std::string& preview) {
    for (const auto& object : dump["objects"])
        if (object["active"].get<bool>() && object.contains("image") && object["image"]["sprite"] == preview)
            return &object;
    return nullptr;
}

// The part count of every top-level layer of the built catalogue, from its previews "p/TITLE_I.png".
std::map<std::string, int> PartCounts() {
    std::map<std::string, int> counts;
    const std::regex preview("(.+)_([0-9]+)\\.png");
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(AVATAR_ASSETS_DIR) / "p")) {
        std::smatch match;
        std::string file = entry.path().filename().string();
        if (std::regex_match(file, match, preview))
            counts[match[1]] = std::max(counts[match[1]], std::stoi(match[2]) + 1);
    }
    return counts;
}

void ExpectEveryPartUnlocked(const TemporaryFolder& folder) {
    auto settings = nlohmann::json::parse(engine::ReadFileText(folder.path / "data" / "settings.json").value_or("{}"));
    for (const auto& [title, parts] : PartCounts())
        EXPECT_EQ(settings.value("unlocks-" + title, -1), parts) << title;
}

TEST(UnlockScript, AScriptWinsTheMemoryGameByTheBoardItReadFromTheDump) {
    // The first start unlocks half of the 16 backgrounds: background_11 is locked.
    TemporaryFolder editorRun;
    ASSERT_EQ(RunScript(editorRun, "wait 2.5\n" + DumpLine(editorRun, "editor.json"), android).status, 0);
    const nlohmann::json editor = ReadDump(editorRun, "editor.json");
    const nlohmann::json* locked = CellShowing(editor, "background_11");
    ASSERT_NE(locked, nullptr);
    // The same lines up to the reveal in every run, so that every run deals the same board.
    const std::string tapLocked = TapLine(*locked);
    auto toTheGame = [&tapLocked](const TemporaryFolder& run) {
        return "ads fail rewarded\nwait 2.5\n" + tapLocked + "wait 0.5\n" + DumpLine(run, "offer.json") +
               "tap-object StartUnlockProcess\nwait 1\n" + DumpLine(run, "reveal.json");
    };

    TemporaryFolder revealRun;
    ASSERT_EQ(RunScript(revealRun, toTheGame(revealRun), android).status, 0);
    nlohmann::json offer = ReadDump(revealRun, "offer.json");
    EXPECT_TRUE(Active(offer, "UnlockPanel"));
    EXPECT_EQ(Label(offer, "UnlockText"), "Win a one-minute memory game to unlock all parts!");
    nlohmann::json board = ReadDump(revealRun, "reveal.json");
    std::map<std::string, std::vector<std::string>> cardsByFace;
    for (int card = 0; card < 12; ++card) {
        std::string name = "Card" + std::to_string(card);
        for (const auto& object : board["objects"])
            if (object["path"].get<std::string>().ends_with("/" + name + "/Image")) {
                EXPECT_TRUE(object["active"].get<bool>()) << name << " shows its face during the reveal";
                cardsByFace[object["image"]["sprite"]].push_back(name);
            }
    }
    ASSERT_EQ(cardsByFace.size(), 6u);
    std::string pairs;
    for (const auto& [face, cards] : cardsByFace) {
        ASSERT_EQ(cards.size(), 2u) << face;
        pairs += "tap-object " + cards[0] + "\ntap-object " + cards[1] + "\nwait 0.2\n";
    }

    TemporaryFolder winRun;
    ASSERT_EQ(RunScript(winRun,
                        toTheGame(winRun) + "wait 4.5\n" + pairs + DumpLine(winRun, "won.json") + "wait 0.5\n" +
                            DumpLine(winRun, "after.json"),
                        android)
                  .status,
              0)
        << "the same seed and lines deal the same board";
    EXPECT_TRUE(Active(ReadDump(winRun, "won.json"), "MiniGame")) << "the finished board, for half a second";
    nlohmann::json after = ReadDump(winRun, "after.json");
    EXPECT_FALSE(Active(after, "MiniGame"));
    EXPECT_FALSE(Active(after, "UnlockPanel"));
    EXPECT_FALSE(Active(after, "UnlockController"));
    for (const auto& object : after["objects"]) {
        bool preview = object["path"].get<std::string>().find("/partsContainerTransform/Icon/") != std::string::npos;
        if (preview && object["active"].get<bool>()) {
            EXPECT_EQ(object["image"]["color"], nlohmann::json({1, 1, 1, 1})) << object["path"];
        }
    }
    ExpectEveryPartUnlocked(winRun);
}

TEST(UnlockScript, VideosUnlockEveryPartAndAddTwoSlotsWithTheCountdownShown) {
    TemporaryFolder folder;
    ASSERT_EQ(RunScript(folder,
                        "ads fill rewarded\nwait 2.5\n"
                        "tap-object unlockButton\nwait 0.5\n" +
                            DumpLine(folder, "offer.json") +
                            "tap-object StartUnlockProcess\nwait 0.5\nads reward\nwait 0.2\nads close\nwait 0.5\n" +
                            DumpLine(folder, "unlocked.json") +
                            // The menu opens behind the editor's interstitial, which the person closes.
                            "tap-object menuButton\nwait 0.3\ntap-object CloseTestAd\nwait 0.1\n"
                            "tap-object savebutton\nwait 0.3\n"
                            "tap-object MoreSlots\nwait 0.5\nads reward\nwait 0.2\nads close\nwait 1.5\n" +
                            DumpLine(folder, "slots.json"),
                        android)
                  .status,
              0);
    EXPECT_EQ(Label(ReadDump(folder, "offer.json"), "UnlockText"), "Watch a short video to unlock all parts.");
    EXPECT_FALSE(Active(ReadDump(folder, "unlocked.json"), "UnlockController"));
    ExpectEveryPartUnlocked(folder);
    nlohmann::json slots = ReadDump(folder, "slots.json");
    EXPECT_TRUE(Active(slots, "slot12"));
    EXPECT_FALSE(Active(slots, "slot13"));
    std::string countdown = Label(slots, "MoreSlots");
    ASSERT_FALSE(countdown.empty());
    int seconds = std::stoi(countdown);
    EXPECT_LE(seconds, 60);
    EXPECT_GE(seconds, 57);
}

} // namespace
