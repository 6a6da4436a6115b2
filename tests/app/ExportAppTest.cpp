// The export in the running app: the progress it reports, the gallery save and its alert, a refused
// or failing gallery, the share sheet, pictures that never replace one another, and the S key capture.

#include "ExportCatalogue.h"

#include "engine/automation/ScriptRunner.h"
#include "engine/gui/Image.h"
#include "engine/image/ImageCodec.h"
#include "model/AvatarCapture.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "ui/Utils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <sstream>

namespace {

using apptest::ExportRun;

// Runs script lines; the test fails with the runner's message when one does not run.
void RunLines(ExportRun& app, const std::string& lines) {
    std::istringstream script(lines);
    std::ostringstream errors;
    ASSERT_EQ(app.Script().Run(script, "test", errors), 0) << errors.str();
}

// The values the export reports, computed as it steps: one per layer index, then the fixed stages.
std::vector<float> ExpectedProgress(size_t layers, bool share) {
    std::vector<float> values{0};
    float progress = 0;
    for (size_t i = 0; i < layers; ++i)
        values.push_back(progress += 0.9f / float(layers));
    values.insert(values.end(), {0.8f, 0.83f});
    if (share)
        values.insert(values.end(), {0.84f, 0.86f, 0.88f});
    values.insert(values.end(), {0.9f, 0.91f, 0.92f, 1});
    return values;
}

// Opens the menu and presses one of its buttons, as a person would.
void PressMenuButton(ExportRun& app, const std::string& name) {
    app.Script().TapObject("menuButton");
    app.Script().Frames(1);
    app.Script().TapObject(name);
}

long CountLogged(const ExportRun& app, const std::string& line) {
    auto lines = app.LogLines();
    return std::count(lines.begin(), lines.end(), line);
}

bool LoggedStartingWith(const ExportRun& app, const std::string& start) {
    for (const std::string& line : app.LogLines())
        if (line.rfind(start, 0) == 0)
            return true;
    return false;
}

TEST(ExportApp, ReportsEveryProgressValueInOrderAndWaitsForEachImage) {
    struct Case {
        const char* name;
        bool share;
    };
    for (const Case& c : {Case{"save", false}, Case{"share", true}}) {
        SCOPED_TRACE(c.name);
        ExportRun app;
        std::vector<float>& progress = app.RecordProgress();
        ASSERT_EQ(app.Hub().loadedParts.size(), 4u);
        c.share ? app.Hub().ShareAvatar() : app.Hub().ExportAvatar();
        EXPECT_NE(app.Find("exporter"), nullptr) << "the overlay shows as the export starts";
        // One layer before the base (0.1 s) and two merged images (0.5 s each): not done before 1.1 s.
        app.Script().Wait(1.05);
        EXPECT_NE(app.Find("exporter"), nullptr);
        ASSERT_FALSE(progress.empty());
        EXPECT_LT(progress.back(), 1);
        app.Script().Wait(0.2);
        EXPECT_EQ(progress, ExpectedProgress(4, c.share));
        EXPECT_EQ(app.Find("exporter"), nullptr) << "the overlay is hidden at the end";
        EXPECT_EQ(app.Hub().TransformProgressBar->LocalScale().x, 1);
    }
}

// On the shipped catalogue, whose interface art has the indicator's frames.
TEST(ExportApp, TheOverlayShowsAMovingIndicatorAndThePercentageWhileItRuns) {
    apptest::AppRun app([](launch::LaunchOptions& options) {
        options.screenWidth = 540;
        options.screenHeight = 960;
        options.screenDpi = 240;
        options.galleryFolder = options.dataFolder.parent_path() / "gallery";
    });
    app.Script().Frames(1);
    app.Find("Layers")->GetComponent<model::Layers>()->ExportAvatar();
    engine::GameObject* indicator = app.Find("WaitIndicator");
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(app.LabelText("ProgressText"), "") << "nothing while the bar is empty";
    const engine::RectTransform& bar = app.Find("ProgressBar")->Transform();
    auto* image = indicator->GetComponent<engine::Image>();
    std::vector<std::string> frames{image->GetSprite()->Name()};
    std::vector<std::string> percentages;
    while (app.Find("exporter")) {
        std::string percentage = app.LabelText("ProgressText");
        float scale = bar.LocalScale().x;
        EXPECT_EQ(percentage, scale == 0 ? "" : std::to_string(int(scale * 100)) + "%");
        if (percentages.empty() || percentages.back() != percentage)
            percentages.push_back(percentage);
        app.Script().Frames(1);
        if (image->GetSprite()->Name() != frames.back())
            frames.push_back(image->GetSprite()->Name());
    }
    // The export lasts seconds: the indicator has gone round more than once.
    ASSERT_GT(frames.size(), 9u);
    for (size_t k = 0; k < 9; ++k)
        EXPECT_EQ(frames[k], "wait_" + std::to_string(k % 8));
    // Empty at first, then a step up after each layer that took a pause.
    ASSERT_GT(percentages.size(), 5u);
    EXPECT_EQ(percentages.front(), "");
    for (size_t k = 2; k < percentages.size(); ++k)
        EXPECT_GT(std::stoi(percentages[k]), std::stoi(percentages[k - 1])) << percentages[k];
}

TEST(ExportApp, SavesOneRgbaPictureToTheGalleryAndItsAlertLeadsToTheInterstitial) {
    // As Android, whose simulated SDK has an interstitial loaded by the time the alert shows.
    ExportRun app([](launch::LaunchOptions& options) { options.platform = engine::PlatformKind::Android; });
    std::vector<float>& progress = app.RecordProgress();
    PressMenuButton(app, "ExportAvatar");
    app.Script().TapObject("StartExport");
    app.Script().Wait(2);
    std::vector<std::filesystem::path> files = app.GalleryFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(
        std::regex_match(files[0].filename().string(), std::regex(R"(avatar-\d\d\.\d\d\.\d{4}-\d\d\.\d\d\.\d\d\.png)")))
        << files[0];
    auto png = engine::ReadFileBytes(files[0]);
    ASSERT_TRUE(png);
    engine::ImageCodec::Picture picture = engine::ImageCodec::Decode(*png);
    EXPECT_EQ(picture.width, 1024);
    EXPECT_EQ(picture.height, 1024);
    EXPECT_EQ((*png)[25], 6) << "colour type RGBA";
    EXPECT_TRUE(app.Logged("Save image to gallery finished successfully."));
    EXPECT_EQ(TransparencyCapture::lastGirlPath, (app.DataFolder() / files[0].filename()).string());

    ASSERT_NE(app.Find("AlertDialog"), nullptr);
    EXPECT_EQ(app.LabelText("Title"), "Avatar saved");
    EXPECT_EQ(app.LabelText("Message"), "Your avatar has been saved to the gallery.");
    // The menu opened before the first interstitial had loaded; the dialog's button shows it.
    EXPECT_EQ(CountLogged(app, "ad shown interstitial"), 0);
    progress.clear();
    app.Script().TapObject("OK");
    app.Script().Frames(1);
    EXPECT_EQ(app.Find("AlertDialog"), nullptr);
    EXPECT_EQ(CountLogged(app, "ad shown interstitial"), 1);
    EXPECT_NE(app.Find("TestInterstitial"), nullptr);
    EXPECT_EQ(progress, std::vector<float>{1});
}

// What the avatar shows: every drawn layer's parts, and the colour and sprite of each of its images.
std::vector<std::string> AvatarState(ExportRun& app) {
    std::vector<std::string> state;
    for (const model::Layer* layer : app.Hub().loadedParts) {
        std::string line = layer->title + ":";
        // Appended piece by piece: GCC's -O3 sees a false overlap in " " + std::to_string(part).
        for (int part : layer->GetCurrentParts())
            line.append(" ").append(std::to_string(part));
        for (const engine::Image* image : layer->images)
            line += " [" + image->GetSprite()->Name() + " " + ui::Utils::ColorToArray(image->GetColor()) + "]";
        state.push_back(line);
    }
    return state;
}

// The bytes of a screenshot inside a screen rectangle (origin top left).
std::vector<uint8_t> Pixels(const std::filesystem::path& screenshot, engine::Rect area) {
    engine::Texture picture(1, 1);
    picture.LoadImage(*engine::ReadFileBytes(screenshot));
    std::vector<uint8_t> bytes;
    std::span<const uint8_t> all = picture.Bytes();
    int x0 = std::max(0, int(area.x)), x1 = std::min(picture.Width(), int(area.x + area.width));
    int y0 = std::max(0, int(area.y)), y1 = std::min(picture.Height(), int(area.y + area.height));
    for (int y = y0; y < y1; ++y)
        bytes.insert(bytes.end(), all.begin() + (size_t(y) * picture.Width() + x0) * 4,
                     all.begin() + (size_t(y) * picture.Width() + x1) * 4);
    return bytes;
}

TEST(ExportApp, TheAvatarOnScreenIsTheSameAfterTheExport) {
    for (bool share : {false, true}) {
        SCOPED_TRACE(share ? "share" : "save");
        ExportRun app;
        app.LayerNamed("face").SetColor("skin", {0.9f, 0.75f, 0.6f, 1});
        model::Layer& stars = app.LayerNamed("stars");
        stars.SetPart(2);
        stars.SetPart(0);
        stars.SetColor("stars", {0.2f, 0.4f, 1, 1});
        stars.SetColor("stars_2", {1, 0.2f, 0.2f, 0.8f});
        // Past the second in which the unlock offer puts its button on the avatar, and its greeting.
        app.Script().Wait(3.5);
        const std::vector<std::string> before = AvatarState(app);
        const std::filesystem::path screenBefore = app.DataFolder() / "before.png";
        const std::filesystem::path screenAfter = app.DataFolder() / "after.png";
        app.Script().WriteScreenshot(screenBefore.string());
        share ? app.Hub().ShareAvatar() : app.Hub().ExportAvatar();
        app.Script().Wait(3);
        app.Script().TapObject(share ? "CloseShareSheet" : "OK");
        app.Script().Frames(1);
        EXPECT_EQ(AvatarState(app), before);
        app.Script().WriteScreenshot(screenAfter.string());
        // The avatar's square, pixel for pixel; the grid's scroll indicator may be fading elsewhere.
        engine::Rect square = app.Find("Layers")->Transform().ScreenRect();
        EXPECT_GT(square.width, 100);
        EXPECT_EQ(Pixels(screenAfter, square), Pixels(screenBefore, square));
    }
}

// A colour that no avatar file holds (of the background's tag: the background keeps no colours in a file)
// and a tag colour painted over a star's own colour: the export puts back exactly the avatar it started
// from, as a value and on screen.
TEST(ExportApp, TheAvatarAfterAnExportIsExactlyTheAvatarBeforeIt) {
    ExportRun app;
    // Cleared first, so that every layer's own tag holds a colour (white) as after any put back.
    app.Hub().ClearAvatar();
    const engine::Color tint{0.5f, 0.8f, 1, 1}, red{1, 0.2f, 0.2f, 0.8f}, blue{0.2f, 0.4f, 1, 1};
    model::Layer& stars = app.LayerNamed("stars");
    stars.SetPart(0);
    stars.SetPart(2);
    app.Hub().changeColor("stars_2", red);
    app.Hub().changeColor("stars", blue);
    app.Hub().changeColor("background", tint);
    app.Script().Frames(1);
    const storage::AvatarState before = model::AvatarCapture::Capture(app.Hub());
    const std::vector<std::string> shown = AvatarState(app);
    app.Hub().ExportAvatar();
    app.Script().Wait(3);
    ASSERT_EQ(app.Find("exporter"), nullptr);
    EXPECT_EQ(AvatarState(app), shown);
    EXPECT_TRUE(model::AvatarCapture::Capture(app.Hub()) == before);
    EXPECT_EQ(app.LayerNamed("background").GetImage()->GetColor(), tint);
    for (const engine::Image* image : stars.images)
        EXPECT_EQ(image->GetColor(), blue) << image->Object().Name();
}

TEST(ExportApp, AnAutosaveThatCannotBeWrittenStillLeavesTheAvatarAsItWas) {
    // A folder where the autosave should be: every save of it fails, and no earlier autosave can be read.
    ExportRun app([](launch::LaunchOptions& options) {
        std::filesystem::create_directories(options.dataFolder / "autoSave.avatar");
    });
    model::Layer& stars = app.LayerNamed("stars");
    stars.SetPart(1);
    stars.SetColor("stars", {0.2f, 0.4f, 1, 1});
    const std::vector<std::string> before = AvatarState(app);
    app.Hub().ExportAvatar();
    app.Script().Wait(3);
    EXPECT_TRUE(LoggedStartingWith(app, "The avatar autoSave could not be saved: "));
    EXPECT_EQ(app.Find("exporter"), nullptr);
    EXPECT_EQ(AvatarState(app), before);
}

TEST(ExportApp, RefusedGalleryAccessShowsNothingAndSavesNothing) {
    struct Case {
        const char* name;
        platform::GalleryAccessStatus launchAnswer;
        std::string scriptLines;
    };
    const Case cases[] = {
        {"denied by a script line", platform::GalleryAccessStatus::Authorised, "gallery-access denied\n"},
        {"restricted from the launch", platform::GalleryAccessStatus::Restricted, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExportRun app([&](launch::LaunchOptions& options) { options.galleryAccess = c.launchAnswer; });
        RunLines(app, c.scriptLines);
        app.Hub().ExportAvatar();
        app.Script().Wait(2);
        EXPECT_TRUE(app.GalleryFiles().empty());
        EXPECT_EQ(app.Find("AlertDialog"), nullptr);
        EXPECT_FALSE(LoggedStartingWith(app, "Save image to gallery"));
        EXPECT_EQ(app.Find("exporter"), nullptr);
    }
}

TEST(ExportApp, AFailedSaveLogsItsErrorAndShowsNoAlert) {
    ExportRun app([](launch::LaunchOptions& options) {
        // The gallery folder would have to be made inside a plain file.
        std::filesystem::path blocker = options.dataFolder.parent_path() / "blocker";
        enginetest::WriteFileAtomically(blocker, std::string_view("not a folder"));
        options.galleryFolder = blocker / "gallery";
    });
    app.Hub().ExportAvatar();
    app.Script().Wait(2);
    const std::string prefix = "Save image to gallery failed with error. Error: ";
    bool failed = false;
    for (const std::string& line : app.LogLines())
        failed |= line.rfind(prefix, 0) == 0 && line.size() > prefix.size();
    EXPECT_TRUE(failed);
    EXPECT_FALSE(app.Logged("Save image to gallery finished successfully."));
    EXPECT_EQ(app.Find("AlertDialog"), nullptr);
    EXPECT_EQ(app.Find("exporter"), nullptr);
}

TEST(ExportApp, SharingShowsTheSheetWithAnOpaqueJpegAndTheStorePageOfThePlatform) {
    struct Case {
        const char* name;
        engine::PlatformKind platform;
        std::vector<std::string> values;
        std::string address;
    };
    const Case cases[] = {
        {"desktop default", engine::PlatformKind::Desktop, {}, "https://example.invalid/apps/details?id="},
        {"android",
         engine::PlatformKind::Android,
         {"TransparencyCapture.ANDROIDstoreLink=https://store.invalid/a?id="},
         "https://store.invalid/a?id="},
        {"ios",
         engine::PlatformKind::Ios,
         {"TransparencyCapture.IOSstoreLink=https://store.invalid/i/"},
         "https://store.invalid/i/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExportRun app([&](launch::LaunchOptions& options) {
            options.platform = c.platform;
            options.sceneValues = c.values;
        });
        PressMenuButton(app, "ShareAvatar");
        app.Script().Wait(2);
        std::string expected =
            "I made this avatar in Avatar Maker! Make yours: " + c.address + app.Engine().App().PackageIdentifier();
        ASSERT_NE(app.Find("ShareSheet"), nullptr);
        EXPECT_EQ(app.LabelText("SharedText"), expected);
        EXPECT_TRUE(app.GalleryFiles().empty()) << "sharing saves nothing to the gallery";
        EXPECT_EQ(TransparencyCapture::lastGirlPath, (app.DataFolder() / "shared-avatar.png").string());

        auto jpeg = engine::ReadFileBytes(app.DataFolder() / platform::DesktopShareSheet::sharedFileName);
        ASSERT_TRUE(jpeg);
        ASSERT_GE(jpeg->size(), 2u);
        EXPECT_EQ((*jpeg)[0], 0xFF);
        EXPECT_EQ((*jpeg)[1], 0xD8);
        engine::ImageCodec::Picture picture = engine::ImageCodec::Decode(*jpeg);
        EXPECT_EQ(picture.width, 1024);
        bool opaque = true;
        for (size_t i = 3; i < picture.rgba.size(); i += 4)
            opaque &= picture.rgba[i] == 255;
        EXPECT_TRUE(opaque);
    }
}

TEST(ExportApp, TheShareSheetOpensTheFolderWithoutAShellAndCloses) {
    ExportRun app;
    app.Hub().ShareAvatar();
    app.Script().Wait(2);
    app.Script().TapObject("OpenFolder");
    EXPECT_TRUE(app.Logged("Open URL: " + platform::DesktopShareSheet::FolderAddress(app.DataFolder())));
    app.Script().TapObject("CloseShareSheet");
    app.Script().Frames(1);
    EXPECT_EQ(app.Find("ShareSheet"), nullptr);
}

TEST(ExportApp, ExportsInTheSameSecondKeepEveryPicture) {
    ExportRun app;
    // Every name the next half minute could give is taken already, as by exports a moment ago.
    std::filesystem::create_directories(app.options.galleryFolder);
    auto now = std::chrono::system_clock::now();
    std::vector<std::filesystem::path> earlier;
    for (int k = -1; k < 30; ++k) {
        auto name = TransparencyCapture::GetImageFullPath(app.options.galleryFolder, app.Engine().App(),
                                                          now + std::chrono::seconds(k));
        if (std::find(earlier.begin(), earlier.end(), name) == earlier.end()) {
            enginetest::WriteFileAtomically(name, std::string_view("earlier"));
            earlier.push_back(name);
        }
    }
    for (int round = 0; round < 2; ++round) {
        app.Hub().ExportAvatar();
        app.Script().Wait(2);
        app.Script().TapObject("OK");
    }
    std::vector<std::filesystem::path> files = app.GalleryFiles();
    EXPECT_EQ(files.size(), earlier.size() + 2);
    for (const auto& file : earlier)
        EXPECT_EQ(engine::ReadFileText(file), "earlier") << file;
    for (const auto& file : files) {
        if (std::find(earlier.begin(), earlier.end(), file) == earlier.end()) {
            EXPECT_NO_THROW(engine::ImageCodec::Decode(*engine::ReadFileBytes(file))) << file;
        }
    }
}

TEST(ExportApp, WithoutADrawableLayerTheOverlayHidesAndNoPictureIsMade) {
    apptest::CatalogueFixture fixture;
    fixture.Xml("<parts><part file=\"hat\" z=\"0\" nullable=\"true\" /></parts>");
    fixture.Previews("hat", 0, 1);
    ExportRun app([&](launch::LaunchOptions& options) { options.assetsFolder = fixture.folder.path; });
    std::vector<float>& progress = app.RecordProgress();
    app.Hub().ExportAvatar();
    app.Script().Wait(1);
    EXPECT_EQ(progress, (std::vector<float>{0, 0.9f, 1}));
    EXPECT_TRUE(app.Logged("Export found no drawable layer: no picture is made"));
    EXPECT_EQ(app.Find("exporter"), nullptr);
    EXPECT_TRUE(app.GalleryFiles().empty());
    EXPECT_EQ(app.Find("AlertDialog"), nullptr);
}

TEST(ExportApp, AFaultInsideTheExportIsLoggedAndTheOverlayStillHides) {
    // The catalogue without its string tables: the share text cannot be made.
    enginetest::TemporaryFolder assets;
    std::filesystem::copy(apptest::ExportCatalogue().folder.path, assets.path,
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(assets.path / "Localization");
    ExportRun app([&](launch::LaunchOptions& options) { options.assetsFolder = assets.path; });
    std::vector<float>& progress = app.RecordProgress();
    app.Hub().ShareAvatar();
    app.Script().Wait(2);
    EXPECT_TRUE(LoggedStartingWith(app, "Export failed: "));
    EXPECT_EQ(app.Find("exporter"), nullptr);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1);
    EXPECT_EQ(app.Find("ShareSheet"), nullptr);
}

// A scene built without the platform's native services still exports; each step that needs a missing
// service says so, the overlay hides, and no in-app dialog is built.
TEST(ExportApp, WithoutNativeServicesEachStepSaysItIsNotAvailable) {
    struct Case {
        bool share;
        const char* logged;
    };
    for (Case c : {Case{false, "The gallery is not available: the picture is not saved"},
                   Case{true, "The share sheet is not available: nothing is shared"}}) {
        apptest::EditorHarness editor(apptest::ExportCatalogue().folder.path);
        editor.Start();
        if (c.share)
            editor.scene.layers->ShareAvatar();
        else
            editor.scene.layers->ExportAvatar();
        editor.engine.Frames(120);
        EXPECT_TRUE(editor.Logged(c.logged)) << c.logged;
        EXPECT_FALSE(editor.scene.layers->exporter->ActiveSelf()) << c.logged;
        for (const char* dialog : {"AlertDialog", "ShareSheet"})
            EXPECT_EQ(editor.scene.canvas->Object().FindChild(dialog), nullptr) << dialog;
    }
}

TEST(ExportApp, TheSKeyCapturesTheScreenIntoTheDataFolder) {
    ExportRun app;
    app.Script().Wait(0.5);
    RunLines(app, "key s\n");
    std::vector<std::filesystem::path> captures;
    for (const auto& entry : std::filesystem::directory_iterator(app.DataFolder()))
        if (entry.path().filename().string().rfind("Screenshot", 0) == 0)
            captures.push_back(entry.path());
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_TRUE(std::regex_match(captures[0].filename().string(), std::regex(R"(Screenshot\d+(\.\d+)?\.png)")))
        << captures[0];
    engine::ImageCodec::Picture picture = engine::ImageCodec::Decode(*engine::ReadFileBytes(captures[0]));
    EXPECT_EQ(picture.width, 540);
    EXPECT_EQ(picture.height, 960);
}

} // namespace
