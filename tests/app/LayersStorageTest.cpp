// Saving and loading avatars in the running app on the shipped catalogue: the autosave across restarts,
// named saves and their previews, the gallery background's picture, faults in a file, the first-start
// avatar, and a crash in the middle of a save.

#include "AppTestKit.h"
#include "CatalogueFixture.h"

#include "engine/KillDuringSaves.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/image/Texture.h"
#include "engine/io/FileIO.h"
#include "model/Layers.h"
#include "ui/Utils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using engine::Color;

namespace {

// Every top-level layer's parts and every leaf layer's colours, as one comparable text.
std::string AvatarState(model::Layers& hub) {
    std::string state;
    for (const auto& [title, layer] : hub.layersDictionary)
        state += title + ":" + model::Layers::PrintArray(layer->GetCurrentParts()) + ";";
    for (const model::Layer* layer : hub.loadedParts)
        if (layer->colorize)
            for (const auto& [tag, color] : layer->Colors)
                state += layer->title + "/" + tag + "=" + ui::Utils::ColorToArray(color) + ";";
    return state;
}

// The editor's pixels above the banner strip, whose promotional banner is chosen at random.
std::vector<uint8_t> ScreenBytes(engine::Engine& engine) {
    auto& screen = engine.GetScreen();
    int strip = static_cast<int>(engine.Scene().FindActive("BannerStrip")->Transform().ScreenRect().height + 0.5f);
    auto frame = screen.ReadPixels({0, strip, screen.Width(), screen.Height() - strip});
    return {frame->Bytes().begin(), frame->Bytes().end()};
}

class AvatarStorage : public ::testing::Test {
protected:
    apptest::AppRun app;

    void SetUp() override { app.Script().Frames(1); }
    void Restart() {
        app.Restart();
        app.Script().Frames(1);
    }
    model::Layers& Hub() { return *app.Find("Layers")->GetComponent<model::Layers>(); }
    std::filesystem::path File(const std::string& name) const { return app.DataFolder() / name; }
    void Write(const std::string& name, const std::string& text) const {
        enginetest::WriteFileAtomically(File(name), text);
    }
    std::string Read(const std::string& name) const { return engine::ReadFileText(File(name)).value_or("<missing>"); }
    model::Layer& LayerOf(const std::string& title) { return *Hub().layersDictionary.Find(title); }
};

} // namespace

TEST_F(AvatarStorage, TheFirstStartShowsTheShippedAvatarAndALaterStartTheAutosave) {
    EXPECT_EQ(LayerOf("head").GetColor("skin"), Color(0.9607843f, 0.7960784f, 0.6588235f, 1));
    EXPECT_EQ(LayerOf("hair").GetCurrentParts(), std::vector<int>{0});
    EXPECT_FALSE(std::filesystem::exists(File("autoSave.avatar")));

    // Without hair and with another skin, the autosave is what the next start shows, not the shipped avatar.
    Hub().layersDictionary.Find("hair")->SetPart(0);
    Hub().changeColor("skin", {0.5f, 0.25f, 0.125f, 1});
    Restart();
    EXPECT_TRUE(LayerOf("hair").GetCurrentParts().empty());
    EXPECT_EQ(LayerOf("head").GetColor("skin"), Color(0.5f, 0.25f, 0.125f, 1));
}

TEST_F(AvatarStorage, AnEditedAvatarLooksTheSameAfterQuittingAndStartingAgain) {
    app.Script().TapObject("menuButton");
    app.Script().Wait(0.5);
    app.Script().TapObject("randombutton");
    // Long enough for the grid's scroll indicator to fade in both runs.
    app.Script().Wait(3);
    std::string before = AvatarState(Hub());
    // The unlock button on the avatar offers "unlockall" on a first start and "unlocknew" later, and the
    // undo buttons show the history of their run.
    auto withoutUnlockButton = [this] {
        app.Find("unlockButton")->SetActive(false);
        app.Find("UndoButtons")->SetActive(false);
        app.Script().Frames(1);
        return ScreenBytes(app.Engine());
    };
    std::vector<uint8_t> shown = withoutUnlockButton();
    Restart();
    app.Script().Wait(3);
    EXPECT_EQ(AvatarState(Hub()), before);
    EXPECT_TRUE(withoutUnlockButton() == shown) << "the restarted editor draws another picture";
}

