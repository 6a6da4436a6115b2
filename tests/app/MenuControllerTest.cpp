// The save-and-load menu in the running app: the slots and their labels and dates, saving into and loading
// from a slot, extra slots, the back key, presses on and beside the panels and the age rule.

#include "AppTestKit.h"
#include "DecemberAfternoon.h"

#include "engine/automation/ScriptRunner.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/io/FileIO.h"
#include "model/Layers.h"
#include "saveload/MenuController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <sstream>

namespace {

// Each test gets its own run of the app. The helpers look the components up on each call and keep
// no references, so they can still be used after a restart has rebuilt the scene.
class Menu : public ::testing::Test {
protected:
    apptest::AppRun app;

    // One frame lets the scene's components start before a test touches them.
    void SetUp() override { app.Script().Frames(1); }
    saveload::MenuController& Controller() { return *app.Find("Canvas")->GetComponent<saveload::MenuController>(); }
    model::Layers& Hub() { return *app.Find("Layers")->GetComponent<model::Layers>(); }
    engine::GameObject& Slots() { return *Controller().saveLoadSlots; }
    // Slots are numbered from 1 as in their names, children from 0: slot3 is Child(2).
    engine::Button& SlotButton(size_t n) { return *Slots().Child(n - 1).GetComponent<engine::Button>(); }
    std::string SlotText(size_t n) { return Slots().Child(n - 1).GetComponentInChildren<engine::Label>(true)->Text(); }
    // Feeds script lines to the runner and fails with its error text. A failed ASSERT_EQ returns
    // from this helper only; the calling test goes on with its next line.
    void Run(const std::string& lines) {
        std::istringstream script(lines);
        std::ostringstream errors;
        ASSERT_EQ(app.Script().Run(script, "test", errors), 0) << errors.str();
    }
    // Puts one key press straight into the engine and runs a single frame, so the state after each
    // press can be examined by itself.
    void PressBack() {
        engine::InputEvent back = engine::InputEvent::Of(engine::InputEvent::Type::KeyDown);
        back.key = engine::Key::Escape;
        app.Engine().Inject(back);
        app.Script().Frames(1);
    }
    // Expects the menu to be closed: menuButton toggles the panel, so with an open menu the first
    // tap would close it and the second would find no button.
    void Open(const char* button) {
        Run("tap-object menuButton\nwait 0.2\ntap-object " + std::string(button) + "\nwait 0.2\n");
    }
};

} // namespace

TEST_F(Menu, FirstStartHasTenEmptySlotsThatOnlySaveModeCanPress) {
    Open("loadbutton");
    ASSERT_EQ(Slots().ChildCount(), 10u);
    for (size_t n = 1; n <= 10; ++n) {
        EXPECT_EQ(SlotText(n), "Empty slot");
        EXPECT_FALSE(SlotButton(n).Interactable()) << n;
    }
    // Back closes the window and leaves the menu open.
    Run("key escape\nwait 0.2\ntap-object savebutton\nwait 0.2\n");
    for (size_t n = 1; n <= 10; ++n)
        EXPECT_TRUE(SlotButton(n).Interactable()) << n;
}

TEST_F(Menu, ASlotSavedAndLoadedAfterAChangeRestoresTheAvatarAndShowsItsPreviewNextTime) {
    // Green is the state to be saved. The red hair and the other clothes set after saving are
    // there to be undone by the load.
    Hub().changeColor("hair", {0.2f, 0.6f, 0.2f, 1});
    Open("savebutton");
    Run("tap-object slot3\nwait 0.2\n");
    // Saving closes both the window and the menu. They are only hidden, not destroyed, yet Find
    // returns null for them; tests that need the hidden object go through the controller's fields.
    EXPECT_FALSE(app.Find("saveLoadWindow"));
    EXPECT_FALSE(app.Find("menuPanel"));
    ASSERT_TRUE(std::filesystem::exists(app.DataFolder() / "slot3.avatarPreview"));

    Hub().changeColor("hair", {1, 0, 0, 1});
    Hub().layersDictionary.Find("clothes")->SetPart(6);
    Open("loadbutton");
    auto preview = SlotButton(3).Object().GetComponent<engine::Image>()->GetSprite();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->GetTexture()->Name(), "slot3");
    EXPECT_EQ(preview->GetTexture()->Width(), 216);
    // The picture takes the place of the text, so a slot with a preview has an empty label.
    EXPECT_EQ(SlotText(3), "");
    EXPECT_TRUE(SlotButton(3).Interactable());
    Run("tap-object slot3\nwait 0.2\n");
    EXPECT_EQ(Hub().layersDictionary.Find("hair")->GetColor("hair"), engine::Color(0.2f, 0.6f, 0.2f, 1));
    // The clothes were not touched before saving, so part 0 is what the slot holds and part 6 must
    // be gone.
    EXPECT_EQ(Hub().layersDictionary.Find("clothes")->GetCurrentParts(), std::vector<int>{0});
}

