// The background's gallery cell in the running app: the access request, the pick answered through the
// automation lines or the app's own list, and the picture put behind the avatar. A refusal, a failed
// pick or a file that is no usable picture changes nothing.

#include "EditingFixture.h"

#include "engine/gui/Image.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture.h"
#include "engine/io/FileIO.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

namespace {

const std::string accessDone = "Request for gallery access finished.";
const std::string pickedLine = "Select image from gallery finished successfully.";
// The trailing space is part of the text: the error message follows directly, so tests either
// search for this as a prefix or append the whole message to it.
const std::string failedLine = "Select image from gallery failed with error. Error: ";

// The pixels are never set, because the tests look only at the size and the name of what was
// loaded.
void WritePng(const std::filesystem::path& file, int width, int height) {
    engine::Texture texture(width, height);
    enginetest::WriteFileAtomically(file, texture.EncodeToPNG());
}

class GalleryApp : public apptest::EditingApp {
protected:
    enginetest::TemporaryFolder pictures;

    // Presses the gallery cell and lets the access and pick answers arrive.
    void PressGalleryCell() {
        // Cell 0 is the gallery cell and the parts follow it, so cell n selects part n - 1:
        // TapCell(2) leaves currentParts at {1}.
        TapCell(0);
        app.Script().Frames(3);
    }
    // Gives the shared pointer itself, so that a test can hold the sprite and later compare by
    // identity.
    std::shared_ptr<engine::Sprite> BackgroundSprite() { return LayerNamed("background").GetImage()->GetSprite(); }
    long Count(const std::string& line) {
        auto lines = app.LogLines();
        return std::count(lines.begin(), lines.end(), line);
    }
};

TEST_F(GalleryApp, APickedPictureIsResizedAndShownBehindTheAvatar) {
    // 640 x 480 is neither square nor 1024 on a side, so the 1024 x 1024 checked below can only
    // come from the resizing.
    WritePng(pictures.path / "holiday.png", 640, 480);
    // The script line has to run before the cell is pressed: it sets the answer that the pick then
    // receives.
    Run("gallery-pick " + (pictures.path / "holiday.png").string());
    PressGalleryCell();
    EXPECT_TRUE(app.Logged(accessDone));
    EXPECT_TRUE(app.Logged("Gallery access status: Authorised"));
    EXPECT_TRUE(app.Logged(pickedLine));
    const model::Layer& background = LayerNamed("background");
    // A picked picture has no part number, so the marker stands alone in currentParts where a
    // part's index would be.
    EXPECT_EQ(background.currentParts, std::vector<int>{model::Layer::customImageMarker});
    ASSERT_NE(BackgroundSprite(), nullptr);
    EXPECT_EQ(BackgroundSprite()->GetTexture()->Width(), 1024);
    EXPECT_EQ(BackgroundSprite()->GetTexture()->Height(), 1024);
    EXPECT_EQ(background.images.size(), 1u) << "the picture takes the place of the part, not a new image";
    // The hub counts as the cells do, with 0 for the gallery cell, unlike currentParts, where 0 is
    // the first part.
    EXPECT_TRUE(Hub().IsSelectedPart(0));
    EXPECT_TRUE(Cell(0)->selecter->Enabled()) << "the gallery cell is marked";
    EXPECT_FALSE(Cell(1)->selecter->Enabled());
}

TEST_F(GalleryApp, RefusalsFailuresAndBadFilesChangeNothing) {
    enginetest::WriteFileAtomically(pictures.path / "notes.png", std::string("no picture"));
    const std::string limit = std::string(AVATAR_FIXTURES_DIR) + "/gallery/over-the-limit.png";
    struct Case {
        std::string line;
        // Only the beginning of the message is compared, so the reason that follows a file's path
        // may change its wording without breaking the test.
        std::string errorStart;
    };
    // The first two cases end without a file. The next two name a file that exists but is refused,
    // and the last one a file that does not exist, which is reported as "The picture" instead of
    // "The file". Neighbouring cases need different beginnings, see the search below.
    const Case cases[] = {
        {"gallery-refuse", "The user closed the gallery without choosing a picture."},
        {"gallery-fail \"The photo library is offline\"", "The photo library is offline"},
        {"gallery-pick " + (pictures.path / "notes.png").string(),
         "The file " + (pictures.path / "notes.png").string()},
        {"gallery-pick " + limit, "The file " + limit},
        {"gallery-pick " + (pictures.path / "gone.png").string(),
         "The picture " + (pictures.path / "gone.png").string()},
    };
    // Starts from part 1 rather than part 0, so that a fall back to the first part would show up
    // as a change.
    TapCell(2);
    // Holding the old sprite keeps it alive, so a newly made one cannot reuse its address and pass
    // for the same.
    std::shared_ptr<engine::Sprite> before = BackgroundSprite();
    for (const Case& c : cases) {
        Run(c.line);
        PressGalleryCell();
        auto lines = app.LogLines();
        // The log keeps growing over the cases, so the search runs from its end to find the latest
        // failure. If a case logged no failure, this would find the line of the case before, and
        // the comparison of the message would then fail.
        auto failed = std::find_if(lines.rbegin(), lines.rend(),
                                   [](const std::string& line) { return line.rfind(failedLine, 0) == 0; });
        ASSERT_NE(failed, lines.rend()) << c.line;
        // The prefix is 52 characters long, so for the offline library this compares substr(52,
        // 28) with its 28-character message.
        EXPECT_EQ(failed->substr(failedLine.size(), c.errorStart.size()), c.errorStart) << c.line;
        EXPECT_EQ(LayerNamed("background").currentParts, std::vector<int>{1}) << c.line;
        EXPECT_EQ(BackgroundSprite(), before) << c.line;
    }
    // The log still holds the lines of all five cases, so one check after the loop covers them
    // together.
    EXPECT_FALSE(app.Logged(pickedLine));
}

TEST_F(GalleryApp, APictureThatCannotBeShownPutsPartZeroBackAndIsSavedAllTheSame) {
    // Another part than 0 has to be selected first, or going back to part 0 would prove nothing.
    TapCell(3);
    // Removed after the tap, so that the file found at the end must have been written by the
    // failed selection and not by an earlier save.
    std::filesystem::remove(app.DataFolder() / "autoSave.avatar");
    // Calls the hub directly with no sprite, which passes over the access request and the pick.
    Hub().CustomBackgroundSelected(nullptr);
    app.Script().Frames(2);
    EXPECT_EQ(LayerNamed("background").currentParts, std::vector<int>{0});
    EXPECT_EQ(BackgroundSprite()->Name(), "background_0");
    EXPECT_TRUE(std::filesystem::exists(app.DataFolder() / "autoSave.avatar"));
}

TEST(GalleryAccess, DeniedOrRestrictedEndsAfterTheTwoAccessLines) {
    enginetest::TemporaryFolder pictures;
    WritePng(pictures.path / "a.png", 8, 8);
    for (platform::GalleryAccessStatus status :
         {platform::GalleryAccessStatus::Denied, platform::GalleryAccessStatus::Restricted}) {
        // The access status is a launch option, so each status needs an app of its own.
        apptest::AppRun app([&](launch::LaunchOptions& options) {
            options.assetsFolder = apptest::EditingCatalogue().folder.path;
            options.galleryAccess = status;
        });
        app.Script().Frames(2);
        // A good picture is made ready although it must not be used: with it waiting, only the
        // access status can be what stops the pick.
        std::istringstream lines("gallery-pick " + (pictures.path / "a.png").string());
        std::ostringstream errors;
        ASSERT_EQ(app.Script().Run(lines, "test", errors), 0);
        auto& hub = *app.Find("Layers")->GetComponent<model::Layers>();
        hub.ChangePart(0);
        app.Script().Frames(3);
        std::string name = platform::GalleryAccessStatusName(status);
        EXPECT_TRUE(app.Logged(accessDone)) << name;
        EXPECT_TRUE(app.Logged("Gallery access status: " + name));
        EXPECT_FALSE(app.Logged(pickedLine)) << name;
        EXPECT_EQ(hub.layersDictionary.Find("background")->currentParts, std::vector<int>{0}) << name;
    }
}

TEST(GalleryList, WithoutAChooserThePicturesOfTheFolderAreListedAndOneIsPicked) {
    enginetest::TemporaryFolder pictures;
    WritePng(pictures.path / "beach.png", 20, 10);
    WritePng(pictures.path / "forest.png", 10, 20);
    apptest::AppRun app([&](launch::LaunchOptions& options) {
        options.assetsFolder = apptest::EditingCatalogue().folder.path;
        options.galleryFolder = pictures.path;
    });
    app.Script().Frames(2);
    auto& hub = *app.Find("Layers")->GetComponent<model::Layers>();
    // No gallery-pick line has been run, so nothing answers the pick in advance and the app shows
    // its own list.
    hub.ChangePart(0);
    app.Script().Frames(3);
    ASSERT_NE(app.Find("GalleryList"), nullptr);
    EXPECT_EQ(app.LabelText("GalleryItem"), "beach.png");
    // The index counts from 0 in the list's order, so 1 is forest.png, after beach.png.
    app.Script().TapObject("GalleryItem", 1);
    app.Script().Frames(2);
    EXPECT_EQ(app.Find("GalleryList"), nullptr);
    EXPECT_TRUE(app.Logged(pickedLine));
    // The texture is named after the file without its extension.
    EXPECT_EQ(hub.layersDictionary.Find("background")->GetImage()->GetSprite()->GetTexture()->Name(), "forest");

    hub.ChangePart(0);
    app.Script().Frames(3);
    app.Script().TapObject("CloseGalleryList");
    app.Script().Frames(2);
    // Closing the list ends the pick with the same message as gallery-refuse, and the picture
    // picked before stays.
    EXPECT_TRUE(app.Logged(failedLine + "The user closed the gallery without choosing a picture."));
    EXPECT_EQ(hub.layersDictionary.Find("background")->GetImage()->GetSprite()->GetTexture()->Name(), "forest");
}

// The list on a folder of pictures, opened as the gallery cell opens it, in `language`.
struct ListedFolder {
    // Declared before the app, so that it is destroyed after it and the folder outlives the app
    // that reads it.
    enginetest::TemporaryFolder pictures;
    // Made only in Open, which lets a test fill the folder before the app starts.
    std::unique_ptr<apptest::AppRun> app;

