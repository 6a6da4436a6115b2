// Undo and redo in the running app: every kind of edit is one step that the undo button takes back and
// the redo button brings again, a drag on the colour picker is one step, a new edit drops what could be
// redone, the buttons can be pressed only when there is a step to take, and the keyboard's shortcuts
// act on the bare editor only. The avatar is compared as the editor shows it.

#include "EditingFixture.h"

#include "engine/gui/Button.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture.h"
#include "engine/io/FileIO.h"
#include "history/UndoController.h"
#include "ui/ColorPicker.h"
#include "ui/PaletteTab.h"
#include "ui/Utils.h"

#include <functional>
#include <sstream>

namespace {

class UndoApp : public apptest::EditingApp {
protected:
    enginetest::TemporaryFolder pictures;

    void BeforeStart() override { ui::PaletteTab::init = true; }

    const history::UndoHistory& History() {
        return app.Find("UndoButtons")->GetComponent<history::UndoController>()->History();
    }
    bool Pressable(const std::string& name) { return app.Find(name)->GetComponent<engine::Button>()->Interactable(); }
    // Presses a button of the menu, then closes the menu where the button leaves it open (clearing does).
    void Menu(const std::string& button) {
        Run("tap-object menuButton\nwait 0.3\ntap-object " + button + "\nwait 0.3\n");
        if (app.Find("menuPanel"))
            Run("key escape\nframes 1\n");
    }
    void DragOnTheColourSquare() {
        engine::Rect square = Hub().colorPicker->svSquare->Transform().ScreenRect();
        app.Script().Drag({square.x + square.width * 0.2f, square.y + square.height * 0.8f},
                          {square.x + square.width * 0.9f, square.y + square.height * 0.3f}, 0.5);
    }
    void TapColourButtonOtherThan(engine::Color color) {
        for (size_t k = 0; engine::GameObject* button = app.Find("colorPrefab", k); ++k)
            if (!(button->GetComponent<engine::Image>()->GetColor() == color)) {
                app.Script().TapObject("colorPrefab", k);
                app.Script().Frames(1);
                return;
            }
        FAIL() << "no colour button of another colour";
    }
    void PickGalleryBackground() {
        engine::Texture picture(32, 32);
        picture.SetPixels(std::vector<engine::Color>(32 * 32, engine::Color(0.1f, 0.7f, 0.3f, 1)));
        enginetest::WriteFileAtomically(pictures.path / "garden.png", picture.EncodeToPNG());
        Run("gallery-pick " + (pictures.path / "garden.png").string());
        OpenTab("background");
        TapCell(0);
        app.Script().Frames(3);
    }
};

TEST_F(UndoApp, EveryKindOfEditIsOneStepThatUndoTakesBackAndRedoBringsAgain) {
    struct Edit {
        const char* name;
        std::function<void()> before; // what the editor shows first, edited as a person would
        std::function<void()> edit;
    };
    const Edit edits[] = {
        {"a part chosen", [this] { OpenTab("hair"); }, [this] { TapCell(2); }},
        {"a part removed",
         [this] {
             OpenTab("earrings");
             TapCell(1);
         },
         [this] { TapCell(1); }},
        {"a part added beside others",
         [this] {
             OpenTab("earrings");
             TapCell(2);
         },
         [this] { TapCell(0); }},
        {"a colour dragged on the picker", [this] { app.Script().TapObject("Icon hair", 1); },
         [this] { DragOnTheColourSquare(); }},
        {"the random avatar", [] {}, [this] { Menu("randombutton"); }},
        // The random avatar gave the layers colours of their own: the palette offers them all.
        {"a colour button", [this] { app.Script().TapObject("Icon hair", 1); },
         [this] { TapColourButtonOtherThan(LayerNamed("hair").GetColor("hair")); }},
        {"the random part of one layer, held on the random button", [this] { OpenTab("hair"); },
         [this] { Run("tap-object menuButton\nwait 0.3\nhold-object randombutton 0.8\nwait 0.3\n"); }},
        {"clearing", [this] { Menu("randombutton"); }, [this] { Menu("clearbutton"); }},
        {"resetting", [this] { Menu("randombutton"); }, [this] { Menu("restoredata"); }},
        // A layer whose colour tag no other layer shares: a reset layer's tag keeps another colour in
        // those layers, which no avatar value holds.
        {"resetting a layer",
         [this] {
             Menu("randombutton");
             OpenTab("earrings");
         },
         [this] { Menu("clearlayerbutton"); }},
        {"a gallery background", [] {}, [this] { PickGalleryBackground(); }},
        {"a loaded slot",
         [this] {
             Menu("randombutton");
             Run("tap-object menuButton\nwait 0.3\ntap-object savebutton\nwait 0.3\ntap-object slot1\nwait 0.5\n");
             Menu("randombutton");
         },
         [this] {
             Run("tap-object menuButton\nwait 0.3\ntap-object loadbutton\nwait 0.3\ntap-object slot1\nwait 0.3\n");
         }},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        e.before();
        const std::vector<std::string> before = Shown();
        const size_t steps = History().UndoCount();
        e.edit();
        const std::vector<std::string> after = Shown();
        ASSERT_NE(after, before) << "the edit changes the avatar";
        EXPECT_EQ(History().UndoCount(), steps + 1) << "one step, however many changes it made";
        EXPECT_TRUE(Pressable("undo"));
        app.Script().TapObject("undo");
        EXPECT_EQ(Shown(), before);
        EXPECT_TRUE(Pressable("redo"));
        app.Script().TapObject("redo");
        EXPECT_EQ(Shown(), after);
        EXPECT_FALSE(Pressable("redo"));
    }
}

TEST_F(UndoApp, ANewEditDropsWhatCouldBeRedoneAndTheButtonsShowWhatIsLeft) {
    EXPECT_FALSE(Pressable("undo")) << "the avatar the editor starts with is no step";
    EXPECT_FALSE(Pressable("redo"));
    OpenTab("hair");
    TapCell(1);
    TapCell(2);
    const std::vector<std::string> partOne = [&] {
        app.Script().TapObject("undo");
        return Shown();
    }();
    EXPECT_TRUE(Pressable("redo"));
    TapCell(0);
    EXPECT_FALSE(Pressable("redo"));
    EXPECT_EQ(History().RedoCount(), 0u);
    app.Script().TapObject("undo");
    EXPECT_EQ(Shown(), partOne) << "the step undone before is gone, not the one before it";
    app.Script().TapObject("undo");
    app.Script().TapObject("undo");
    EXPECT_FALSE(Pressable("undo"));
    EXPECT_EQ(LayerNamed("hair").GetCurrentParts(), std::vector<int>{0});
}

TEST_F(UndoApp, ADragOnThePickerIsOneStepAndAnOpenPaletteFollowsTheUndo) {
    app.Script().TapObject("Icon hair", 1);
    int changes = 0;
    Hub().colorPicker->onValueChanged.AddListener([&](engine::Color) { ++changes; });
    const engine::Color before = LayerNamed("hair").GetColor("hair");
    DragOnTheColourSquare();
    EXPECT_GT(changes, 10) << "the drag recolours the hair all along";
    EXPECT_EQ(History().UndoCount(), 1u);
    app.Script().TapObject("undo");
    EXPECT_EQ(LayerNamed("hair").GetColor("hair"), before);
    EXPECT_EQ(Hub().colorPicker->CurrentColor(), before) << "the picker shows the colour undone";
}

TEST_F(UndoApp, AHundredEditsCanAllBeUndoneFromTheKeyboard) {
    OpenTab("hair");
    for (int edit = 1; edit <= 105; ++edit)
        TapCell(1 + edit % 2);
    EXPECT_EQ(History().UndoCount(), 100u);
    for (int press = 0; press < 100; ++press)
        Run("key ctrl+z\n");
    EXPECT_FALSE(Pressable("undo"));
    EXPECT_EQ(LayerNamed("hair").GetCurrentParts(), std::vector<int>{2}) << "the avatar after the fifth edit";
}

TEST_F(UndoApp, TheShortcutsActOnTheBareEditorOnly) {
    OpenTab("hair");
    TapCell(1);
    TapCell(2);
    Run("key ctrl+z\n");
    EXPECT_EQ(LayerNamed("hair").GetCurrentParts(), std::vector<int>{1});
    Run("key ctrl+y\n");
    EXPECT_EQ(LayerNamed("hair").GetCurrentParts(), std::vector<int>{2});
    Run("key ctrl+z\nkey ctrl+shift+z\n");
    EXPECT_EQ(LayerNamed("hair").GetCurrentParts(), std::vector<int>{2});
    Run("key z\nkey shift+z\n");
    EXPECT_EQ(LayerNamed("hair").GetCurrentParts(), std::vector<int>{2}) << "z alone is no shortcut";
    Run("tap-object menuButton\nwait 0.3\nkey ctrl+z\n");
    EXPECT_EQ(LayerNamed("hair").GetCurrentParts(), std::vector<int>{2}) << "the open menu has the keyboard";
}

TEST_F(UndoApp, TheExportPutsTheAvatarBackWithoutAStep) {
    OpenTab("hair");
    TapCell(2);
    const size_t steps = History().UndoCount();
    Run("tap-object menuButton\nwait 0.3\ntap-object ExportAvatar\nwait 8\n");
    EXPECT_EQ(History().UndoCount(), steps);
    EXPECT_FALSE(Pressable("redo"));
}

// Where text runs from the right, the buttons start from the avatar's right corner, undo first, and
// each arrow points the other way: back is to the right.
TEST(UndoButtons, FollowTheDirectionOfTheLanguage) {
    for (const char* language : {"English", "Arabic"}) {
        SCOPED_TRACE(language);
        apptest::AppRun app([language](launch::LaunchOptions& options) { options.language = language; });
        app.Script().Frames(2);
        bool rightToLeft = std::string(language) == "Arabic";
        engine::Rect undo = app.Find("undo")->Transform().ScreenRect();
        engine::Rect redo = app.Find("redo")->Transform().ScreenRect();
        EXPECT_EQ(undo.x > redo.x, rightToLeft);
        auto arrow = [&app](const char* button) {
            return app.Find(button)->FindChild("Art")->FindChild("Glyph")->GetComponent<engine::Image>()->GetSprite();
        };
        EXPECT_EQ(arrow("undo")->Name(), rightToLeft ? "icon_redo" : "icon_undo");
        EXPECT_EQ(arrow("redo")->Name(), rightToLeft ? "icon_undo" : "icon_redo");
    }
}

} // namespace
