// Avatar files carried in and out through the gallery, in the running app on the shipped catalogue: the
// menu's export writes the avatar's text into the gallery folder and says where, its import shows the
// avatar again in one undo step, and each file the import must refuse changes nothing and says why.

#include "EditingFixture.h"

#include "engine/automation/ScriptRunner.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/image/Sprite.h"
#include "engine/io/FileIO.h"
#include "history/UndoController.h"
#include "model/AvatarCapture.h"
#include "model/Layers.h"
#include "saveload/AvatarFileTransfer.h"
#include "storage/AvatarFile.h"
#include "ui/Utils.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace {

// Drives the running app by scripted taps and reads the outcome back from the scene, the undo
// history, the dialog's labels, the log and the gallery folder. The helpers build each script and
// run it to its end, so a test can check the result on its next line. State is compared before and
// after an action, since the avatar shown at the start is not fixed by the tests. A dialog is
// closed with OK before the menu is used again. The export failure at the end starts its own app,
// because it needs another gallery path.
class AvatarFileApp : public ::testing::Test {
protected:
    // Declared before the app, so it is destroyed after it. Files to import lie here and not in
    // the gallery, which leaves the gallery's count to exports alone.
    enginetest::TemporaryFolder outside;
    apptest::AppRun app{
        [](launch::LaunchOptions& options) { options.galleryFolder = options.dataFolder.parent_path() / "gallery"; }};

    void SetUp() override { app.Script().Frames(2); }

    void Run(const std::string& script) { apptest::RunScript(app, script); }
    std::vector<std::string> Shown() { return apptest::ShownAvatar(Hub()); }
    // The scene must hold "Layers" with this component, as neither lookup is checked for null.
    model::Layers& Hub() { return *app.Find("Layers")->GetComponent<model::Layers>(); }
    size_t UndoSteps() {
        return app.Find("UndoButtons")->GetComponent<history::UndoController>()->History().UndoCount();
    }
    void Random() { Run("tap-object menuButton\nwait 0.3\ntap-object randombutton\nwait 0.3\n"); }
    void Export() { Run("tap-object menuButton\nwait 0.3\ntap-object ExportAvatarFile\nwait 0.3\n"); }
    // The picker's answer is set before the tap that asks for it, and the quotes keep a path with
    // spaces as one argument.
    void Import(const std::filesystem::path& file) {
        Run("gallery-pick \"" + file.string() +
            "\"\ntap-object menuButton\nwait 0.3\ntap-object ImportAvatarFile\nwait 0.3\n");
    }
    // Listing a folder that does not exist throws, so call this after an export has written there.
    // The order of the result is unspecified.
    std::vector<std::filesystem::path> AvatarFilesInTheGallery() {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(app.options.galleryFolder))
            if (entry.path().extension() == ".avatar")
                files.push_back(entry.path());
        return files;
    }
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        enginetest::WriteFileAtomically(outside.path / name, text);
        return outside.path / name;
    }
};

TEST_F(AvatarFileApp, AnExportedFileImportedLaterShowsTheSameAvatarInOneUndoStep) {
    Random();
    // Set on the model directly, without a tap. It comes before both the shown parts and the
    // expected text are read, so both include it.
    Hub().layersDictionary.Find("accessories")->SetPart(1);
    const std::vector<std::string> exported = Shown();
    // Taken before the export, from the same avatar, so the file is compared with text made
    // independently of the menu's path.
    const std::string text = storage::AvatarFile::Write(model::AvatarCapture::Capture(Hub()));
    Export();
    std::vector<std::filesystem::path> files = AvatarFilesInTheGallery();
    // Stops the test here unless there is one file, because files[0] is read from now on. The list
    // is not refreshed later, so files[0] stays the first export.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(std::regex_match(files[0].filename().string(),
                                 std::regex(R"(avatar-\d\d\.\d\d\.\d{4}-\d\d\.\d\d\.\d\d\.avatar)")))
        << files[0];
    EXPECT_EQ(engine::ReadFileText(files[0]), text) << "the avatar file's own text";
    ASSERT_TRUE(app.Find("AlertDialog"));
    EXPECT_EQ(app.LabelText("Title"), "Avatar file saved");
    EXPECT_EQ(app.LabelText("Message"), "Your avatar was saved as " + files[0].string());
    Run("tap-object OK\nframes 1\n");
    // File names go down to the second, and two exports may fall within the same one. The second
    // must still get a name of its own.
    Export();
    Run("tap-object OK\nframes 1\n");
    EXPECT_EQ(AvatarFilesInTheGallery().size(), 2u) << "an export never replaces an earlier file";

    Random();
    const std::vector<std::string> other = Shown();
    const size_t steps = UndoSteps();
    Import(files[0]);
    EXPECT_EQ(Shown(), exported);
    EXPECT_EQ(app.Find("AlertDialog"), nullptr) << "a taken file says nothing";
    EXPECT_TRUE(app.Logged("Avatar file imported: " + files[0].filename().string()));
    // An import that recorded a step for each layer would raise the count by more than one, and
    // the single undo below would not bring back the whole avatar.
    EXPECT_EQ(UndoSteps(), steps + 1);
    Run("tap-object undo\n");
    EXPECT_EQ(Shown(), other);
}

