// The automation interface end to end: the real binary run headless on scripts, and the app in-process,
// on a small catalogue written by the tests.

#include "AppTestKit.h"
#include "CatalogueFixture.h"
#include "ScriptBinary.h"

#include "engine/image/Texture.h"
#include "engine/io/FileIO.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

namespace {

using enginetest::TemporaryFolder;

using apptest::FindObject;
using apptest::LogOf;
using apptest::RunScript;
using apptest::ScriptRun;

// A small catalogue for the binary: a background and a hat, each with a tab.
const apptest::CatalogueFixture& TwoLayers() {
    // Built on the first call and kept until the process ends, so the tests that use it share one
    // catalogue folder and its path stays valid for each run of the binary.
    static apptest::CatalogueFixture fixture;
    // Initialised once, after the fixture it fills: the first call writes the files and later
    // calls just return the fixture.
    static bool written = [] {
        fixture.Xml(R"(<parts><part file="background" z="0" /><part file="hat" z="1" nullable="true" /></parts>)");
        fixture.Previews("background", 0, 3);
        fixture.Previews("hat", 0, 3);
        fixture.Images("background", 3);
        return true;
    }();
    (void)written;
    return fixture;
}

// The first call also writes the catalogue, because the path comes from TwoLayers(). The single
// quotes keep a path with spaces one argument.
std::string AssetsOption() { return "--assets '" + TwoLayers().folder.path.string() + "'"; }

} // namespace

TEST(Automation, AScriptTapsATabAndWritesAScreenshotAndADump) {
    TemporaryFolder folder;
    std::string shot = (folder.path / "editor.png").string(), dump = (folder.path / "scene.json").string();
    ScriptRun run = RunScript(folder,
                              "# the editor\n"
                              "frames 2\n"
                              "tap-object \"Icon hat\"  # the hat's tab button, named with a space\n"
                              "screenshot " +
                                  shot + "\ndump-scene " + dump + "\n",
                              AssetsOption());
    ASSERT_EQ(run.status, 0) << run.errors;
    // The newlines on both sides demand a whole log line, so a longer line that merely contains
    // "hat" does not count.
    EXPECT_NE(LogOf(folder).find("\nhat\n"), std::string::npos) << "the selected tab logs its title";

    auto encoded = engine::ReadFileBytes(shot);
    ASSERT_TRUE(encoded);
    // The 1 x 1 size is only a start: the checks below rely on LoadImage giving the texture the
    // size of the decoded file.
    engine::Texture picture(1, 1);
    picture.LoadImage(*encoded);
    EXPECT_EQ(picture.Width(), 1080);
    EXPECT_EQ(picture.Height(), 1920);

    // A missing dump is read as an empty object, so the test fails on the checks below and not on
    // parsing empty text.
    auto scene = nlohmann::json::parse(engine::ReadFileText(dump).value_or("{}"));
    EXPECT_EQ(scene["screen"]["width"], 1080);
    const nlohmann::json* button = FindObject(scene, "Icon hat");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->at("path"), "Scene/Canvas/tabViewController/tabStrip/iconsContainer/Icon hat");
    EXPECT_EQ(button->at("active"), true);
    EXPECT_EQ(button->at("button").at("interactable"), true);
    EXPECT_EQ(button->at("rect").size(), 4u);
    EXPECT_NE(FindObject(scene, "background_0"), nullptr) << "the background shows its first part";
}

TEST(Automation, AFailingLineStopsTheScriptWithItsLineNumber) {
    struct Case {
        std::string script;
        std::string message;
    };
    // Lines count from 1, so the bad second line of the first script is reported as script.txt:2.
    // Text that is no number at all ("soon") gets one message; text that reads as a number but
    // does not fit ("nan", "2.5", "1e999") gets the one with the allowed range, quoting the text
    // as typed. Without quotes, "Icon hat" splits into the name "Icon" and the index K "hat".
    const Case cases[] = {
        {"frames 1\njump 3\nscreenshot never.png\n", "script.txt:2: unknown command 'jump'"},
        {"tap-object NoSuchButton\n", "script.txt:1: no active object named 'NoSuchButton'"},
        {"wait soon\n", "script.txt:1: SECS must be a number, not 'soon'"},
        {"key F13\n", "script.txt:1: unknown key 'F13'"},
        {"tap-object \"Icon hat\n", "script.txt:1: a quote is not closed"},
        {"tap-object Icon hat\n", "script.txt:1: K must be a number, not 'hat'"},
        // Numbers that what they count cannot hold.
        {"frames 1e10\n", "script.txt:1: N must be a whole number from 0 to 10000000, not '1e10'"},
        {"frames nan\n", "script.txt:1: N must be a whole number from 0 to 10000000, not 'nan'"},
        {"frames 2.5\n", "script.txt:1: N must be a whole number from 0 to 10000000, not '2.5'"},
        {"resize 1e10 5\n", "script.txt:1: W must be a whole number from 1 to 16384, not '1e10'"},
        {"resize 800 0\n", "script.txt:1: H must be a whole number from 1 to 16384, not '0'"},
        {"tap-object Icon -1\n", "script.txt:1: K must be a whole number from 0 to 1000000, not '-1'"},
        {"tap 1e300 5\n", "script.txt:1: X must be a number from -1000000 to 1000000, not '1e300'"},
        {"wait inf\n", "script.txt:1: SECS must be a number from 0 to 86400, not 'inf'"},
        {"wait -1\n", "script.txt:1: SECS must be a number from 0 to 86400, not '-1'"},
        {"drag 0 0 9 9 1e999\n", "script.txt:1: SECS must be a number from 0 to 86400, not '1e999'"},
    };
    for (const Case& c : cases) {
        TemporaryFolder folder;
        ScriptRun run = RunScript(folder, c.script, AssetsOption());
        EXPECT_EQ(run.status, 1) << c.script;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        // This matters for the first case, whose screenshot line follows the failing one: the file
        // would exist if the script had carried on.
        EXPECT_FALSE(std::filesystem::exists(folder.path / "never.png"));
    }
}