TEST_F(AvatarStorage, ANamedSaveReadBackRestoresEveryVisibleLayerAndColour) {
    for (int round = 0; round < 5; ++round) {
        Hub().RandomAvatar();
        std::string saved = AvatarState(Hub());
        Hub().SaveAvatar("slot1");
        Hub().RandomAvatar();
        Hub().LoadAvatar(true, "slot1");
        EXPECT_EQ(AvatarState(Hub()), saved) << "round " << round;
    }
    EXPECT_EQ(Read("slot1.avatar").find("\"colors\" : [\n{\"tag\" : \"accessories\""),
              Read("slot1.avatar").find("\"colors\""));
}

TEST_F(AvatarStorage, ASaveLogsEveryLayerAndWritesOnlyTheVisibleOnes) {
    Hub().ClearAvatar();
    Hub().SaveAvatar("");
    EXPECT_TRUE(app.Logged("background - True 0"));
    EXPECT_TRUE(app.Logged("hair - False "));
    EXPECT_TRUE(app.Logged("Avatar Saved"));
    std::string text = Read("autoSave.avatar");
    EXPECT_NE(text.find("\n{\"title\" : \"background\", \"parts\" : [0]},"), std::string::npos);
    EXPECT_EQ(text.find("\"title\" : \"hair\""), std::string::npos);
    // A cleared avatar keeps the own tag of every layer in white.
    EXPECT_NE(text.find("\n{\"tag\" : \"skin\", \"color\" : [1, 1, 1, 1]}"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(File("autoSave.avatarPreview")));
}

TEST_F(AvatarStorage, AManualLoadOfAMissingSaveLeavesTheAvatarCleared) {
    Hub().changeColor("skin", {0, 0, 1, 1});
    size_t lines = app.LogLines().size();
    Hub().LoadAvatar(true, "slot7");
    EXPECT_EQ(LayerOf("head").GetColor("skin"), Color::White());
    EXPECT_TRUE(LayerOf("hair").GetCurrentParts().empty());
    for (size_t i = lines; i < app.LogLines().size(); ++i)
        EXPECT_EQ(app.LogLines()[i].find("could not"), std::string::npos) << app.LogLines()[i];
}

TEST_F(AvatarStorage, AFaultInAFileEndsTheLoadThereAndIsLogged) {
    Write("slot2.avatar", R"({"parts": [{"title": "hair", "parts": [3]}, {"parts": [1]},
        {"title": "clothes", "parts": [4]}], "colors": [{"tag": "hair", "color": [0, 1, 0, 1]}]})");
    Hub().LoadAvatar(true, "slot2");
    EXPECT_EQ(LayerOf("hair").GetCurrentParts(), std::vector<int>{3});
    EXPECT_EQ(LayerOf("clothes").GetCurrentParts(), std::vector<int>{0});
    EXPECT_EQ(LayerOf("hair").GetColor("hair"), Color::White());
    EXPECT_TRUE(app.Logged("The avatar slot2 could not be loaded: a layer entry has no title"));
    // The app goes on: the next load works.
    Write("slot3.avatar", R"({"parts": [{"title": "clothes", "parts": [2]}]})");
    Hub().LoadAvatar(true, "slot3");
    EXPECT_EQ(LayerOf("clothes").GetCurrentParts(), std::vector<int>{2});
}

