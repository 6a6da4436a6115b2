// The export sheet as a person uses it: it opens on the stored choice, keeps a new one only when the
// export starts, and the pictures it makes: the default one byte for byte the file the export has always
// written, a smaller one the full picture averaged down, one without the background transparent wherever
// no part covers it, a JPEG on white. Its rows read from the side where the language starts, and its texts
// fit their boxes in every language.

#include "ExportCatalogue.h"
#include "TableLanguages.h"

#include "engine/automation/ScriptRunner.h"
#include "engine/gui/Image.h"
#include "engine/image/ImageCodec.h"
#include "export/ExportChoice.h"
#include "ui/Theme.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace {

using apptest::ExportRun;
using Picture = engine::ImageCodec::Picture;

void RunLines(apptest::AppRun& app, const std::string& lines) {
    std::istringstream script(lines);
    std::ostringstream errors;
    ASSERT_EQ(app.Script().Run(script, "test", errors), 0) << errors.str();
}

// Opens the menu, unless an export before left it open, and presses its export button.
void OpenSheet(apptest::AppRun& app) {
    if (!app.Find("ExportAvatar"))
        RunLines(app, "tap-object menuButton\nwait 0.3\n");
    RunLines(app, "tap-object ExportAvatar\nwait 0.3\n");
}

// Opens the sheet, presses `options` in turn and starts the export; gives the file it saved to the
// gallery once the export is done.
std::filesystem::path ExportThroughTheSheet(ExportRun& app, const std::vector<std::string>& options) {
    OpenSheet(app);
    for (const std::string& option : options)
        RunLines(app, "tap-object " + option + "\nframes 1\n");
    const std::vector<std::filesystem::path> before = app.GalleryFiles();
    RunLines(app, "tap-object StartExport\nwait 1\n");
    for (int second = 0; second < 30 && app.Find("exporter"); ++second)
        app.Script().Wait(1);
    std::vector<std::filesystem::path> files = app.GalleryFiles();
    std::erase_if(files,
                  [&](const auto& file) { return std::find(before.begin(), before.end(), file) != before.end(); });
    EXPECT_EQ(files.size(), 1u);
    RunLines(app, "tap-object OK\nwait 1\n");
    // The second export of a run asks for a rating.
    if (app.Find("RatingPanel"))
        RunLines(app, "tap-object ClickCancel\nwait 1\n");
    return files.empty() ? std::filesystem::path() : files.back();
}

Picture Decoded(const std::filesystem::path& file) {
    auto bytes = engine::ReadFileBytes(file);
    EXPECT_TRUE(bytes) << file;
    return bytes ? engine::ImageCodec::Decode(*bytes) : Picture{};
}

// The options whose mark shows them chosen, in the order the sheet lists them.
std::vector<std::string> Chosen(apptest::AppRun& app) {
    std::vector<std::string> chosen;
    for (const char* name : {"ExportSize256", "ExportSize512", "ExportSize1024", "ExportSize2048", "ExportBackgroundOn",
                             "ExportBackgroundOff", "ExportFormatPNG", "ExportFormatJPEG"})
        if (engine::GameObject* option = app.Find(name);
            option && option->GetComponent<engine::Image>()->GetColor() == ui::Theme::Border())
            chosen.push_back(name);
    return chosen;
}

TEST(ExportSheet, OpensOnTheStoredChoiceAndKeepsANewOneOnlyWhenTheExportStarts) {
    ExportRun app;
    OpenSheet(app);
    ASSERT_NE(app.Find("ExportSheet"), nullptr);
    EXPECT_EQ(Chosen(app), (std::vector<std::string>{"ExportSize1024", "ExportBackgroundOn", "ExportFormatPNG"}));
    EXPECT_EQ(app.Find("exportjpegnote"), nullptr) << "the note on JPEG shows only for a JPEG";

    // Cancelled, a new choice is forgotten and nothing is exported.
    RunLines(app, "tap-object ExportSize256\ntap-object ExportFormatJPEG\nframes 1\n");
    EXPECT_EQ(Chosen(app), (std::vector<std::string>{"ExportSize256", "ExportBackgroundOn", "ExportFormatJPEG"}));
    EXPECT_NE(app.Find("exportjpegnote"), nullptr);
    RunLines(app, "tap-object CloseExportSheet\nwait 1\n");
    EXPECT_EQ(app.Find("ExportSheet"), nullptr);
    EXPECT_EQ(app.Find("exporter"), nullptr);
    EXPECT_EQ(ExportChoice::Stored(app.Engine().GetSettings()), ExportChoice{});
    OpenSheet(app);
    EXPECT_EQ(Chosen(app), (std::vector<std::string>{"ExportSize1024", "ExportBackgroundOn", "ExportFormatPNG"}));
    RunLines(app, "key escape\nframes 1\n");

    std::filesystem::path file = ExportThroughTheSheet(app, {"ExportSize512", "ExportFormatJPEG"});
    EXPECT_EQ(file.extension(), ".jpg");
    Picture picture = Decoded(file);
    EXPECT_EQ(picture.width, 512);
    EXPECT_EQ(picture.height, 512);
    const ExportChoice kept{.size = 512, .format = ExportChoice::Format::Jpeg};
    EXPECT_EQ(ExportChoice::Stored(app.Engine().GetSettings()), kept);

    app.Restart();
    app.Script().Frames(1);
    OpenSheet(app);
    EXPECT_EQ(Chosen(app), (std::vector<std::string>{"ExportSize512", "ExportBackgroundOn", "ExportFormatJPEG"}));
}

