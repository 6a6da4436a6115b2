// The device's back key over the whole editor, as a person meets it: whatever is on top closes first,
// one thing per press, nothing passes through to what lies behind, a running export keeps the key, and
// the app quits only from the bare editor.

#include "AppTestKit.h"

#include "engine/automation/ScriptRunner.h"
#include "engine/gui/InputField.h"
#include "engine/image/Texture.h"
#include "saveload/MenuController.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

// What a back press may close: the panels by their names, and the hex field's edit.
const char* const kPanels[] = {"menuPanel", "saveLoadWindow", "UnlockPanel", "ExportSheet",
                               "exporter",  "GalleryList",    "ShareSheet",  "AlertDialog"};
const std::string kHexEdit = "hex edit";
const std::string kQuit = "quit";

// The shipped editor with a gallery folder of its own that holds one picture.
class BackApp {
public:
    apptest::AppRun app{[](launch::LaunchOptions& options) {
        options.galleryFolder = options.dataFolder.parent_path() / "gallery";
        std::filesystem::create_directories(options.galleryFolder);
        enginetest::WriteFileAtomically(options.galleryFolder / "holiday.png", engine::Texture(8, 6).EncodeToPNG());
    }};

    void Run(const std::string& lines) {
        std::istringstream script(lines);
        std::ostringstream errors;
        ASSERT_EQ(app.Script().Run(script, "test", errors), 0) << errors.str();
    }
    std::set<std::string> Shown() {
        std::set<std::string> shown;
        for (const char* name : kPanels)
            if (app.Find(name))
                shown.insert(name);
        if (engine::GameObject* hex = app.Find("HexField"); hex && hex->GetComponent<engine::InputField>()->IsFocused())
            shown.insert(kHexEdit);
        return shown;
    }
    // Runs frames until `name` shows and no export runs any more, for at most a minute of app time.
    void WaitFor(const std::string& name) {
        for (int frame = 0; frame < 3600 && !(app.Find(name) && !app.Find("exporter")); ++frame)
            app.Script().Frames(1);
        ASSERT_TRUE(app.Find(name)) << name;
    }
    void PressBack() {
        engine::InputEvent back = engine::InputEvent::Of(engine::InputEvent::Type::KeyDown);
        back.key = engine::Key::Escape;
        app.Engine().Inject(back);
        app.Script().Frames(1);
    }
};

std::string Closed(const std::set<std::string>& before, const std::set<std::string>& after) {
    std::string closed;
    for (const std::string& name : before)
        if (!after.contains(name))
            closed += (closed.empty() ? "" : " and ") + name;
    return closed;
}

} // namespace

TEST(BackKey, ClosesWhatIsOnTopOnePressAtATimeAndQuitsOnlyFromTheBareEditor) {
    const std::string openMenu = "tap-object menuButton\nwait 0.3\n";
    struct Case {
        const char* what;
        std::string setUp;
        const char* waitFor; // shown once the set-up's work is done, or null
        // What each press closes, top first: a panel, the hex edit, "" for nothing, or "quit".
        std::vector<std::string> closes;
    };
    const Case cases[] = {
        {"the bare editor", "", nullptr, {kQuit}},
        {"the menu", openMenu, nullptr, {"menuPanel", kQuit}},
        {"the slot window over the menu",
         openMenu + "tap-object savebutton\nwait 0.3\n",
         nullptr,
         {"saveLoadWindow", "menuPanel", kQuit}},
        {"the unlock panel of a locked part", "tap-object Icon 14\nwait 0.3\n", nullptr, {"UnlockPanel", kQuit}},
        // The overlay keeps the key for the whole export: the menu behind it stays, the app runs on.
        {"the export sheet over the menu",
         openMenu + "tap-object ExportAvatar\nwait 0.3\n",
         nullptr,
         {"ExportSheet", "menuPanel", kQuit}},
        {"a running export",
         openMenu + "tap-object ExportAvatar\ntap-object StartExport\nwait 0.3\n",
         nullptr,
         {"", ""}},
        {"the alert of a saved avatar",
         openMenu + "tap-object ExportAvatar\ntap-object StartExport\n",
         "AlertDialog",
         {"AlertDialog", "menuPanel", kQuit}},
        {"the share sheet", openMenu + "tap-object ShareAvatar\n", "ShareSheet", {"ShareSheet", "menuPanel", kQuit}},
        {"the gallery's picture list", "tap-object Icon 5\nwait 0.3\n", nullptr, {"GalleryList", kQuit}},
        {"the hex field being edited",
         "tap-object \"Icon head\" 1\nwait 0.3\ntap-object HexField\nwait 0.1\n",
         nullptr,
         {kHexEdit, kQuit}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BackApp s;
        s.app.Script().Frames(2);
        s.Run(c.setUp);
        if (c.waitFor)
            s.WaitFor(c.waitFor);
        for (size_t press = 0; press < c.closes.size(); ++press) {
            std::set<std::string> before = s.Shown();
            s.PressBack();
            bool quits = c.closes[press] == kQuit;
            EXPECT_EQ(Closed(before, s.Shown()), quits ? "" : c.closes[press]) << "press " << press;
            EXPECT_EQ(s.app.Engine().App().QuitRequested(), quits) << "press " << press;
        }
    }
}

TEST(BackKey, ClosingTheGalleryListAnswersThePickAndEndingTheHexEditKeepsWhatWasTyped) {
    BackApp s;
    s.app.Script().Frames(2);
    s.Run("tap-object Icon 5\nwait 0.3\nkey escape\nframes 2\n");
    EXPECT_TRUE(s.app.Logged("Select image from gallery failed with error. Error: The user closed the gallery "
                             "without choosing a picture."));

    s.Run("tap-object \"Icon head\" 1\nwait 0.3\ntap-object HexField\ntype \"#5C3821\"\nframes 1\nkey escape\n"
          "frames 1\n");
    auto& field = *s.app.Find("HexField")->GetComponent<engine::InputField>();
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(field.Text(), "#5C3821");
    EXPECT_FALSE(s.app.Engine().App().QuitRequested());
}