TEST_F(AvatarStorage, SaveNamesThatLeaveTheDataFolderAreRefused) {
    for (const std::string name : {"../escape", "sub/slot1", "..", "C:slot"}) {
        Hub().SaveAvatar(name);
        EXPECT_TRUE(app.Logged("The avatar " + name + " could not be saved: the save name \"" + name +
                               "\" is not a plain file name"));
        Hub().LoadAvatar(false, name);
    }
    EXPECT_FALSE(std::filesystem::exists(app.DataFolder().parent_path() / "escape.avatar"));
    EXPECT_FALSE(std::filesystem::exists(File("sub")));
}

TEST_F(AvatarStorage, TheGalleryBackgroundIsSavedAsAPictureAndLoadedFromIt) {
    auto picture = std::make_shared<engine::Texture>(8, 8, engine::TextureFormat::RGB24);
    picture->SetPixels(std::vector<Color>(64, Color(0, 0.5f, 1, 1)));
    LayerOf("background").SetCustomImage(picture);
    Hub().SaveAvatar("slot4");
    EXPECT_NE(Read("slot4.avatar").find("{\"title\" : \"background\", \"parts\" : [-2147483648]}"), std::string::npos);
    ASSERT_TRUE(std::filesystem::exists(File("slot4_bg.bg")));

    Hub().LoadAvatar(true, "slot4");
    EXPECT_TRUE(app.Logged(File("slot4_bg.bg").string()));
    auto loaded = LayerOf("background").GetCustomImage()->GetTexture();
    EXPECT_EQ(loaded->Name(), "slot4_bg");
    EXPECT_EQ(loaded->Width(), 8);
    EXPECT_NEAR(loaded->GetPixel(3, 3).b, 1, 0.01);
    EXPECT_EQ(LayerOf("background").GetCurrentParts(), std::vector<int>{model::Layer::customImageMarker});

    // Without its picture the marker is skipped and the rest loads: the background keeps its cleared part.
    std::filesystem::remove(File("slot4_bg.bg"));
    Write("slot4.avatar", R"({"parts": [{"title": "background", "parts": [-2147483648]},
        {"title": "clothes", "parts": [5]}]})");
    Hub().LoadAvatar(true, "slot4");
    EXPECT_EQ(LayerOf("background").GetCurrentParts(), std::vector<int>{model::Layer::customImageMarker});
    EXPECT_EQ(LayerOf("clothes").GetCurrentParts(), std::vector<int>{5});
}

TEST_F(AvatarStorage, AGalleryPictureIsAutosavedAtOnceAndShownAfterARestart) {
    auto picture = std::make_shared<engine::Texture>(40, 30);
    picture->SetPixels(std::vector<Color>(40 * 30, Color(1, 0.5f, 0, 1)));
    Hub().CustomBackgroundSelected(picture);
    EXPECT_NE(Read("autoSave.avatar").find("[-2147483648]"), std::string::npos);
    ASSERT_TRUE(std::filesystem::exists(File("autoSave_bg.bg")));
    Restart();
    auto shown = LayerOf("background").GetCustomImage()->GetTexture();
    EXPECT_EQ(shown->Name(), "autoSave_bg");
    EXPECT_EQ(shown->Width(), 1024);
    EXPECT_NEAR(shown->GetPixel(500, 500).g, 0.5f, 0.01f);
}