TEST(ExportSheet, TheDefaultChoiceWritesTheVeryFileTheExportAlwaysWrote) {
    // The reference picture was written by the export before it had a choice to make.
    const std::filesystem::path reference = std::filesystem::path(AVATAR_FIXTURES_DIR) / "export/composed.png";
    auto want = engine::ReadFileBytes(reference);
    ASSERT_TRUE(want) << reference;
    ExportRun app;
    apptest::DressAsTheReference(app);
    // Never opened, then opened and saved as it stands, then set back from other choices.
    app.Hub().ExportAvatar();
    app.Script().Wait(3);
    RunLines(app, "tap-object OK\nframes 2\n");
    ASSERT_EQ(app.GalleryFiles().size(), 1u);
    EXPECT_TRUE(engine::ReadFileBytes(app.GalleryFiles()[0]) == want) << "without a stored choice";
    EXPECT_TRUE(engine::ReadFileBytes(ExportThroughTheSheet(app, {})) == want) << "the sheet as it opens";
    ExportThroughTheSheet(app, {"ExportSize256", "ExportBackgroundOff"});
    EXPECT_TRUE(engine::ReadFileBytes(ExportThroughTheSheet(app, {"ExportSize1024", "ExportBackgroundOn"})) == want)
        << "chosen again";
}

// The picture `side` pixels wide that averages each square of `factor` x `factor` pixels of `full`, its
// colours weighted by their alpha, so that what is transparent adds no colour.
std::vector<uint8_t> AveragedDown(const Picture& full, int factor) {
    const int side = full.width / factor;
    std::vector<uint8_t> out(size_t(side) * side * 4);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            double sum[4] = {};
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const uint8_t* p = &full.rgba[(size_t(y * factor + dy) * full.width + x * factor + dx) * 4];
                    for (int c = 0; c < 3; ++c)
                        sum[c] += p[c] * double(p[3]);
                    sum[3] += p[3];
                }
            uint8_t* o = &out[(size_t(y) * side + x) * 4];
            for (int c = 0; c < 3; ++c)
                o[c] = sum[3] > 0 ? uint8_t(std::lround(sum[c] / sum[3])) : 0;
            o[3] = uint8_t(std::lround(sum[3] / (factor * factor)));
        }
    return out;
}

TEST(ExportSheet, ASmallerPictureIsTheFullOneAveragedDown) {
    ExportRun app;
    apptest::DressAsTheReference(app);
    const Picture full = Decoded(ExportThroughTheSheet(app, {"ExportBackgroundOff"}));
    ASSERT_EQ(full.width, 1024);
    for (int side : {512, 256}) {
        SCOPED_TRACE(side);
        const Picture small = Decoded(ExportThroughTheSheet(app, {"ExportSize" + std::to_string(side)}));
        ASSERT_EQ(small.width, side);
        const std::vector<uint8_t> want = AveragedDown(full, 1024 / side);
        int worst = 0;
        for (size_t i = 0; i < want.size(); i += 4) {
            worst = std::max(worst, std::abs(int(small.rgba[i + 3]) - int(want[i + 3])));
            // The colour of a nearly transparent pixel is hardly seen and rounds coarsely.
            if (want[i + 3] >= 16)
                for (size_t c = 0; c < 3; ++c)
                    worst = std::max(worst, std::abs(int(small.rgba[i + c]) - int(want[i + c])));
        }
        EXPECT_LE(worst, 2);
    }
    const Picture large = Decoded(ExportThroughTheSheet(app, {"ExportSize2048"}));
    ASSERT_EQ(large.width, 2048);
    // Enlarged, then averaged back, the picture is nearly the full one; only the sharpest edges differ.
    // The colours count as they show, weighted by their alpha.
    const std::vector<uint8_t> back = AveragedDown(large, 2);
    double error = 0;
    for (size_t i = 0; i < back.size(); i += 4) {
        error += std::abs(int(back[i + 3]) - int(full.rgba[i + 3]));
        for (size_t c = 0; c < 3; ++c)
            error += std::abs(back[i + c] * back[i + 3] - full.rgba[i + c] * full.rgba[i + 3]) / 255.0;
    }
    EXPECT_LT(error / double(back.size()), 0.5);
}