TEST_F(Menu, ASaveWithoutPreviewShowsItsDateAndTimeOnTwoLines) {
    // Writes the save without its preview file. An empty JSON object is enough for the slot to
    // count as saved, since only the file's presence and date matter here.
    enginetest::WriteFileAtomically(app.DataFolder() / "slot2.avatar", std::string("{}"));
    Open("loadbutton");
    std::string text = SlotText(2);
    auto lineFeed = text.find('\n');
    // Exactly one line feed is expected: the date stands before it and the time after it.
    ASSERT_NE(lineFeed, std::string::npos) << text;
    EXPECT_EQ(text.find('\n', lineFeed + 1), std::string::npos);
    // English in the United States by default: "M/d/yyyy" and "h:mm:ss AM".
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_TRUE(text.ends_with("AM") || text.ends_with("PM")) << text;
    EXPECT_TRUE(SlotButton(2).Interactable());
}

TEST_F(Menu, ARewardAddsTwoSlotsThatStayOnLaterStarts) {
    // The ten slots of a first start become twelve at once, in the running window, without a
    // restart.
    Controller().UnlockMoreSlots();
    ASSERT_EQ(Slots().ChildCount(), 12u);
    // Opens the window in save mode directly, without the menu. The frame that follows lets the
    // new slots take their places before the tap on slot12.
    Controller().SaveSlots();
    Run("frames 1\ntap-object slot12\nwait 0.2\n");
    EXPECT_TRUE(std::filesystem::exists(app.DataFolder() / "slot12.avatar"));
    app.Restart();
    app.Script().Frames(1);
    EXPECT_EQ(Controller().slotsCount, 12);
    EXPECT_EQ(Slots().ChildCount(), 12u);
    // Load mode tells the two new slots apart: slot11 is empty, and slot12 can be pressed only
    // because its save was found again after the restart.
    Controller().LoadSlots();
    EXPECT_EQ(SlotText(11), "Empty slot");
    EXPECT_TRUE(SlotButton(12).Interactable());
}

TEST_F(Menu, TheBackKeyClosesTheGameThePanelThenTheWindowThenTheMenuThenQuits) {
    // The mini-game draws over the rest of the editor, as its builder will put it.
    engine::GameObject& miniGame = app.Engine().CreateObject("miniGame", app.Find("Canvas"));
    // The controller knows the game only through this field, and a new object starts active, so
    // the game counts as open from here on.
    Controller().miniGame = &miniGame;
    Open("savebutton");
    engine::GameObject& unlockPanel = *Controller().unlockPanel;
    unlockPanel.SetActive(true);

    // What should be active after one press of the back key, and whether the app has been asked to
    // quit.
    struct Step {
        bool miniGame, unlockPanel, window, menu, quit;
    };
    // Each of the first four presses closes one thing, from the front to the back. After the
    // fourth nothing is left open but the app has not been asked to quit; that takes the fifth.
    const Step after[] = {{false, true, true, true, false},
                          {false, false, true, true, false},
                          {false, false, false, true, false},
                          {false, false, false, false, false},
                          {false, false, false, false, true}};
    for (size_t i = 0; i < std::size(after); ++i) {
        PressBack();
        EXPECT_EQ(miniGame.ActiveSelf(), after[i].miniGame) << "press " << i;
        EXPECT_EQ(unlockPanel.ActiveSelf(), after[i].unlockPanel) << "press " << i;
        EXPECT_EQ(Controller().saveLoadWindow->ActiveSelf(), after[i].window) << "press " << i;
        EXPECT_EQ(Controller().buttons->ActiveSelf(), after[i].menu) << "press " << i;
        EXPECT_EQ(app.Engine().App().QuitRequested(), after[i].quit) << "press " << i;
    }
}