// An autosave that a person or an earlier version wrote, with a colour that is not a finite number and a
// tiny one: both read as 0, the colours after them apply, and the avatar is still there on the next start.
TEST(AvatarColours, NonFiniteAndTinyComponentsReadAsZeroAndTheAvatarSurvivesTheNextStart) {
    apptest::AppRun app([](launch::LaunchOptions& options) {
        enginetest::WriteFileAtomically(options.dataFolder / "autoSave.avatar", std::string(R"({
            "parts": [{"title": "hair", "parts": [3]}],
            "colors": [{"tag": "clothes", "color": ["NaN", 0.5, "Infinity", 1]},
                       {"tag": "hair", "color": [1e-50, 0.25, 0.5, 1]},
                       {"tag": "skin", "color": [0.5, 0.5, 0.5, 1]}]})"));
    });
    auto expectTheAvatar = [&](const char* when) {
        auto& hub = *app.Find("Layers")->GetComponent<model::Layers>();
        auto layer = [&](const std::string& title) { return hub.layersDictionary.Find(title); };
        EXPECT_EQ(layer("hair")->GetCurrentParts(), std::vector<int>{3}) << when;
        EXPECT_EQ(layer("clothes")->GetColor("clothes"), Color(0, 0.5f, 0, 1)) << when;
        EXPECT_EQ(layer("hair")->GetColor("hair"), Color(0, 0.25f, 0.5f, 1)) << when;
        EXPECT_EQ(layer("head")->GetColor("skin"), Color(0.5f, 0.5f, 0.5f, 1)) << when;
    };
    app.Script().Frames(1);
    expectTheAvatar("at the start");
    app.Restart();
    app.Script().Frames(1);
    expectTheAvatar("on the next start");
    auto text = engine::ReadFileText(app.DataFolder() / "autoSave.avatar");
    ASSERT_TRUE(text);
    EXPECT_TRUE(nlohmann::json::accept(*text)) << *text;
}

// Closed before its first frame, an editor has no avatar: saving would replace the last one with nothing.
TEST(AvatarAutosave, AnEditorClosedBeforeItsFirstFrameKeepsTheLastAutosave) {
    apptest::EditorHarness editor(AVATAR_ASSETS_DIR);
    const std::string saved = R"({"parts": [{"title": "hair", "parts": [2]}]})";
    enginetest::WriteFileAtomically(editor.engine.data.path / "autoSave.avatar", saved);
    editor.root->SetActive(true);
    editor.engine->Shutdown();
    EXPECT_EQ(engine::ReadFileText(editor.engine.data.path / "autoSave.avatar"), saved);
}

TEST_F(AvatarStorage, UpdateProgressShowsTheOverlayBelowOneAndScalesTheBar) {
    engine::GameObject& overlay = app.Engine().CreateObject("exporter");
    engine::GameObject& bar = app.Engine().CreateObject("ProgressBar", &overlay);
    Hub().exporter = &overlay;
    Hub().TransformProgressBar = &bar.Transform();
    Hub().UpdateProgress(0.25f);
    EXPECT_TRUE(overlay.ActiveSelf());
    EXPECT_FLOAT_EQ(bar.Transform().LocalScale().x, 0.25f);
    Hub().UpdateProgress(1);
    EXPECT_FALSE(overlay.ActiveSelf());
    EXPECT_FLOAT_EQ(bar.Transform().LocalScale().x, 1);
}