    void Open(const std::string& language = "English") {
        app = std::make_unique<apptest::AppRun>([&](launch::LaunchOptions& options) {
            options.galleryFolder = pictures.path;
            options.language = language;
        });
        app->Script().Frames(2);
        app->Find("Layers")->GetComponent<model::Layers>()->ChangePart(0);
        // Stops in the very frame in which the list appears, at most five frames on, because the
        // tests count the thumbnails' frames from there.
        for (int frame = 0; frame < 5 && !app->Find("GalleryList"); ++frame)
            app->Script().Frames(1);
    }
    // Null until the item's thumbnail has arrived. The list must be open and hold the item, since
    // the lookups are not checked.
    std::shared_ptr<engine::Sprite> Thumbnail(size_t item) {
        return app->Find("GalleryItem", item)->FindChild("Thumbnail")->GetComponent<engine::Image>()->GetSprite();
    }
};

TEST(GalleryList, ShowsEachPicturesThumbnailOneAFrameAndItsTitleInTheDevicesLanguage) {
    ListedFolder folder;
    WritePng(folder.pictures.path / "beach.png", 640, 320);
    WritePng(folder.pictures.path / "forest.png", 30, 60);
    enginetest::WriteFileAtomically(folder.pictures.path / "broken.jpg", std::string("no picture"));
    folder.Open("German");
    apptest::AppRun& app = *folder.app;
    ASSERT_NE(app.Find("GalleryList"), nullptr);
    EXPECT_EQ(app.LabelText("GalleryTitle"), "Bild auswählen");
    EXPECT_EQ(app.Find("GalleryEmpty"), nullptr);
    EXPECT_EQ(app.LabelText("GalleryItem"), "beach.png");
    EXPECT_FALSE(folder.Thumbnail(0)) << "no thumbnail shows in the frame that shows the list";
    app.Script().Frames(1);
    ASSERT_TRUE(folder.Thumbnail(0));
    EXPECT_FALSE(folder.Thumbnail(1)) << "one a frame";
    // The longer side is brought down to 256 and the shape is kept: 640 x 320 becomes 256 x 128.
    EXPECT_EQ(folder.Thumbnail(0)->GetTexture()->Width(), 256);
    EXPECT_EQ(folder.Thumbnail(0)->GetTexture()->Height(), 128);
    // The order is beach, broken, forest. The broken file uses up a frame of its own, so the third
    // thumbnail needs two more frames.
    app.Script().Frames(2);
    ASSERT_TRUE(folder.Thumbnail(2));
    EXPECT_EQ(folder.Thumbnail(2)->GetTexture()->Width(), 30) << "a small picture keeps its size";
    EXPECT_FALSE(folder.Thumbnail(1)) << "the broken file's tile stays blank";
    EXPECT_TRUE(
        app.Logged("The thumbnail of broken.jpg cannot be shown: The data is neither a PNG nor a JPEG picture."));
}

TEST(GalleryList, ThumbnailsArriveInTheListsOrderAndClosingTheListDropsThoseNotShownYet) {
    ListedFolder folder;
    const std::vector<std::string> names = {"a", "b", "c", "d", "e", "f"};
    // Widths from 400 to 900 at one height give each thumbnail a height of its own, so a picture
    // in the wrong row would be noticed.
    for (size_t i = 0; i < names.size(); ++i)
        WritePng(folder.pictures.path / (names[i] + ".png"), 400 + 100 * int(i), 300);
    folder.Open();
    ASSERT_NE(folder.app->Find("GalleryList"), nullptr);
    folder.app->Script().Frames(2);
    ASSERT_TRUE(folder.Thumbnail(1));
    EXPECT_FALSE(folder.Thumbnail(2)) << "still the pale tile";
    // The tiles are gathered while the list is open, because it can no longer be found by name
    // once it is closed.
    std::vector<engine::Image*> tiles;
    for (size_t i = 0; i < names.size(); ++i)
        tiles.push_back(folder.app->Find("GalleryItem", i)->FindChild("Thumbnail")->GetComponent<engine::Image>());
    auto shown = [&] { return std::count_if(tiles.begin(), tiles.end(), [](auto* t) { return t->GetSprite(); }); };
    folder.app->Script().TapObject("CloseGalleryList");
    ASSERT_FALSE(folder.app->Find("GalleryList"));
    // Counted after the tap instead of assumed to be two, in case more arrived meanwhile. It must
    // stay below six, or the wait that follows would have nothing left to hold back.
    long shownWhenClosed = shown();
    EXPECT_LT(shownWhenClosed, long(names.size()));
    folder.app->Script().Wait(1);
    EXPECT_EQ(shown(), shownWhenClosed) << "nothing arrives after the list closed";

    // A list shown again decodes afresh, every thumbnail in its row.
    folder.app->Find("Layers")->GetComponent<model::Layers>()->ChangePart(0);
    // One frame for each thumbnail and two for the list to appear, eight for six pictures.
    folder.app->Script().Frames(2 + names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        ASSERT_TRUE(folder.Thumbnail(i)) << names[i];
        EXPECT_EQ(folder.Thumbnail(i)->GetTexture()->Name(), names[i]);
        // The width is the longer side, so the heights run 192, 154, 128, 110, 96 and 85.
        EXPECT_EQ(folder.Thumbnail(i)->GetTexture()->Height(), std::lround(256.0 * 300 / (400 + 100 * int(i))));
    }
}

TEST(GalleryList, AnEmptyFolderShowsWherePicturesAreLookedFor) {
    enginetest::TemporaryFolder pictures;
    apptest::AppRun app([&](launch::LaunchOptions& options) { options.galleryFolder = pictures.path; });
    app.Script().Frames(2);
    app.Find("Layers")->GetComponent<model::Layers>()->ChangePart(0);
    app.Script().Frames(2);
    ASSERT_NE(app.Find("GalleryList"), nullptr) << "the press shows something";
    EXPECT_EQ(app.Find("GalleryItem"), nullptr);
    std::string message = app.LabelText("GalleryEmpty");
    EXPECT_NE(message.find(pictures.path.string()), std::string::npos) << message;
    EXPECT_NE(message.find("PNG or JPEG"), std::string::npos) << message;
    app.Script().TapObject("CloseGalleryList");
    app.Script().Frames(2);
    // Closing an empty list gives a different reason than closing one with pictures: the folder
    // had none, not that the user declined.
    EXPECT_TRUE(app.Logged(failedLine + "No picture was found in " + pictures.path.string() + "."));
}

} // namespace

