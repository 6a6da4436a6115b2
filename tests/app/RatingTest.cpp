// The rating prompt, the way to the maker's other apps and the social button in the running app: what
// the rater's buttons store and open, when the scene shows the panel, the back key, the panel on every
// screen, the menu's more-apps row and its age rule, the social button per device language, and the
// store's web page handed to the system.

#include "ExportCatalogue.h"

#include "ads/Rater.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/io/FileIO.h"
#include "scene/RatingSchedule.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using apptest::ExportRun;

// Returns the runner's error text in the failure message. The ASSERT ends this helper alone: after
// a failed script the calling test goes on, and its later checks may fail as a consequence.
void RunLines(apptest::AppRun& app, const std::string& lines) {
    std::istringstream script(lines);
    std::ostringstream errors;
    ASSERT_EQ(app.Script().Run(script, "test", errors), 0) << errors.str();
}

// Expects a started scene that holds the Rater object and its component; neither lookup is
// checked.
ads::Rater& RaterOf(apptest::AppRun& app) { return *app.Find("Rater")->GetComponent<ads::Rater>(); }

// "showTime" as the settings file on disk holds it, or -1 without one.
long long StoredShowTime(apptest::AppRun& app) {
    // Reads the file instead of asking the settings object, so a value that was set but not yet
    // saved does not count.
    auto text = engine::ReadFileText(app.Engine().GetSettings().File());
    if (!text)
        return -1;
    // A file that is not JSON makes parse throw, which fails the test instead of passing as "no
    // value".
    auto settings = nlohmann::json::parse(*text);
    return settings.contains("showTime") ? settings["showTime"].get<long long>() : -1;
}

// An export from the menu that reaches the gallery, and a press on its alert's OK.
void ExportAndConfirm(ExportRun& app) {
    // The menu can still be open from an earlier export, so its button is pressed only when the
    // panel is not there.
    if (!app.Find("menuPanel"))
        RunLines(app, "tap-object menuButton\nwait 0.2\n");
    RunLines(app, "tap-object ExportAvatar\ntap-object StartExport\nwait 2\ntap-object OK\nframes 1\n");
}

// Sends the key's press without a release, then runs the frame that handles it.
void PressBack(apptest::AppRun& app) {
    engine::InputEvent back = engine::InputEvent::Of(engine::InputEvent::Type::KeyDown);
    back.key = engine::Key::Escape;
    app.Engine().Inject(back);
    app.Script().Frames(1);
}

// The stored time is the rater's currentUnixTime plus a delay: 30 days (2592000 s) for OK, 7 days
// (604800 s) for Cancel. With no scene value the sum starts from 0; from 1700000000, OK gives
// 1702592000 and Cancel 1700604800.
TEST(Rater, OkAndCancelStoreWhenToAskAgainCloseThePanelAndOkOpensTheStore) {
    struct Case {
        const char* button;
        std::vector<std::string> values;
        long long showTime;
        bool opensTheStore;
    };
    const Case cases[] = {
        {"ClickOK", {}, 2592000, true},
        {"ClickCancel", {}, 604800, false},
        {"ClickOK", {"Rater.currentUnixTime=1700000000"}, 1702592000, true},
        {"ClickCancel", {"Rater.currentUnixTime=1700000000"}, 1700604800, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.values.empty() ? "" : " " + c.values[0]));
        ExportRun app([&](launch::LaunchOptions& options) { options.sceneValues = c.values; });
        // The panel is activated directly, not through exports, so currentUnixTime keeps the value
        // that the case gave it.
        RaterOf(app).panel->SetActive(true);
        app.Script().Frames(1);
        app.Script().TapObject(c.button);
        EXPECT_EQ(StoredShowTime(app), c.showTime) << "written to disk at once";
        EXPECT_EQ(app.Engine().GetSettings().GetInt("showTime"), c.showTime);
        EXPECT_EQ(app.Find("RatingPanel"), nullptr);
        EXPECT_EQ(app.Logged("Open URL: market://details?id=app.avatarmaker.studio"), c.opensTheStore);
    }
}