TEST_F(AvatarFileApp, EachFileTheImportRefusesChangesNothingAndSaysWhy) {
    // Serves both size cases: spaces after a JSON text do not alter its meaning, so padding
    // changes nothing but the length.
    const std::string valid = storage::AvatarFile::Write(model::AvatarCapture::Capture(Hub()));
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    const std::string broken = "This file is not an avatar file, or it is damaged.";
    const std::string unknown = "This avatar file has parts that this app does not have.";
    // The rows fall into three groups, by message: text without the expected structure,
    // well-formed text naming a layer or part the app lacks, and a file that is too long. The last
    // adds 65536 spaces to a text that is not empty, so it is over 64 KiB whatever that text's
    // length.
    const Case cases[] = {
        {"text that is no JSON", "hello, avatar", broken},
        {"a picture renamed", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(40, '\0'), broken},
        {"JSON that lists no layer", "{\"colors\" : []}", broken},
        {"a layer entry without a title", "{\"parts\" : [{\"parts\" : [1]}]}", broken},
        {"a colour of two numbers",
         "{\"parts\" : [{\"title\" : \"hair\", \"parts\" : [1]}], \"colors\" : [{\"tag\" : "
         "\"hair\", \"color\" : [1, 0]}]}",
         broken},
        {"an unknown layer", "{\"parts\" : [{\"title\" : \"wings\", \"parts\" : [0]}]}", unknown},
        {"an unknown part", "{\"parts\" : [{\"title\" : \"hair\", \"parts\" : [999]}]}", unknown},
        {"a negative part", "{\"parts\" : [{\"title\" : \"hair\", \"parts\" : [-3]}]}", unknown},
        {"a file over 64 KiB, though a valid one", valid + std::string(64 * 1024, ' '),
         "This file is too large to be an avatar file."},
    };
    Random();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read again in each round, so a case that wrongly changes the avatar fails alone and does
        // not spoil the next.
        const std::vector<std::string> before = Shown();
        const size_t steps = UndoSteps();
        Import(Write("refused.avatar", c.text));
        EXPECT_EQ(Shown(), before);
        EXPECT_EQ(UndoSteps(), steps);
        ASSERT_TRUE(app.Find("AlertDialog"));
        EXPECT_EQ(app.LabelText("Title"), "The avatar was not imported");
        EXPECT_EQ(app.LabelText("Message"), c.message);
        Run("tap-object OK\nframes 1\n");
    }
    // Exactly at the limit a file is taken.
    std::string padded = valid + std::string(saveload::AvatarFileTransfer::maxFileBytes - valid.size(), ' ');
    // The padding brings the size to exactly maxFileBytes. The subtraction is unsigned, so the
    // valid text must not be longer than the limit.
    Import(Write("padded.avatar", padded));
    EXPECT_EQ(app.Find("AlertDialog"), nullptr);
    EXPECT_TRUE(app.Logged("Avatar file imported: padded.avatar"));
}

TEST_F(AvatarFileApp, ABackgroundPictureDoesNotTravelInTheFile) {
    Random();
    const std::vector<int> background = Hub().layersDictionary.Find("background")->GetCurrentParts();
    // A negative part is refused for hair above, yet here the background's entry is passed over
    // without a dialog. The hair entry proves that the rest of the file was still applied.
    Import(Write("picture.avatar", "{\"parts\" : [{\"title\" : \"background\", \"parts\" : [-2147483648]}, "
                                   "{\"title\" : \"hair\", \"parts\" : [2]}]}"));
    EXPECT_EQ(app.Find("AlertDialog"), nullptr);
    EXPECT_EQ(Hub().layersDictionary.Find("background")->GetCurrentParts(), background);
    EXPECT_EQ(Hub().layersDictionary.Find("hair")->GetCurrentParts(), std::vector<int>{2});
}

TEST(AvatarFileExport, AGalleryThatCannotBeWrittenIsReported) {
    enginetest::TemporaryFolder folder;
    // A plain file stands where the gallery's parent folder would be, so the gallery can neither
    // be created nor written, whatever the user's permissions.
    enginetest::WriteFileAtomically(folder.path / "blocker", std::string("a file where a folder would go"));
    apptest::AppRun app(
        [&](launch::LaunchOptions& options) { options.galleryFolder = folder.path / "blocker" / "gallery"; });
    app.Script().Frames(2);
    std::istringstream lines("tap-object menuButton\nwait 0.3\ntap-object ExportAvatarFile\nwait 0.3\n");
    std::ostringstream errors;
    // Zero means the script ran through, so a failed tap is reported here with its reason and not
    // as a missing dialog.
    ASSERT_EQ(app.Script().Run(lines, "test", errors), 0) << errors.str();
    ASSERT_TRUE(app.Find("AlertDialog"));
    EXPECT_EQ(app.LabelText("Title"), "Export avatar file");
    EXPECT_EQ(app.LabelText("Message"), "The avatar file could not be saved.");
}

} // namespace