namespace {

TEST(GalleryLines, LinesWithoutTheirWordsStopTheScript) {
    apptest::AppRun app(
        [](launch::LaunchOptions& options) { options.assetsFolder = apptest::EditingCatalogue().folder.path; });
    for (const char* line : {"gallery-pick", "gallery-pick a.png b.png", "gallery-refuse now", "gallery-fail"}) {
        // Each line runs as a script of its own, so that the failure of one does not keep the next
        // from being tried.
        std::istringstream lines(line);
        std::ostringstream errors;
        EXPECT_EQ(app.Script().Run(lines, "test", errors), 1) << line;
        EXPECT_NE(errors.str().find("usage: "), std::string::npos) << errors.str();
    }
    EXPECT_NE(app.Script().Help().find("gallery-fail MESSAGE"), std::string::npos);
}

TEST(GalleryLines, TheAccessOptionTakesTheStatusInAnyCase) {
    using platform::GalleryAccessStatus;
    struct Case {
        const char* word;
        GalleryAccessStatus status;
    };
    for (Case c : {Case{"denied", GalleryAccessStatus::Denied}, Case{"Restricted", GalleryAccessStatus::Restricted},
                   Case{"AUTHORISED", GalleryAccessStatus::Authorised}})
        EXPECT_EQ(launch::LaunchOptions::Parse({"--gallery-access", c.word}).galleryAccess, c.status) << c.word;
    EXPECT_EQ(launch::LaunchOptions::Parse({}).galleryAccess, GalleryAccessStatus::Authorised);
    // An unknown word is an error and does not fall back to the default, Authorised.
    EXPECT_THROW(launch::LaunchOptions::Parse({"--gallery-access", "maybe"}), launch::OptionError);
}

} // namespace