TEST_F(Menu, TheBackKeyDoesNothingWhileTheExportOverlayShows) {
    engine::GameObject& exporter = app.Engine().CreateObject("exporter");
    // The new object is active, which is what makes the overlay count as showing.
    Controller().exporter = &exporter;
    Open("savebutton");
    // Three presses would otherwise close the window, close the menu and quit, so the three checks
    // below cover each of those steps.
    for (int press = 0; press < 3; ++press) {
        PressBack();
    }
    EXPECT_TRUE(Controller().saveLoadWindow->ActiveSelf());
    EXPECT_TRUE(Controller().buttons->ActiveSelf());
    EXPECT_FALSE(app.Engine().App().QuitRequested());
}

TEST_F(Menu, TheMoreButtonShowsOnlyAbove13) {
    engine::GameObject& more = app.Engine().CreateObject("moreButton");
    Controller().moreButton = &more;
    // The order matters: 14 switches the button on and 13 must then switch it off again, which
    // shows that the limit itself does not count and that the rule works in both directions.
    for (auto [age, shown] : {std::pair{12, false}, {14, true}, {13, false}}) {
        Controller().UpdateAge(age);
        EXPECT_EQ(Controller().userAge, age);
        EXPECT_EQ(more.ActiveSelf(), shown) << age;
    }
}

TEST_F(Menu, TheMenuButtonOpensAndClosesThePanelAndClosingHidesTheWindow) {
    Run("tap-object menuButton\nwait 0.2\n");
    EXPECT_TRUE(app.Find("menuPanel"));
    // No press is pending: the panel opened at once, with no interstitial to wait for.
    EXPECT_FALSE(Controller().hasMenuClick);
    // Opens the window over the menu, so that closing the menu has a window to take along.
    Controller().SaveSlots();
    Controller().ClickMenuButton();
    EXPECT_FALSE(app.Find("menuPanel"));
    EXPECT_FALSE(app.Find("saveLoadWindow"));
}

TEST_F(Menu, APressOnThePanelBesideItsButtonsKeepsItOpenAndAPressBesideThePanelClosesIt) {
    // Taps a point on the screen and not a named object, since these presses are meant to land
    // beside the buttons.
    auto tap = [this](engine::Vec2 at) {
        app.Script().Tap(at);
        app.Script().Wait(0.2);
    };
    Open("savebutton");
    engine::Rect panel = app.Find("slotsPanel")->Transform().ScreenRect();
    engine::Rect lastSlot = Slots().Child(Slots().ChildCount() - 1).Transform().ScreenRect();
    // A point 50 pixels above the panel's lower edge. The assertion makes sure that it lies below
    // the last slot, as a press on a slot would save and close the window for another reason.
    engine::Vec2 belowTheSlots{panel.Center().x, panel.y + panel.height - 50};
    ASSERT_GT(belowTheSlots.y, lastSlot.y + lastSlot.height);
    tap(belowTheSlots);
    EXPECT_TRUE(app.Find("saveLoadWindow"));
    // Halfway between the screen's left edge and the panel. This press closes the window alone;
    // the menu behind it stays open for the second half of the test.
    tap({panel.x / 2, panel.Center().y});
    EXPECT_FALSE(app.Find("saveLoadWindow"));

    engine::Rect column = app.Find("buttons")->Transform().ScreenRect();
    tap({column.x + 10, column.Center().y}); // the column's padding, left of its rows
    EXPECT_TRUE(app.Find("menuPanel"));
    tap({column.x / 2, column.Center().y});
    EXPECT_FALSE(app.Find("menuPanel"));
}

