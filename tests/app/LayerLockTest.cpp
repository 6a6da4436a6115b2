// Lock-and-reroll in the running app: a locked layer keeps its parts and colours through the random
// avatar while the others roll as they would without locks, the locks last from one start to the next
// and mark their tabs, a long press on the random button rolls the current layer alone, and undo walks
// back through random avatars rolled around a lock.

#include "EditingFixture.h"

#include "engine/image/Texture.h"
#include "engine/io/FileIO.h"
#include "model/AvatarCapture.h"
#include "scene/LayerLockToggle.h"
#include "ui/TabIcon.h"
#include "ui/TabViewController.h"
#include "ui/Utils.h"

#include <functional>
#include <sstream>

namespace {

class LockApp : public apptest::EditingApp {
protected:
    enginetest::TemporaryFolder pictures;

    void Random() { Run("tap-object menuButton\nwait 0.3\ntap-object randombutton\nwait 0.3\n"); }
    // Clearing leaves the menu open: the back key closes it.
    void Clear() { Run("tap-object menuButton\nwait 0.3\ntap-object clearbutton\nwait 0.3\nkey escape\nframes 1\n"); }
    scene::LayerLockToggle& Toggle() { return *app.Find("LockLayer")->GetComponent<scene::LayerLockToggle>(); }
    // Locks (or frees) the layer of the tab, pressing the lock as a person would.
    void PressLock(const std::string& tab) {
        OpenTab(tab);
        app.Script().TapObject("LockLayer");
    }
    std::string ShownOf(const std::string& title) { return apptest::ShownOf(LayerNamed(title)); }
    bool TabMarked(const std::string& title) {
        for (const auto& tab : Hub().tabViewController->tabs)
            if (tab->title == title)
                return tab->tabIcon->Lock->ActiveSelf();
        return false;
    }
};

TEST_F(LockApp, ALockedLayerKeepsWhatItShowsThroughRandomAvatars) {
    struct Case {
        const char* name;
        const char* locked;
        std::function<void()> shape; // what the layer shows before it is locked
    };
    const Case cases[] = {
        {"a coloured layer", "hair",
         [this] {
             Random();
             OpenTab("hair");
             TapCell(2);
         }},
        {"an empty layer that may be empty", "earrings", [this] { Clear(); }},
        {"a layer of several parts", "earrings",
         [this] {
             Clear();
             OpenTab("earrings");
             TapCell(0);
             TapCell(2);
         }},
        {"the background's gallery picture", "background",
         [this] {
             engine::Texture picture(8, 8);
             enginetest::WriteFileAtomically(pictures.path / "sea.png", picture.EncodeToPNG());
             Run("gallery-pick " + (pictures.path / "sea.png").string());
             OpenTab("background");
             TapCell(0);
             app.Script().Frames(3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.shape();
        PressLock(c.locked);
        const std::string kept = ShownOf(c.locked);
        const bool visible = LayerNamed(c.locked).isVisible();
        std::vector<std::string> others;
        for (int roll = 0; roll < 3; ++roll) {
            Random();
            EXPECT_EQ(ShownOf(c.locked), kept) << "roll " << roll;
            EXPECT_EQ(LayerNamed(c.locked).isVisible(), visible) << "so that it saves as it did";
            std::string rest;
            for (const char* title : {"background", "hair", "earrings"})
                if (title != std::string(c.locked))
                    rest += ShownOf(title);
            others.push_back(rest);
        }
        EXPECT_NE(others.front(), others.back()) << "the layers not locked roll";
        PressLock(c.locked);
    }
}

TEST_F(LockApp, TheOtherLayersRollAsTheyWouldWithoutLocks) {
    apptest::AppRun unlocked{
        [](launch::LaunchOptions& options) { options.assetsFolder = apptest::EditingCatalogue().folder.path; }};
    unlocked.Script().Frames(2);
    PressLock("hair");
    Random();
    std::istringstream lines("tap-object menuButton\nwait 0.3\ntap-object randombutton\nwait 0.3\n");
    std::ostringstream errors;
    ASSERT_EQ(unlocked.Script().Run(lines, "unlocked", errors), 0) << errors.str();
    auto& other = *unlocked.Find("Layers")->GetComponent<model::Layers>();
    for (const char* title : {"background", "earrings"})
        EXPECT_EQ(LayerNamed(title).GetCurrentParts(), other.layersDictionary.Find(title)->GetCurrentParts()) << title;
    EXPECT_EQ(LayerNamed("earrings").GetColor("earrings"),
              other.layersDictionary.Find("earrings")->GetColor("earrings"));
}

TEST_F(LockApp, TheLocksLastFromOneStartToTheNextAndMarkTheirTabs) {
    PressLock("hair");
    EXPECT_TRUE(Toggle().CurrentLocked());
    EXPECT_TRUE(TabMarked("hair"));
    EXPECT_FALSE(TabMarked("earrings"));
    OpenTab("earrings");
    EXPECT_FALSE(Toggle().CurrentLocked()) << "the toggle follows the current tab";
    app.Restart();
    app.Script().Frames(2);
    EXPECT_EQ(app.Engine().GetSettings().GetInt("rerollLock-hair"), 1);
    EXPECT_TRUE(TabMarked("hair"));
    const std::string kept = ShownOf("hair");
    Random();
    EXPECT_EQ(ShownOf("hair"), kept);
    PressLock("hair");
    EXPECT_FALSE(TabMarked("hair"));
    app.Restart();
    app.Script().Frames(2);
    EXPECT_FALSE(app.Engine().GetSettings().HasKey("rerollLock-hair"));
}

TEST_F(LockApp, ALongPressOnRandomRollsTheCurrentLayerAlone) {
    Random();
    OpenTab("hair");
    const std::string hair = ShownOf("hair");
    const std::vector<int> hat = LayerNamed("hat").GetCurrentParts();
    std::vector<std::string> others;
    for (const char* title : {"background", "earrings"})
        others.push_back(ShownOf(title));
    Run("tap-object menuButton\nwait 0.3\nhold-object randombutton 0.8\nwait 0.3\n");
    EXPECT_NE(ShownOf("hair"), hair);
    std::vector<std::string> after;
    for (const char* title : {"background", "earrings"})
        after.push_back(ShownOf(title));
    EXPECT_EQ(after, others);
    // The hat shares the hair's colour tag: it takes the hair's new colour and keeps its part.
    EXPECT_EQ(LayerNamed("hat").GetCurrentParts(), hat);
    EXPECT_FALSE(app.Find("menuPanel")) << "the menu closes as after a random avatar";
}

// The shipped catalogue on a phone, as a person sees it: a random avatar, the hair locked, two more
// random avatars, two undos, and the screen shows the first random avatar again. Only the redo button
// differs, since it can now be pressed; the banner strip below rotates on its own clock.
TEST(LockAndUndo, TwoUndosAfterRandomAvatarsAroundALockShowTheFirstAgain) {
    apptest::AppRun app;
    const std::filesystem::path folder = app.DataFolder().parent_path();
    std::istringstream lines("wait 1.5\n"
                             "tap-object menuButton\nwait 0.3\ntap-object randombutton\nwait 0.5\n"
                             "tap-object \"Icon hair\"\nwait 0.3\ntap-object LockLayer\nwait 0.5\n"
                             "screenshot " +
                             (folder / "first.png").string() +
                             "\n"
                             "tap-object menuButton\nwait 0.3\ntap-object randombutton\nwait 0.5\n"
                             "tap-object menuButton\nwait 0.3\ntap-object randombutton\nwait 0.5\n"
                             "screenshot " +
                             (folder / "third.png").string() +
                             "\n"
                             "tap-object undo\nwait 0.3\ntap-object undo\nwait 0.5\n"
                             "screenshot " +
                             (folder / "undone.png").string() + "\n");
    std::ostringstream errors;
    ASSERT_EQ(app.Script().Run(lines, "script", errors), 0) << errors.str();

    auto load = [&](const char* name) {
        engine::Texture picture(1, 1);
        picture.LoadImage(*engine::ReadFileBytes(folder / name));
        return picture;
    };
    const engine::Texture first = load("first.png"), third = load("third.png"), undone = load("undone.png");
    const engine::Rect redo = app.Find("redo")->Transform().ScreenRect();
    const int bannerTop = int(app.Find("BannerStrip")->Transform().ScreenRect().y);
    // The pixels above the banner strip and outside the redo button, as RGBA bytes.
    auto outsideRedo = [&](const engine::Texture& picture) {
        std::vector<uint8_t> bytes;
        std::span<const uint8_t> all = picture.Bytes();
        for (int y = 0; y < std::min(bannerTop, picture.Height()); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                if (!redo.Contains({x + 0.5f, y + 0.5f}))
                    bytes.insert(bytes.end(), all.begin() + (size_t(y) * picture.Width() + x) * 4,
                                 all.begin() + (size_t(y) * picture.Width() + x + 1) * 4);
        return bytes;
    };
    EXPECT_NE(outsideRedo(third), outsideRedo(first)) << "the random avatars differ";
    EXPECT_TRUE(outsideRedo(undone) == outsideRedo(first)) << "the first random avatar shows again";
}

} // namespace