// The preview is the avatar's own square at a fifth of the screen's smaller side, drawn without the menu
// button: neither tabs nor the grid beside or below it, on phones, tablets and windows in both orientations.
TEST(AvatarPreview, IsTheAvatarsSquareOnEveryScreenWithoutTheMenuButton) {
    struct Case {
        int width, height;
        float dpi;
        int side;
    };
    const Case cases[] = {{720, 1280, 320, 144},  {1080, 1920, 480, 216}, {1440, 3120, 560, 288},
                          {2048, 1536, 264, 307}, {1536, 2048, 264, 307}, {1920, 1080, 96, 216},
                          {800, 800, 96, 160}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        apptest::AppRun app([&](launch::LaunchOptions& options) {
            options.screenWidth = c.width;
            options.screenHeight = c.height;
            options.screenDpi = c.dpi;
        });
        app.Script().Frames(1);
        auto& hub = *app.Find("Layers")->GetComponent<model::Layers>();
        hub.SaveAvatar("slot1");
        EXPECT_FALSE(app.Find("menuButton")) << "hidden while the frame is captured";
        EXPECT_FALSE(app.Find("UndoButtons"));
        EXPECT_FALSE(app.Find("LockLayer"));
        app.Script().Frames(4);
        ASSERT_TRUE(app.Find("menuButton"));
        ASSERT_TRUE(app.Find("UndoButtons") && app.Find("LockLayer"));
        auto bytes = engine::ReadFileBytes(app.DataFolder() / "slot1.avatarPreview");
        ASSERT_TRUE(bytes);
        EXPECT_EQ((*bytes)[25], 2) << "colour type RGB";
        engine::Texture preview(1, 1);
        preview.LoadImage(*bytes);
        EXPECT_EQ(preview.Width(), c.side);
        EXPECT_EQ(preview.Height(), c.side);

        // The avatar's square of a frame drawn with the buttons over it hidden, shrunk the same way.
        engine::Rect avatar = app.Find("Layers")->Transform().ScreenRect();
        EXPECT_NEAR(avatar.width, avatar.height, 1);
        EXPECT_GT(avatar.width, std::min(c.width, c.height) * 0.4f);
        app.Find("menuButton")->SetActive(false);
        for (engine::GameObject* button : hub.avatarButtons)
            button->SetActive(false);
        app.Script().Frames(1);
        int side = int(std::lround(avatar.width));
        auto expected = app.Engine().GetScreen().ReadPixels(
            {int(std::lround(avatar.x)), c.height - int(std::lround(avatar.y)) - side, side, side});
        expected->Resize(c.side, c.side);
        auto got = preview.Bytes(), want = expected->Bytes();
        int worst = 0;
        for (size_t i = 0; i < got.size(); ++i)
            if (i % 4 != 3)
                worst = std::max(worst, std::abs(int(got[i]) - int(want[i])));
        // A few pixels of the editor change between the two frames; the button, a tab or a shifted
        // square would differ by far more.
        EXPECT_LE(worst, 24);
    }
}

// Counts the part images the hub creates and destroys: it sits on the part template, and every clone of
// the template counts itself.
class PartImageCounter : public engine::ComponentOf<PartImageCounter> {
public:
    struct Counts {
        int created = 0;
        int destroyed = 0;
    };
    std::shared_ptr<Counts> counts = std::make_shared<Counts>();

protected:
    void OnCreate() override { ++counts->created; }
    void OnDestroy() override { ++counts->destroyed; }
};

// An autosave that lists the same part over and over toggled it on and off, creating and destroying an
// image each time, and the start took the square of the count. The layers now get their whole lists at
// once: the start shows the end selection and creates the images of the end selection only.
TEST(AvatarAutosave, AListThatTogglesAPartThousandsOfTimesCostsTheImagesOfTheEndOnly) {
    auto repeated = [](const std::string& parts, int times) {
        std::string list;
        for (int i = 0; i < times; ++i)
            list += (i ? ", " : "") + parts;
        return list;
    };
    // Hair has two child layers, accessories take four parts, facial hair is a nullable leaf and clothes
    // always show one part.
    const std::string text = "{\"parts\": [{\"title\": \"hair\", \"parts\": [" + repeated("2", 5001) +
                             "]}, {\"title\": \"accessories\", \"parts\": [" + repeated("1, 2, 3", 2000) +
                             "]}, {\"title\": \"facial_hair\", \"parts\": [" + repeated("1", 5000) +
                             "]}, {\"title\": \"clothes\", \"parts\": [" + repeated("3, 4", 2500) + "]}]}";
    apptest::AppRun app([&](launch::LaunchOptions& options) {
        enginetest::WriteFileAtomically(options.dataFolder / "autoSave.avatar", text);
    });
    auto& hub = *app.Find("Layers")->GetComponent<model::Layers>();
    auto counts = hub.spriteTemplate->Object().AddComponent<PartImageCounter>().counts;
    app.Script().Frames(1);

    auto parts = [&](const std::string& title) { return hub.layersDictionary.Find(title)->GetCurrentParts(); };
    EXPECT_EQ(parts("hair"), std::vector<int>{2});
    EXPECT_EQ(parts("accessories"), std::vector<int>{});
    EXPECT_EQ(parts("facial_hair"), std::vector<int>{});
    EXPECT_EQ(parts("clothes"), std::vector<int>{4});
    // Each non-nullable leaf shows its part 0 at first (the load then reuses its image), and the hair's two
    // children one image each.
    int leavesShowingAPart = 0;
    for (const model::Layer* leaf : hub.loadedParts)
        leavesShowingAPart += leaf->nullable ? 0 : 1;
    EXPECT_EQ(counts->created, leavesShowingAPart + 2);
    EXPECT_EQ(counts->destroyed, 0);
}