// In the development environment on Windows the window always has 20 slots, whatever is stored.
TEST(MenuSlots, TheWindowsDevelopmentEnvironmentAlwaysHasTwentySlots) {
    // The second round is the control: with the same stored count of 14 but outside the
    // development environment, the stored count is used.
    for (bool windowsDevelopment : {true, false}) {
        enginetest::TestEngine fakes;
        engine::EngineOptions options;
        options.facts.dataFolder = fakes.data.path;
        options.facts.developmentEnvironment = windowsDevelopment;
        options.facts.windowsHost = true;
        engine::Engine engine(options, fakes.Backends());
        engine.Log().SetEcho(false);
        // Stored before the controller starts, because the count is read at its start.
        engine.GetSettings().SetInt("SlotsCount", 14);
        engine::GameObject& root = engine.CreateObject("root");
        // Keeps the component asleep while its fields are filled in. On an active root it could
        // start before slotPrefab and saveLoadSlots are set; SetActive(true) further down starts
        // it when both are there.
        root.SetActive(false);
        engine::GameObject& prefab = engine.CreateObject("slotPrefab", &root);
        auto& prefabButton = prefab.AddComponent<engine::Button>();
        engine::GameObject& slots = engine.CreateObject("saveLoadSlots", &root);
        auto& menu = root.AddComponent<saveload::MenuController>();
        menu.slotPrefab = &prefabButton;
        menu.saveLoadSlots = &slots;
        root.SetActive(true);
        // The slots are there as soon as the root becomes active, without a frame in between.
        EXPECT_EQ(slots.ChildCount(), windowsDevelopment ? 20u : 14u);
        EXPECT_EQ(slots.Child(0).Name(), "slot1");
    }
}

// The date of a save comes from the device's clock that the engine was given: the file's write time in the
// device's time zone.
TEST(MenuSlots, ASaveWithoutPreviewIsDatedInTheDevicesTimeZone) {
    enginetest::FakeLocalClock clock;
    // The clock answers with this fixed local time whatever instant it is asked about, and it
    // notes that instant in asked. The text and the instant can so be checked separately.
    clock.local = apptest::ADecemberAfternoon();
    enginetest::TestEngine fakes;
    engine::EngineOptions options;
    options.facts.dataFolder = fakes.data.path;
    // The backends are listed one by one so that the clock made above goes in among them.
    engine::Engine engine(options,
                          {fakes.display, fakes.text, fakes.system, fakes.files, clock, fakes.network, fakes.web});
    engine.Log().SetEcho(false);
    enginetest::WriteFileAtomically(fakes.data.path / "slot1.avatar", std::string("{}"));
    const auto written = std::filesystem::last_write_time(fakes.data.path / "slot1.avatar");
    engine::GameObject& root = engine.CreateObject("root");
    root.SetActive(false);
    engine::GameObject& prefab = engine.CreateObject("slotPrefab", &root);
    auto& prefabButton = prefab.AddComponent<engine::Button>();
    // The slots are copies of the prefab, so it needs a label for the date to appear in.
    engine.CreateObject("Text", &prefab).AddComponent<engine::Label>();
    engine::GameObject& slots = engine.CreateObject("saveLoadSlots", &root);
    auto& menu = root.AddComponent<saveload::MenuController>();
    menu.slotPrefab = &prefabButton;
    menu.saveLoadSlots = &slots;
    menu.slotsCount = 1;
    root.SetActive(true);
    menu.LoadSlots();
    // Comes from the fake clock's answer, so the result does not depend on the time zone of the
    // machine that runs the test.
    EXPECT_EQ(slots.Child(0).GetComponentInChildren<engine::Label>(true)->Text(), "12/3/2026\n3:04:05 PM");
    // Files keep their time on a clock of their own, so the write time is converted to system time
    // before it is compared, in the units of time_t.
    EXPECT_EQ(clock.asked, std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written)));
}