TEST(RatingPanel, ShowsOnceAfterTheSecondExportAndItsCancelAsksAgainInSevenDays) {
    ExportRun app;
    ExportAndConfirm(app);
    EXPECT_EQ(app.Find("RatingPanel"), nullptr) << "not after the first export";
    // The clock runs on during the export, so the time the rater notes is checked against readings
    // from before and after it.
    const std::time_t before = scene::RatingSchedule::CurrentUnixTime();
    ExportAndConfirm(app);
    const std::time_t after = scene::RatingSchedule::CurrentUnixTime();
    ASSERT_NE(app.Find("RatingPanel"), nullptr);
    EXPECT_EQ(app.LabelText("reminder"), "Do you like the app? Please rate it – it helps us a lot!");
    EXPECT_EQ(app.LabelText("okbutton"), "OK");
    EXPECT_EQ(app.LabelText("cancelbutton"), "Cancel");
    const int opened = RaterOf(app).currentUnixTime;
    EXPECT_GE(opened, before);
    EXPECT_LE(opened, after);

    app.Script().TapObject("ClickCancel");
    app.Script().Frames(1);
    EXPECT_EQ(app.Find("RatingPanel"), nullptr);
    // The delay counts from the time noted when the panel opened, not from the press on Cancel.
    // That puts the next prompt a week ahead, which is why the third export shows nothing.
    EXPECT_EQ(StoredShowTime(app), opened + ads::Rater::cancelDelay);
    ExportAndConfirm(app);
    EXPECT_EQ(app.Find("RatingPanel"), nullptr) << "not again after a third export";
}

TEST(RatingPanel, OpensOnlyOnceTheStoredTimeHasCome) {
    struct Case {
        const char* name;
        int showTime;
        bool shown;
    };
    const int now = int(scene::RatingSchedule::CurrentUnixTime());
    // The clock is read once, before the apps start. A day ahead stays in the future however long
    // the cases take, and a second ago is past from the outset.
    for (Case c : {Case{"a day ahead", now + 86400, false}, {"a second ago", now - 1, true}, {"long ago", 1, true}}) {
        SCOPED_TRACE(c.name);
        ExportRun app;
        // Set in the running app, before the exports: the stored time has to be looked up when an
        // export is done, not remembered from the start.
        app.Engine().GetSettings().SetInt("showTime", c.showTime);
        ExportAndConfirm(app);
        // Two exports satisfy the count in each case, which leaves the stored time alone to
        // decide.
        ExportAndConfirm(app);
        EXPECT_EQ(app.Find("RatingPanel") != nullptr, c.shown);
    }
}

// The denied export comes first. If it counted, the next one would be the second and would already
// open the panel; instead two more are needed.
TEST(RatingPanel, AnExportThatDidNotReachTheGalleryDoesNotCount) {
    ExportRun app;
    RunLines(app, "gallery-access denied\ntap-object menuButton\nwait 0.2\ntap-object ExportAvatar\ntap-object "
                  "StartExport\nwait 2\n");
    RunLines(app, "gallery-access authorised\n");
    ExportAndConfirm(app);
    EXPECT_EQ(app.Find("RatingPanel"), nullptr);
    ExportAndConfirm(app);
    EXPECT_NE(app.Find("RatingPanel"), nullptr);
}

// Back goes to the topmost panel first. On the rating panel it acts as Cancel does, storing the
// same seven-day delay; the second press closes the menu, and neither press quits the app.
TEST(RatingPanel, TheBackKeyCancelsItAloneAndTheMenuBehindStaysOpen) {
    ExportRun app;
    ExportAndConfirm(app);
    ExportAndConfirm(app);
    ASSERT_NE(app.Find("RatingPanel"), nullptr);
    ASSERT_NE(app.Find("menuPanel"), nullptr);
    PressBack(app);
    EXPECT_EQ(app.Find("RatingPanel"), nullptr);
    EXPECT_NE(app.Find("menuPanel"), nullptr);
    EXPECT_EQ(StoredShowTime(app), RaterOf(app).currentUnixTime + ads::Rater::cancelDelay);
    PressBack(app);
    EXPECT_EQ(app.Find("menuPanel"), nullptr);
    EXPECT_FALSE(app.Engine().App().QuitRequested());
}

TEST(RatingPanel, FitsEveryScreenWithButtonsAFingerWideOnPhones) {
    struct Screen {
        int width, height, dpi;
        bool phone;
    };
    const Screen screens[] = {{720, 1280, 320, true},   {1080, 1920, 480, true},  {1440, 3120, 560, true},
                              {2048, 1536, 264, false}, {1536, 2048, 264, false}, {1920, 1080, 96, false},
                              {800, 800, 96, false}};
    for (Screen s : screens) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        apptest::AppRun app([&](launch::LaunchOptions& options) {
            options.screenWidth = s.width;
            options.screenHeight = s.height;
            options.screenDpi = s.dpi;
        });
        app.Script().Frames(1);
        RaterOf(app).panel->SetActive(true);
        // The window and its buttons are measured after a frame with the panel active.
        app.Script().Frames(1);
        engine::Rect window = app.Find("RatingWindow")->Transform().ScreenRect();
        EXPECT_GE(window.x, 0);
        EXPECT_GE(window.y, 0);
        EXPECT_LE(window.x + window.width, s.width);
        EXPECT_LE(window.y + window.height, s.height);
        for (const char* button : {"ClickOK", "ClickCancel"}) {
            engine::Rect rect = app.Find(button)->Transform().ScreenRect();
            if (s.phone) {
                // Turns pixels into density-independent units, of which there are 160 to the inch.
                // At 480 dpi the factor is 3, so 48 units are 144 pixels; at 320 dpi they are 96.
                // Tablets and desktop screens are held to the window's bounds alone.
                EXPECT_GE(rect.height / (s.dpi / 160.0f), 48) << button;
            }
            EXPECT_GE(rect.x, window.x);
            EXPECT_LE(rect.x + rect.width, window.x + window.width);
        }
    }
}

