// Every panel and dialog on every screen the app is made for, phones and tablets in both orientations, a
// landscape desktop window and a square one: each stays inside the screen with a margin. And on the
// phones, held either way, everything a finger presses (a button, a field, a slider, a colour square) is
// at least 48 dp.

#include "AppTestKit.h"

#include "engine/automation/ScriptRunner.h"
#include "engine/gui/Canvas.h"
#include "engine/image/Texture.h"
#include "export/TransparencyCapture.h"
#include "localization/Local.h"
#include "platform/services/AlertDialog.h"
#include "platform/services/ShareSheet.h"
#include "ui/TableCell.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

struct Screen {
    int width, height;
    float dpi;
};

std::string Describe(const Screen& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height) + "@" + std::to_string(int(s.dpi));
}

// The editor on one screen, with a picture in its gallery folder.
class ScreenApp {
public:
    explicit ScreenApp(Screen screen)
        : app([screen](launch::LaunchOptions& options) {
              options.screenWidth = screen.width;
              options.screenHeight = screen.height;
              options.screenDpi = screen.dpi;
              options.galleryFolder = options.dataFolder.parent_path() / "gallery";
              std::filesystem::create_directories(options.galleryFolder);
              enginetest::WriteFileAtomically(options.galleryFolder / "holiday.png",
                                              engine::Texture(40, 30).EncodeToPNG());
          }) {
        app.Script().Frames(2);
    }

    void Run(const std::string& lines) {
        std::istringstream script(lines);
        std::ostringstream errors;
        ASSERT_EQ(app.Script().Run(script, "test", errors), 0) << errors.str();
    }
    // Taps the grid cell that shows element `element` of the current tab.
    void TapElement(int element) {
        for (size_t k = 0; engine::GameObject* icon = app.Find("Icon", k); ++k)
            if (auto* cell = icon->GetComponent<ui::TableCell>(); cell && cell->currentNumber == element) {
                app.Script().TapObject("Icon", k);
                app.Script().Wait(0.3);
                return;
            }
        FAIL() << "no cell shows element " << element;
    }
    TransparencyCapture& Export() { return *app.Find("TransparencyCapture")->GetComponent<TransparencyCapture>(); }
    std::string Text(localization::Keys key) { return localization::Local::getInstance(app.Engine()).getText(key); }
    void PressBack() { Run("key escape\nframes 2\n"); }

    apptest::AppRun app;
};

// How to open a panel as a person would (or, for the desktop's system dialogs, as the export does), the
// object that is its window, and how to close it again.
struct Panel {
    const char* what;
    const char* window;
    std::function<void(ScreenApp&)> open;
    int backPresses;
};

const std::vector<Panel>& Panels() {
    static const std::vector<Panel> panels = {
        {"menu", "buttons", [](ScreenApp& s) { s.Run("tap-object menuButton\nwait 0.3\n"); }, 1},
        {"slot window", "slotsPanel",
         [](ScreenApp& s) { s.Run("tap-object menuButton\nwait 0.3\ntap-object savebutton\nwait 0.3\n"); }, 2},
        // Half of the eight heads are unlocked at first: the fifth is locked, and in the grid's first rows.
        {"unlock panel", "UnlockWindow",
         [](ScreenApp& s) {
             s.Run("tap-object \"Icon head\"\nwait 0.3\n");
             s.TapElement(4);
         },
         1},
        {"export sheet", "ExportSheetWindow",
         [](ScreenApp& s) { s.Run("tap-object menuButton\nwait 0.3\ntap-object ExportAvatar\nwait 0.3\n"); }, 2},
        {"gallery list", "GalleryWindow",
         [](ScreenApp& s) {
             s.Run("tap-object \"Icon background\"\nwait 0.3\n");
             s.TapElement(0);
         },
         1},
        {"share sheet", "ShareSheet/Panel",
         [](ScreenApp& s) {
             std::string text = s.Text(localization::Keys::addtext);
             text.replace(text.find("{0}"), 3, "https://example.invalid/apps/details?id=app.avatarmaker.studio");
             s.Export().shareSheet->Show({text, engine::Texture(1024, 1024).EncodeToJPG()});
             s.app.Script().Frames(2);
         },
         1},
        {"saved alert", "AlertDialog/Panel",
         [](ScreenApp& s) {
             s.Export().alertDialog->Show(s.Text(localization::Keys::avatarsaved), s.Text(localization::Keys::saved),
                                          {{"OK", {}}});
             s.app.Script().Frames(2);
         },
         1},
        {"colour picker", "colorPicker", [](ScreenApp& s) { s.Run("tap-object \"Icon head\" 1\nwait 0.3\n"); }, 0},
    };
    return panels;
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

engine::GameObject* FindWindow(apptest::AppRun& app, const std::string& path) {
    size_t slash = path.find('/');
    engine::GameObject* object = app.Find(path.substr(0, slash));
    return object && slash != std::string::npos ? object->FindChild(path.substr(slash + 1)) : object;
}

} // namespace