TEST(Automation, SceneValuesAreSetFromTheCommandLineAndUnknownKeysAreRefused) {
    TemporaryFolder folder;
    std::string dump = (folder.path / "scene.json").string();
    ScriptRun run = RunScript(folder, "frames 2\ndump-scene " + dump + "\n",
                              AssetsOption() + " --set TabViewController.iconsSize=150");
    ASSERT_EQ(run.status, 0) << run.errors;
    auto scene = nlohmann::json::parse(engine::ReadFileText(dump).value_or("{}"));
    const nlohmann::json* hat = FindObject(scene, "Icon hat");
    ASSERT_NE(hat, nullptr);
    // Index 2 of the rect is the width: 150 canvas units at scale 1 give 150 pixels, with one
    // pixel of tolerance.
    EXPECT_NEAR(hat->at("rect")[2].get<double>(), 150, 1) << "the canvas scale is 1 on 1080 x 1920";

    ScriptRun refused = RunScript(folder, "frames 1\n", AssetsOption() + " --set TabViewController.colour=red");
    // A refused option exits with 2, apart from the 1 of a script line that fails.
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.errors.find("TabViewController.colour"), std::string::npos) << refused.errors;
}

TEST(Automation, QuitEndsTheScriptAndClosesTheScene) {
    TemporaryFolder folder;
    ScriptRun run =
        RunScript(folder, "quit\nscreenshot " + (folder.path / "after.png").string() + "\n", AssetsOption());
    // Ending early by quit is a success, so only the absent screenshot shows that the line after
    // it did not run.
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_FALSE(std::filesystem::exists(folder.path / "after.png"));
}

TEST(Automation, ADragThatStartsOnATabDoesNotPressIt) {
    // The adjustment runs after AppRun has set its defaults and before the app starts, so the
    // small catalogue replaces the built assets in time.
    apptest::AppRun app([](launch::LaunchOptions& options) { options.assetsFolder = TwoLayers().folder.path; });
    app.Script().Frames(2);
    // Find gives null while no active object has the name, hence the frames run first. The centre
    // is kept because the tap below must hit the same spot.
    engine::Vec2 centre = app.Find("Icon hat")->Transform().ScreenRect().Center();
    app.Script().Drag(centre, centre + engine::Vec2{0, 300}, 0.3);
    app.Script().Frames(2);
    // This absence only means something together with the check at the end: the same log line does
    // appear once the tab is really tapped.
    EXPECT_FALSE(app.Logged("hat"));
    app.Script().Tap(centre);
    app.Script().Frames(2);
    EXPECT_TRUE(app.Logged("hat"));
}

TEST(Automation, HelpListsEveryOptionAndScriptLineWithoutTouchingTheDataFolder) {
    TemporaryFolder folder;
    std::string out = (folder.path / "help.txt").string();
    // Both variables point into the temporary folder, so a data folder made at a default place
    // under XDG_DATA_HOME would show up as "xdg" and not touch the user's own.
    std::string command = std::string("HOME='") + folder.path.string() + "' XDG_DATA_HOME='" +
                          (folder.path / "xdg").string() + "' '" + AVATAR_MAKER_BINARY + "' --help >'" + out + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string help = engine::ReadFileText(out).value_or("");
    for (const char* entry : {"--headless", "--screen WxH[@DPI]", "--set KEY=VALUE", "--gallery-dir DIR",
                              "--script FILE", "--network STATE", "tap-object NAME [K]", "dump-scene FILE", "quit"})
        EXPECT_NE(help.find(entry), std::string::npos) << entry;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: anything printed earlier gives npos.
    EXPECT_EQ(help.rfind("Usage: avatar-maker", 0), 0u) << "nothing is logged before the help";
    EXPECT_FALSE(std::filesystem::exists(folder.path / "xdg"));
}