// One bad preview used to throw out of the window's filling: every slot stayed blank and the empty ones
// pressable, and a press on one cleared the avatar. Each slot now fills on its own: a preview that
// cannot be shown leaves its slot saved, with its date instead of a picture.
TEST_F(Menu, APreviewThatCannotBeShownLeavesItsSlotSavedAndTheOthersFillAsEver) {
    const std::filesystem::path data = app.DataFolder();
    // Makes one real save with its preview. It serves as the source for the file cut in half and
    // as the good slot among the bad ones.
    Hub().SaveAvatar("slot4");
    // The preview is not written at once; it has to exist before the next line, which dereferences
    // the bytes it reads.
    app.Script().Frames(4);
    const std::vector<uint8_t> good = *engine::ReadFileBytes(data / "slot4.avatarPreview");
    auto writePreview = [&](int slot, std::span<const uint8_t> bytes) {
        enginetest::WriteFileAtomically(data / ("slot" + std::to_string(slot) + ".avatarPreview"), bytes);
    };
    for (int slot : {1, 2, 3, 5})
        enginetest::WriteFileAtomically(data / ("slot" + std::to_string(slot) + ".avatar"), std::string("{}"));
    writePreview(1, std::span(good).first(good.size() / 2));             // cut short
    writePreview(2, std::vector<uint8_t>{'n', 'o', ' ', 'p', 'n', 'g'}); // no picture
    // A path that exists but cannot be read as a file, which is a different failure from bad
    // contents.
    std::filesystem::create_directories(data / "slot3.avatarPreview");   // a folder
    writePreview(5, engine::Texture(9000, 10).EncodeToPNG());            // over the decode limit

    Open("loadbutton");
    for (int slot : {1, 2, 3, 5}) {
        // A line feed in the text marks the date and time, the same form that a save without any
        // preview gets.
        EXPECT_NE(SlotText(slot).find('\n'), std::string::npos) << "slot " << slot << ": " << SlotText(slot);
        EXPECT_TRUE(SlotButton(slot).Interactable()) << slot;
        // One log line per bad preview, naming its slot, shows that each failure was handled by
        // itself and did not end the filling.
        EXPECT_THAT(app.LogLines(), testing::Contains(testing::StartsWith("The preview of slot" + std::to_string(slot) +
                                                                          " cannot be shown: ")))
            << slot;
    }
    EXPECT_EQ(SlotText(4), "");
    EXPECT_EQ(SlotButton(4).Object().GetComponent<engine::Image>()->GetSprite()->GetTexture()->Name(), "slot4");
    for (int slot = 6; slot <= 10; ++slot) {
        EXPECT_EQ(SlotText(slot), "Empty slot");
        EXPECT_FALSE(SlotButton(slot).Interactable()) << slot;
    }

    // A press on an empty slot loads nothing and clears nothing.
    Hub().layersDictionary.Find("clothes")->SetPart(5);
    Run("tap-object slot7\nwait 0.2\n");
    EXPECT_EQ(Hub().layersDictionary.Find("clothes")->GetCurrentParts(), std::vector<int>{5});
    // A load closes the window, so its staying open is a further sign that the press did nothing.
    EXPECT_TRUE(app.Find("saveLoadWindow"));
}

// A stored count that the window cannot show is read as the nearest one it can: a huge one exhausted the
// memory at start, a negative one hid every saved slot.
TEST(MenuSlots, AStoredCountOutOfRangeIsReadAsTheNearestTheWindowShows) {
    struct Case {
        const char* stored;
        size_t shown;
    };
    // The window shows from 10 to 300 slots. 301 is the first value cut at the top, while 300 and
    // 12 pass unchanged; 0 and -5 are both raised to 10.
    for (const Case& c : {Case{"2000000000", 300}, Case{"100000", 300}, Case{"301", 300}, Case{"300", 300},
                          Case{"12", 12}, Case{"0", 10}, Case{"-5", 10}}) {
        // The callback runs before the app starts, so the settings file is in place when the count
        // is first read.
        apptest::AppRun app([&](launch::LaunchOptions& options) {
            enginetest::WriteFileAtomically(options.dataFolder / "settings.json",
                                            "{\"SlotsCount\": " + std::string(c.stored) + "}");
        });
        app.Script().Frames(1);
        auto& controller = *app.Find("Canvas")->GetComponent<saveload::MenuController>();
        EXPECT_EQ(controller.saveLoadSlots->ChildCount(), c.shown) << c.stored;
        // The message is expected only when the value was changed: for "12" the shown count reads
        // the same and nothing must be logged, for "301" it reads 300 and the line must be there.
        EXPECT_EQ(app.Logged("The stored slot count " + std::string(c.stored) + " is out of range: the window shows " +
                             std::to_string(c.shown) + " slots"),
                  std::to_string(c.shown) != c.stored)
            << c.stored;
    }
}