TEST(ScreenFit, EveryPanelStaysInsideEveryScreenWithAMargin) {
    const Screen screens[] = {
        {720, 1280, 320},  {1280, 720, 320},  {1080, 1920, 480}, {1920, 1080, 480}, {1440, 3120, 560},
        {3120, 1440, 560}, {2048, 1536, 264}, {1536, 2048, 264}, {800, 800, 480},
    };
    for (const Screen& screen : screens) {
        ScreenApp s(screen);
        float margin = 24 * s.app.Find("Canvas")->GetComponent<engine::Canvas>()->ScaleFactor();
        for (const Panel& panel : Panels()) {
            SCOPED_TRACE(Describe(screen) + " " + panel.what);
            panel.open(s);
            engine::GameObject* window = FindWindow(s.app, panel.window);
            ASSERT_NE(window, nullptr);
            engine::Rect r = window->Transform().ScreenRect();
            // The colour picker fills the editor's content area, which reaches the screen's sides (to
            // within the rounding of the tab view's offsets); the panels keep the margin.
            float m = std::string(panel.window) == "colorPicker" ? -0.5f : margin - 0.5f;
            EXPECT_GE(r.x, m);
            EXPECT_GE(r.y, m);
            EXPECT_LE(r.x + r.width, screen.width - m);
            EXPECT_LE(r.y + r.height, screen.height - m);
            // What the window holds stays on the screen too (its close button, its buttons, its title).
            for (size_t i = 0; i < window->ChildCount(); ++i) {
                engine::GameObject& part = window->Child(i);
                if (!part.ActiveInHierarchy())
                    continue;
                engine::Rect p = part.Transform().ScreenRect();
                EXPECT_TRUE(p.x >= -0.5f && p.y >= -0.5f && p.x + p.width <= screen.width + 0.5f &&
                            p.y + p.height <= screen.height + 0.5f)
                    << part.Name() << " leaves the screen";
            }
            for (int press = 0; press < panel.backPresses; ++press)
                s.PressBack();
            EXPECT_FALSE(s.app.Engine().App().QuitRequested());
        }
    }
}

TEST(ScreenFit, TheMenuTakesTwoColumnsOnALandscapePhoneSoThatItsRowsStay48Dp) {
    for (Screen screen : {Screen{1920, 1080, 480}, Screen{1280, 720, 320}}) {
        SCOPED_TRACE(Describe(screen));
        ScreenApp s(screen);
        Panels().front().open(s);
        engine::Rect random = s.app.Find("randombutton")->Transform().ScreenRect();
        engine::Rect clear = s.app.Find("clearbutton")->Transform().ScreenRect();
        EXPECT_GE(random.height * 160 / screen.dpi, 48 - 0.01f);
        EXPECT_FLOAT_EQ(random.y, clear.y) << "side by side";
        EXPECT_LT(random.x, clear.x);
    }
}