TEST(ExportSheet, WithoutTheBackgroundOnlyThePartsCoverThePicture) {
    ExportRun app;
    apptest::DressAsTheReference(app);
    const Picture with = Decoded(ExportThroughTheSheet(app, {}));
    const Picture without = Decoded(ExportThroughTheSheet(app, {"ExportBackgroundOff"}));
    ASSERT_EQ(with.rgba.size(), without.rgba.size());
    size_t clear = 0;
    for (size_t i = 0; i < with.rgba.size(); i += 4) {
        EXPECT_EQ(with.rgba[i + 3], 255) << "the background covers every pixel";
        clear += without.rgba[i + 3] == 0;
        // Where the parts cover the picture fully, the background does not show through.
        if (without.rgba[i + 3] == 255) {
            for (size_t c = 0; c < 3; ++c)
                ASSERT_EQ(without.rgba[i + c], with.rgba[i + c]) << "pixel " << i / 4;
        }
    }
    auto alphaAt = [&](int x, int y) { return without.rgba[(size_t(y) * 1024 + x) * 4 + 3]; };
    for (auto [x, y] : {std::pair{0, 0}, {1023, 0}, {0, 1023}, {1023, 1023}, {10, 512}})
        EXPECT_EQ(alphaAt(x, y), 0) << x << "," << y;
    EXPECT_EQ(alphaAt(512, 512), 255) << "the face's middle";
    // The face's disc is about a sixth of the picture and the stars are small.
    EXPECT_GT(clear, with.rgba.size() / 4 * 3 / 4);
}

TEST(ExportSheet, ItsRowsReadFromTheSideWhereTheLanguageStarts) {
    for (const char* language : {"English", "Arabic"}) {
        SCOPED_TRACE(language);
        const bool rightToLeft = std::string(language) == "Arabic";
        apptest::AppRun app([&](launch::LaunchOptions& options) { options.language = language; });
        app.Script().Frames(1);
        OpenSheet(app);
        auto x = [&](const char* name) { return app.Find(name)->Transform().ScreenRect().x; };
        const std::pair<const char*, const char*> firstAndLast[] = {{"ExportSize256", "ExportSize2048"},
                                                                    {"ExportBackgroundOn", "ExportBackgroundOff"},
                                                                    {"ExportFormatPNG", "ExportFormatJPEG"},
                                                                    {"CloseExportSheet", "StartExport"}};
        for (const auto& [first, last] : firstAndLast)
            EXPECT_EQ(x(first) > x(last), rightToLeft) << first << " and " << last;
        auto* label = app.Find("exportsize")->GetComponentInChildren<engine::Label>();
        EXPECT_EQ(label->Alignment(), rightToLeft ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft);
    }
}

// Every text of the sheet fits its box at the smallest size its label shrinks to, in every language, on
// the phone whose canvas is drawn with the fewest pixels.
TEST(ExportSheet, EveryTextFitsItsBoxInEveryLanguage) {
    for (const char* language : apptest::tableLanguages) {
        SCOPED_TRACE(language);
        apptest::AppRun app([&](launch::LaunchOptions& options) {
            options.screenWidth = 720;
            options.screenHeight = 1280;
            options.screenDpi = 320;
            options.language = language;
        });
        app.Script().Frames(1);
        OpenSheet(app);
        RunLines(app, "tap-object ExportFormatJPEG\nframes 2\n");
        std::vector<engine::Label*> labels = app.Find("ExportSheetWindow")->GetComponentsInChildren<engine::Label>();
        ASSERT_GE(labels.size(), 14u);
        for (engine::Label* label : labels) {
            EXPECT_FALSE(label->Text().empty());
            EXPECT_FALSE(label->Overflowed()) << label->Text();
        }
    }
}

} // namespace