// Ages 13 and 14 sit on either side of the limit, and the default age must hide the row too. The
// page comes in as a scene value, so the test does not depend on the built-in one.
TEST(MoreButton, ShowsAbove13AndOpensTheMakersPageOfApps) {
    struct Case {
        std::vector<std::string> values;
        bool shown;
    };
    const std::string page = "https://store.invalid/developer?id=maker";
    for (const Case& c : {Case{{}, false}, Case{{"MenuController.userAge=13"}, false},
                          Case{{"MenuController.userAge=14", "Rater.developerPage=" + page}, true}}) {
        SCOPED_TRACE(c.values.empty() ? "default age" : c.values[0]);
        ExportRun app([&](launch::LaunchOptions& options) { options.sceneValues = c.values; });
        RunLines(app, "tap-object menuButton\nwait 0.2\n");
        // An ASSERT, so that a row missing where it is expected ends the test before the press
        // below looks for it.
        ASSERT_EQ(app.Find("moreButton") != nullptr, c.shown);
        if (!c.shown)
            continue;
        app.Script().TapObject("moreButton");
        EXPECT_TRUE(app.Logged("Open URL: " + page));
    }
}

// English and German stand for the languages without the button. A press opens the page and also
// removes the button, and the wait afterwards checks that later frames do not bring it back.
TEST(VKButton, ShowsOnlyForRussianBelarusianAndUkrainianUntilPressedOnce) {
    struct Case {
        const char* language;
        bool shown;
    };
    const std::string page = "https://social.invalid/maker";
    for (Case c :
         {Case{"English", false}, {"German", false}, {"Ukrainian", true}, {"Russian", true}, {"Belarusian", true}}) {
        SCOPED_TRACE(c.language);
        ExportRun app([&](launch::LaunchOptions& options) {
            options.language = c.language;
            options.sceneValues = {"VKButton.socialPage=" + page};
        });
        // Checked before the test runs any frame of its own, so the button cannot appear late or
        // flash up for a language that has none.
        ASSERT_EQ(app.Find("VKButton") != nullptr, c.shown) << "from the first frame";
        if (!c.shown)
            continue;
        app.Script().TapObject("VKButton");
        app.Script().Frames(1);
        EXPECT_TRUE(app.Logged("Open URL: " + page));
        EXPECT_EQ(app.Find("VKButton"), nullptr);
        app.Script().Wait(1);
        EXPECT_EQ(app.Find("VKButton"), nullptr) << "hidden for the rest of the run";
    }
}

TEST(Rater, TellsTheSystemTheStoresWebPageOfItsPlatform) {
    struct Case {
        engine::PlatformKind platform;
        const char* page;
    };
    for (Case c : {Case{engine::PlatformKind::Desktop, "https://example.invalid/apps/details?id="},
                   {engine::PlatformKind::Android, "https://example.invalid/store/apps/details?id="},
                   {engine::PlatformKind::Ios, "https://example.invalid/app/details?id="}}) {
        // A bare engine with a rater and no scene, so the pages are the component's own defaults
        // for each platform. The one frame lets the component start and hand its page to the
        // system.
        enginetest::TestEngine engine({}, "English", c.platform);
        engine->CreateObject("Rater").AddComponent<ads::Rater>();
        engine.Frames(1);
        // The page ends at "id=": the system is given the address without an app's identifier.
        EXPECT_EQ(engine.system.storeWebPage, c.page);
    }
    // The scene binds it as a scene value.
    apptest::EditorHarness editor(apptest::ExportCatalogue().folder.path);
    // Set before Start, because the rater hands the page over while the scene starts; the check
    // follows directly, with no further frame.
    editor.values.Set("Rater.DESKTOPstorePage", "https://store.invalid/web?id=");
    editor.Start();
    EXPECT_EQ(editor.engine.system.storeWebPage, "https://store.invalid/web?id=");
}

} // namespace