TEST(ScreenFit, EverythingAFingerPressesOnAPhoneIsAtLeast48Dp) {
    const Screen phones[] = {
        {1080, 1920, 480}, {720, 1280, 320}, {1440, 3120, 560}, {1920, 1080, 480}, {1280, 720, 320}, {3120, 1440, 560},
    };
    for (const Screen& screen : phones) {
        ScreenApp s(screen);
        std::vector<std::pair<std::string, std::function<void(ScreenApp&)>>> states = {{"the editor", {}}};
        for (const Panel& panel : Panels())
            states.emplace_back(panel.what, panel.open);
        for (const auto& [what, open] : states) {
            SCOPED_TRACE(Describe(screen) + " " + what);
            if (open)
                open(s);
            std::filesystem::path dump = s.app.DataFolder().parent_path() / "scene.json";
            s.app.Script().WriteSceneDump(dump.string());
            nlohmann::json scene = nlohmann::json::parse(FileText(dump));
            float dpi = scene["screen"]["dpi"];
            int pressable = 0;
            for (const auto& object : scene["objects"]) {
                // A banner is as high as the advertising SDK's standard banner for the screen (35 dp on a
                // landscape phone), which the app does not choose.
                bool banner = std::string(object["path"]).rfind("Scene/Canvas/BannerStrip/", 0) == 0;
                if (!object["active"] || !object.contains("presses") || banner)
                    continue;
                ++pressable;
                float side = std::min(float(object["rect"][2]), float(object["rect"][3]));
                EXPECT_GE(side * 160 / dpi, 48 - 0.01f) << object["path"];
            }
            EXPECT_GT(pressable, 0);
            for (const Panel& panel : Panels())
                if (panel.what == what)
                    for (int press = 0; press < panel.backPresses; ++press)
                        s.PressBack();
        }
    }
}

// The round buttons on the avatar (the menu, undo and redo, the layer's lock, and the unlock button once
// it shows) stay on the avatar and clear of each other on every screen, in either text direction.
TEST(ScreenFit, TheButtonsOnTheAvatarStayOnItAndApart) {
    const Screen screens[] = {
        {720, 1280, 320},  {1080, 1920, 480}, {1440, 3120, 560}, {2048, 1536, 264},
        {1536, 2048, 264}, {1920, 1080, 96},  {800, 800, 96},
    };
    for (const char* language : {"English", "Arabic"})
        for (const Screen& screen : screens) {
            SCOPED_TRACE(Describe(screen) + " " + language);
            apptest::AppRun app([&](launch::LaunchOptions& options) {
                options.screenWidth = screen.width;
                options.screenHeight = screen.height;
                options.screenDpi = screen.dpi;
                options.language = language;
            });
            // Past the second in which the unlock offer puts its button on the avatar.
            app.Script().Wait(1.5);
            engine::Rect avatar = app.Find("Layers")->Transform().ScreenRect();
            std::vector<std::pair<std::string, engine::Rect>> buttons;
            for (const char* name : {"menuButton", "undo", "redo", "LockLayer", "unlockButton"}) {
                engine::GameObject* object = app.Find(name);
                ASSERT_NE(object, nullptr) << name;
                buttons.emplace_back(name, object->Transform().ScreenRect());
            }
            for (size_t i = 0; i < buttons.size(); ++i) {
                const auto& [name, r] = buttons[i];
                EXPECT_TRUE(r.x >= avatar.x - 0.5f && r.y >= avatar.y - 0.5f &&
                            r.x + r.width <= avatar.x + avatar.width + 0.5f &&
                            r.y + r.height <= avatar.y + avatar.height + 0.5f)
                    << name << " leaves the avatar";
                for (size_t j = i + 1; j < buttons.size(); ++j) {
                    const engine::Rect& o = buttons[j].second;
                    bool apart = r.x + r.width <= o.x + 0.5f || o.x + o.width <= r.x + 0.5f ||
                                 r.y + r.height <= o.y + 0.5f || o.y + o.height <= r.y + 0.5f;
                    EXPECT_TRUE(apart) << name << " overlaps " << buttons[j].first;
                }
            }
        }
}