TEST_F(Menu, ARewardAddsNoSlotBeyondWhatTheWindowHolds) {
    // Starts two below the limit, so the first reward, 298 + 2, lands exactly on 300 and the
    // second has no room left.
    Controller().slotsCount = saveload::MenuController::maxSlotsCount - 2;
    Controller().UnlockMoreSlots();
    EXPECT_EQ(Controller().slotsCount, saveload::MenuController::maxSlotsCount);
    // Taken after the first reward, so that the comparison below shows whether the refused one
    // still added slots to the window.
    size_t slots = Slots().ChildCount();
    Controller().UnlockMoreSlots();
    EXPECT_EQ(Controller().slotsCount, saveload::MenuController::maxSlotsCount);
    EXPECT_EQ(Slots().ChildCount(), slots);
    EXPECT_TRUE(app.Logged("The window holds no more than 300 slots"));
}

// As Android: opening the menu when an interstitial has loaded shows it, hides the banner and opens the
// panel 0.1 s later, and a second press meanwhile starts nothing; without one loaded the panel opens at
// once; closing the menu shows the banner again.
TEST(MenuAdvertising, ALoadedInterstitialOpensThePanelATenthOfASecondLaterAndASecondPressWaits) {
    // The platform has to be set before the app starts, as the advertising of this test belongs to
    // Android.
    apptest::AppRun app([](launch::LaunchOptions& options) { options.platform = engine::PlatformKind::Android; });
    auto& controller = *app.Find("Canvas")->GetComponent<saveload::MenuController>();
    // Counts the log lines of shown interstitials afresh on each call, so it gives the total since
    // the app started.
    auto shown = [&app] {
        auto lines = app.LogLines();
        return std::count(lines.begin(), lines.end(), "ad shown interstitial");
    };
    app.Script().Wait(6); // the interstitial asked for at the start has loaded, and the SDK banner shows
    ASSERT_NE(app.Find("TestBanner"), nullptr);

    app.Script().TapObject("menuButton");
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(app.Find("TestBanner"), nullptr) << "the banner hides";
    // Stays set while the panel waits for its tenth of a second. This is what makes the second
    // press below do nothing.
    EXPECT_TRUE(controller.hasMenuClick);
    controller.ClickMenuButton(); // the ad takes every tap: the second press as the button would make it
    app.Script().Frames(5);
    EXPECT_EQ(app.Find("menuPanel"), nullptr) << "not before 0.1 s";
    // The five frames and this wait lie on either side of the 0.1 s: closed after the first, open
    // after the second.
    app.Script().Wait(0.05);
    EXPECT_NE(app.Find("menuPanel"), nullptr);
    EXPECT_FALSE(controller.hasMenuClick);
    // If the second press had been put off and not dropped, its toggle would have closed the panel
    // within this half second.
    app.Script().Wait(0.5);
    EXPECT_NE(app.Find("menuPanel"), nullptr) << "the second press did not close it again";
    EXPECT_EQ(shown(), 1);

    // The ad has to be closed first, since it takes the taps meant for the menu button. The tap
    // then closes the open panel and so brings the banner back.
    std::istringstream lines("ads close\ntap-object menuButton\nframes 1\n");
    std::ostringstream errors;
    ASSERT_EQ(app.Script().Run(lines, "test", errors), 0) << errors.str();
    EXPECT_EQ(app.Find("menuPanel"), nullptr);
    EXPECT_NE(app.Find("TestBanner"), nullptr) << "back with the menu closed";
    app.Script().TapObject("menuButton");
    EXPECT_NE(app.Find("menuPanel"), nullptr) << "the next interstitial is still loading: the panel opens at once";
    EXPECT_FALSE(controller.hasMenuClick);
    EXPECT_EQ(shown(), 1);
}