// The app's own avatar files hold under 2 KB: a far larger one is refused before it is parsed, and so is
// a named pipe, which nobody would ever write to.
TEST(AvatarAutosave, AnAutosaveThatIsTooLargeOrNoFileIsRefusedWithALogLine) {
    auto padded = [](size_t size) {
        std::string text = R"({"parts": [{"title": "hair", "parts": [3]}]})";
        return text + std::string(size - text.size(), ' ');
    };
    // A refused autosave leaves the avatar as the start sets it up: no hair.
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        std::vector<int> hair;
        const char* logged;
    };
    const Case cases[] = {
        {"1 MiB", [&](const auto& file) { enginetest::WriteFileAtomically(file, padded(1 << 20)); }, {3}, nullptr},
        {"1 MiB and a byte",
         [&](const auto& file) { enginetest::WriteFileAtomically(file, padded((1 << 20) + 1)); },
         {},
         "holds 1048577 bytes, more than 1048576"},
        {"a named pipe",
         [](const auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); },
         {},
         "is a named pipe, not a file"},
    };
    for (const Case& c : cases) {
        apptest::AppRun app([&](launch::LaunchOptions& options) {
            std::filesystem::create_directories(options.dataFolder);
            c.make(options.dataFolder / "autoSave.avatar");
        });
        app.Script().Frames(1);
        auto& hub = *app.Find("Layers")->GetComponent<model::Layers>();
        EXPECT_EQ(hub.layersDictionary.Find("hair")->GetCurrentParts(), c.hair) << c.name;
        using testing::HasSubstr;
        if (c.logged)
            EXPECT_THAT(app.LogLines(), testing::Contains(testing::AllOf(
                                            testing::StartsWith("The avatar autoSave could not be loaded: the file "),
                                            HasSubstr(c.logged))));
        else
            EXPECT_THAT(app.LogLines(), testing::Not(testing::Contains(HasSubstr("could not be loaded")))) << c.name;
    }
}

// A child process saves the avatar in a loop and is killed at a random moment after its first save: the
// avatar file left behind is always a whole one.
TEST(AvatarFileCrash, AKillInTheMiddleOfASaveKeepsAWholeFile) {
    enginetest::TemporaryFolder data;
    for (int attempt = 0; attempt < 8; ++attempt) {
        auto saveLoop = [&](const std::function<void()>& firstSaveEnded) {
            std::freopen("/dev/null", "w", stdout);
            launch::LaunchOptions options;
            options.headless = true;
            options.dataFolder = data.path;
            options.assetsFolder = AVATAR_ASSETS_DIR;
            launch::AppSession session(options);
            session.Script().Frames(1);
            auto& hub = *session.Engine().Scene().FindActive("Layers")->GetComponent<model::Layers>();
            for (;;) {
                hub.RandomAvatar();
                hub.SaveAvatar("");
                firstSaveEnded();
            }
        };
        ASSERT_TRUE(enginetest::KillDuringSaves(saveLoop, std::chrono::microseconds(37000 * attempt % 100000)))
            << "attempt " << attempt << ": the app never saved";

        auto text = engine::ReadFileText(data.path / "autoSave.avatar");
        ASSERT_TRUE(text) << "attempt " << attempt;
        ASSERT_TRUE(text->ends_with("\n]\n}")) << "attempt " << attempt;
        EXPECT_TRUE(nlohmann::json::accept(*text)) << "attempt " << attempt;
    }
}
