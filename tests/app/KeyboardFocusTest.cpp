// The editor from the keyboard: the arrows bring a focus ring to a part of the grid and Enter chooses it,
// the caption names what the ring is on, Tab and shift+Tab go round the tabs, the ring follows a panel
// that Enter opened and goes back to the editor when Escape closes it, and a tap sends the ring away.

#include "EditingFixture.h"

#include "engine/gui/AccessibilityLabel.h"
#include "engine/gui/Button.h"
#include "engine/gui/KeyboardFocus.h"
#include "engine/gui/Label.h"
#include "localization/Local.h"
#include "ui/TabViewController.h"

#include <sstream>

namespace {

// Presses the keys named, one a frame.
void Keys(apptest::AppRun& app, const std::string& keys) {
    std::istringstream words(keys);
    std::ostringstream lines;
    for (std::string key; words >> key;)
        lines << "key " << key << "\nframes 1\n";
    apptest::RunScript(app, lines.str());
}

engine::KeyboardFocus& Focus(apptest::AppRun& app) {
    return *app.Find("KeyboardFocus")->GetComponent<engine::KeyboardFocus>();
}

ui::TableCell* FocusedCell(apptest::AppRun& app) {
    engine::Button* button = Focus(app).Focused();
    return button ? button->Object().GetComponent<ui::TableCell>() : nullptr;
}

// Presses Down until the ring is on a cell of the grid.
void DownToTheGrid(apptest::AppRun& app) {
    for (int press = 0; press < 10 && !FocusedCell(app); ++press)
        Keys(app, "down");
    ASSERT_NE(FocusedCell(app), nullptr) << "the arrows reach the grid";
}

class KeyboardApp : public apptest::EditingApp {
protected:
    void Keys(const std::string& keys) { ::Keys(app, keys); }
    engine::KeyboardFocus& Focus() { return ::Focus(app); }
    ui::TableCell* FocusedCell() { return ::FocusedCell(app); }
    int CurrentTab() { return Hub().tabViewController->currentTab; }
};

TEST_F(KeyboardApp, TheArrowsReachAPartAndEnterChoosesIt) {
    OpenTab("hair");
    EXPECT_FALSE(Focus().Showing()) << "no ring before the first arrow";
    Keys("down");
    ASSERT_TRUE(Focus().Showing());
    DownToTheGrid(app);
    Keys("right");
    ui::TableCell* cell = FocusedCell();
    ASSERT_NE(cell, nullptr);
    const int part = cell->currentNumber;
    ASSERT_NE(LayerNamed("hair").GetCurrentParts(), std::vector<int>{part});
    Keys("return");
    EXPECT_EQ(LayerNamed("hair").GetCurrentParts(), std::vector<int>{part});
    EXPECT_TRUE(Focus().Showing()) << "the ring stays for the next key";
}

TEST_F(KeyboardApp, TabAndShiftTabGoRoundTheTabs) {
    const int count = static_cast<int>(Hub().tabViewController->tabs.size());
    ASSERT_GT(count, 2);
    EXPECT_EQ(CurrentTab(), 0);
    Keys("tab");
    EXPECT_EQ(CurrentTab(), 1);
    Keys("shift+tab shift+tab");
    EXPECT_EQ(CurrentTab(), count - 1) << "before the first, the last";
    Keys("tab");
    EXPECT_EQ(CurrentTab(), 0) << "after the last, the first";
}

TEST_F(KeyboardApp, TheRingFollowsAPanelAndATapSendsItAway) {
    Keys("down");
    ASSERT_TRUE(Focus().Showing());
    ASSERT_EQ(Focus().Focused()->Object().Name(), "menuButton") << "reading order starts at the top left";
    Keys("return");
    ASSERT_TRUE(Shown("menuPanel"));
    engine::Button* inMenu = Focus().Focused();
    ASSERT_NE(inMenu, nullptr);
    EXPECT_EQ(inMenu->Object().Name(), "randombutton") << "the ring moves into the menu";
    Keys("tab");
    EXPECT_EQ(CurrentTab(), 0) << "Tab leaves the tabs alone while a panel shows";
    Keys("escape");
    EXPECT_FALSE(Shown("menuPanel"));
    ASSERT_NE(Focus().Focused(), nullptr);
    EXPECT_EQ(Focus().Focused()->Object().Name(), "menuButton") << "back in the editor, at its first button";
    OpenTab("hair");
    EXPECT_FALSE(Focus().Showing());
}

TEST(KeyboardCaption, NamesWhatTheRingIsOn) {
    apptest::AppRun app;
    app.Script().Frames(2);
    app.Script().TapObject("Icon hair");
    Keys(app, "down");
    auto caption = [&app] { return app.Find("FocusLabel")->GetComponent<engine::Label>()->Text(); };
    EXPECT_EQ(caption(), localization::Local::getInstance(app.Engine()).getText(localization::Keys::menubutton));
    DownToTheGrid(app);
    EXPECT_EQ(caption(), "Hair, part " + std::to_string(FocusedCell(app)->currentNumber + 1));
}

// Every button a person can press has a name for the ring's caption, in the editor and in the panels
// over it, in a language read from the left and in one read from the right.
TEST(KeyboardCaption, EveryPressableButtonHasAName) {
    const std::pair<const char*, const char*> states[] = {
        {"the editor", ""},
        {"the menu", "tap-object menuButton\nwait 0.3\n"},
        {"the slot window", "tap-object menuButton\nwait 0.3\ntap-object savebutton\nwait 0.3\n"},
        {"the palette", "tap-object \"Icon hair\" 1\nwait 0.3\n"},
    };
    for (const char* language : {"English", "Arabic"})
        for (const auto& [what, open] : states) {
            SCOPED_TRACE(std::string(language) + ", " + what);
            apptest::AppRun app([language](launch::LaunchOptions& options) { options.language = language; });
            app.Script().Frames(2);
            apptest::RunScript(app, open);
            int named = 0;
            for (const auto& root : app.Engine().Scene().Roots())
                for (const engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
                    if (!button->IsActiveAndEnabled() || !button->Interactable())
                        continue;
                    EXPECT_FALSE(engine::AccessibilityLabel::Of(*button).empty()) << button->Object().Name();
                    ++named;
                }
            EXPECT_GT(named, 3);
        }
}

} // namespace
