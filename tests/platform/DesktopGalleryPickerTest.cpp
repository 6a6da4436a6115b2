// The desktop gallery's pick: the decoding of the chosen file, the answers queued by automation, the app's
// own list and the Pictures folder.

#include "platform/desktop/DesktopGalleryPicker.h"

#include "engine/EngineTestKit.h"
#include "engine/image/Texture.h"
#include "engine/io/FileIO.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using enginetest::TemporaryFolder;
using platform::DesktopDialogs;
using platform::DesktopGalleryPicker;
using platform::GalleryPick;

namespace {

// Writes a real PNG of the given size. The tests tell pictures apart by their size alone, so the
// pixels do not matter.
void WritePng(const std::filesystem::path& file, int width, int height) {
    engine::Texture texture(width, height);
    enginetest::WriteFileAtomically(file, texture.EncodeToPNG());
}

TEST(DesktopGalleryPicker, DecodesPicturesAndRefusesOtherFiles) {
    TemporaryFolder folder;
    WritePng(folder.path / "wide.png", 30, 10);
    enginetest::WriteFileAtomically(folder.path / "notes.png", std::string("plain text, not a picture"));
    WritePng(folder.path / "huge.png", 2, 2); // then made sparse past the limit: nothing is written
    // One byte over the limit is the smallest size that must be refused. The file still begins
    // with a valid PNG, so its size is the only ground for the refusal.
    std::filesystem::resize_file(folder.path / "huge.png", DesktopGalleryPicker::maxFileBytes + 1);
    struct Case {
        std::filesystem::path file;
        int width; // 0: refused
        // Only the start is compared, because the messages that end in ": " go on with a reason
        // that is not fixed here.
        std::string errorStart;
    };
    // This fixture must fail with the same message as a file that is no picture, not with the "is
    // too large" one, which belongs to the size of the file.
    const std::filesystem::path limit = std::filesystem::path(AVATAR_FIXTURES_DIR) / "gallery/over-the-limit.png";
    for (const Case& c :
         {Case{folder.path / "wide.png", 30, ""},
          Case{folder.path / "notes.png", 0,
               "The file " + (folder.path / "notes.png").string() + " is not a picture this app can show: "},
          Case{limit, 0, "The file " + limit.string() + " is not a picture this app can show: "},
          Case{folder.path / "huge.png", 0, "The picture " + (folder.path / "huge.png").string() + " is too large."},
          Case{folder.path / "missing.png", 0,
               "The picture " + (folder.path / "missing.png").string() + " cannot be read."}}) {
        GalleryPick pick = DesktopGalleryPicker::Decode(c.file);
        if (c.width) {
            // Stops the test here on failure, since the next lines read the picture.
            ASSERT_TRUE(pick.picture) << pick.error;
            EXPECT_EQ(pick.picture->Width(), c.width);
            // The height can be a constant because wide.png, 30 by 10, is the one case that
            // decodes.
            EXPECT_EQ(pick.picture->Height(), 10);
        } else {
            EXPECT_FALSE(pick.picture) << c.file;
            // rfind with position 0 can match only at the very start, so a result of 0 means that
            // the error begins with the expected text; otherwise it is npos.
            EXPECT_EQ(pick.error.rfind(c.errorStart, 0), 0u) << pick.error;
        }
    }
}

TEST(DesktopGalleryPicker, AnswersArriveOnPollInTheOrderQueued) {
    TemporaryFolder folder;
    WritePng(folder.path / "a.png", 2, 2);
    DesktopGalleryPicker gallery(folder.path, DesktopDialogs::Never);
    // The answer is set before the request, so no dialog has to be shown to get it.
    gallery.SetAccessAnswer(platform::GalleryAccessStatus::Restricted);
    std::vector<std::string> answers;
    gallery.RequestReadAccess(true, [&](platform::GalleryAccessStatus status, const std::string&) {
        answers.push_back(platform::GalleryAccessStatusName(status));
    });
    // The callback may run only from Poll(), so a caller can finish its own work after the request
    // before the answer arrives.
    EXPECT_TRUE(answers.empty()) << "nothing is answered inside the request";
    gallery.Poll();
    EXPECT_EQ(answers, std::vector<std::string>{"Restricted"});

    // All three answers are queued before the first pick. Each pick then takes one, oldest first:
    // the file, the refusal, the error.
    gallery.AnswerNextPickWithFile(folder.path / "a.png");
    gallery.AnswerNextPickWithRefusal();
    gallery.AnswerNextPickWithError("the disk is gone");
    // Turns a pick into one word or its error text, so that the three different outcomes can be
    // compared as a single list.
    auto record = [&](const GalleryPick& pick) { answers.push_back(pick.picture ? "picture" : pick.error); };
    // Drops "Restricted", left from the access request above.
    answers.clear();
    // Each pick is polled to its end before the next begins, because a second pick made while one
    // is open gets no picture.
    for (int i = 0; i < 3; ++i) {
        gallery.PickImage(true, record);
        gallery.Poll();
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"picture", "The user closed the gallery without choosing a picture.",
                                                 "the disk is gone"}));
}

TEST(DesktopGalleryPicker, WithoutAChooserTheListOffersThePicturesOfTheFolder) {
    TemporaryFolder folder;
    WritePng(folder.path / "b.JPG", 2, 2); // a PNG under a JPEG name still decodes: the data decides
    WritePng(folder.path / "a.png", 3, 3);
    enginetest::WriteFileAtomically(folder.path / "c.txt", std::string("text"));
    // A folder with a picture's extension must not be offered, and neither must the text file
    // above.
    std::filesystem::create_directory(folder.path / "sub.png");
    DesktopGalleryPicker gallery(folder.path, DesktopDialogs::Never);
    std::vector<std::filesystem::path> offered;
    // Keeps the picker's callback, so that the test can play the user and choose after PickImage
    // has returned.
    std::function<void(std::optional<std::filesystem::path>)> choose;
    gallery.SetListChooser([&](platform::GalleryFileKind kind, const std::vector<std::filesystem::path>& pictures,
                               const auto&, auto chosen) {
        EXPECT_EQ(kind, platform::GalleryFileKind::Picture);
        offered = pictures;
        choose = std::move(chosen);
    });
    std::optional<GalleryPick> answer;
    gallery.PickImage(true, [&](const GalleryPick& pick) { answer = pick; });
    // The list is ready before any Poll(). b.JPG was written first but comes second, so the order
    // is by name and not by creation, and its capitals show that the extension is matched without
    // regard to case.
    EXPECT_EQ(offered, (std::vector<std::filesystem::path>{folder.path / "a.png", folder.path / "b.JPG"}));
    ASSERT_TRUE(choose);
    // Made while the first pick still waits for its choice. It must get no picture, and the first
    // pick must still be answered below.
    gallery.PickImage(true, [&](const GalleryPick& pick) { EXPECT_FALSE(pick.picture) << "one pick at a time"; });
    choose(folder.path / "a.png");
    gallery.Poll();
    ASSERT_TRUE(answer && answer->picture);
    // A width of 3 identifies a.png; b.JPG is 2 wide.
    EXPECT_EQ(answer->picture->Width(), 3);
}

TEST(DesktopGalleryPicker, AnEmptyFolderShowsTheListToSayWhereAndItsCloseAnswersWithAnError) {
    TemporaryFolder folder;
    DesktopGalleryPicker gallery(folder.path, DesktopDialogs::Never);
    std::optional<std::filesystem::path> shownFor;
    std::function<void(std::optional<std::filesystem::path>)> choose;
    gallery.SetListChooser([&](auto, const auto& pictures, const std::filesystem::path& where, auto chosen) {
        EXPECT_TRUE(pictures.empty());
        shownFor = where;
        choose = std::move(chosen);
    });
    std::string error;
    gallery.PickImage(true, [&](const GalleryPick& pick) { error = pick.error; });
    // The list is shown even with nothing to offer, and it is given the folder so that it can name
    // it.
    EXPECT_EQ(shownFor, folder.path);
    ASSERT_TRUE(choose);
    // An empty choice means that the list was closed. As there was nothing to choose from, the
    // error names the folder instead of saying that the user closed the gallery.
    choose(std::nullopt);
    gallery.Poll();
    EXPECT_EQ(error, "No picture was found in " + folder.path.string() + ".");

    // Without a list to show, the pick is answered so at once.
    DesktopGalleryPicker withoutList(folder.path, DesktopDialogs::Never);
    withoutList.PickImage(true, [&](const GalleryPick& pick) { error = pick.error; });
    // The text left from the first picker is the same as the one expected next, so without this
    // the check could pass on the old answer. Clearing after the request also shows that the new
    // answer comes from Poll().
    error.clear();
    withoutList.Poll();
    EXPECT_EQ(error, "No picture was found in " + folder.path.string() + ".");
}

TEST(DesktopGalleryPicker, AFilePickReadsAFileOfItsKindFromItsOwnFolderUpToTheLimit) {
    TemporaryFolder pictures, avatars;
    enginetest::WriteFileAtomically(avatars.path / "b.avatar", std::string(10, 'x'));
    // One byte over the limit of 10 that the picks below pass, while b.avatar meets it exactly.
    // The capitals test the matching of the extension.
    enginetest::WriteFileAtomically(avatars.path / "a.AVATAR", std::string(11, 'y'));
    enginetest::WriteFileAtomically(avatars.path / "c.png", std::string("not an avatar file"));
    WritePng(pictures.path / "p.png", 2, 2);
    std::filesystem::create_directory(avatars.path / "folder.avatar");
    // The third argument is the folder for avatar files. Pictures keep their own, so p.png must
    // not turn up in the list.
    DesktopGalleryPicker gallery(pictures.path, DesktopDialogs::Never, avatars.path);
    std::vector<std::filesystem::path> offered;
    std::function<void(std::optional<std::filesystem::path>)> choose;
    gallery.SetListChooser([&](platform::GalleryFileKind kind, const auto& files, const auto& folder, auto chosen) {
        EXPECT_EQ(kind, platform::GalleryFileKind::AvatarFile);
        EXPECT_EQ(folder, avatars.path);
        offered = files;
        choose = std::move(chosen);
    });
    // What choosing `file` must give with a limit of 10 bytes. `bytes` of 0 stands for no data at
    // all and requires an error text.
    struct Case {
        std::filesystem::path file;
        size_t bytes; // what is read; 0: nothing
        bool tooLarge;
    };
    // With 10 bytes b.avatar is read, so the limit is inclusive; with 11 a.AVATAR is too large and
    // gives no bytes. The folder and the missing file are not in the list but are chosen all the
    // same, as when an entry changes after the list was shown; they must fail without being called
    // too large.
    for (const Case& c : {Case{avatars.path / "b.avatar", 10, false}, Case{avatars.path / "a.AVATAR", 0, true},
                          Case{avatars.path / "folder.avatar", 0, false}, Case{avatars.path / "gone.avatar", 0, false}}) {
        SCOPED_TRACE(c.file);
        // Made anew for each case, so an answer from the round before cannot pass for this one.
        std::optional<platform::GalleryFile> answer;
        gallery.PickFile(platform::GalleryFileKind::AvatarFile, 10, [&](const platform::GalleryFile& file) {
            answer = file;
        });
        EXPECT_EQ(offered, (std::vector<std::filesystem::path>{avatars.path / "a.AVATAR", avatars.path / "b.avatar"}));
        ASSERT_TRUE(choose);
        choose(c.file);
        gallery.Poll();
        ASSERT_TRUE(answer);
        // The name is filled in for failed reads too, so a message can say which file it was.
        EXPECT_EQ(answer->name, c.file.filename().string());
        EXPECT_EQ(answer->bytes ? answer->bytes->size() : 0, c.bytes);
        EXPECT_EQ(answer->tooLarge, c.tooLarge);
        // The error is empty exactly when bytes were read; a file that is too large therefore sets
        // both the flag and an error.
        EXPECT_EQ(answer->error.empty(), c.bytes > 0) << answer->error;
    }
    // Automation's answer serves a file pick as it serves a picture's.
    gallery.AnswerNextPickWithFile(avatars.path / "b.avatar");
    std::optional<platform::GalleryFile> queued;
    gallery.PickFile(platform::GalleryFileKind::AvatarFile, 64, [&](const platform::GalleryFile& file) { queued = file; });
    gallery.Poll();
    ASSERT_TRUE(queued && queued->bytes);
    EXPECT_EQ(std::string(queued->bytes->begin(), queued->bytes->end()), std::string(10, 'x'));
}

// This test changes the environment of the whole process and puts it back at the end. Its checks
// are EXPECTs, which do not leave the function, so a failed case still reaches the restoring loop.
TEST(DesktopGalleryPicker, ThePicturesFolderComesFromTheUserDirsFile) {
    TemporaryFolder folder;
    struct Saved {
        std::string name;
        // Empty when the variable was not set, which is different from being set to an empty
        // string and is restored by unsetting it.
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
        const char* value = std::getenv(name);
        // The value is copied because the pointer from getenv may no longer be valid after setenv
        // changes the variable.
        saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    setenv("HOME", "/home/someone", 1);
    // Points the lookup at the temporary folder, so the user's real user-dirs file plays no part.
    setenv("XDG_CONFIG_HOME", folder.path.c_str(), 1);
    struct Case {
        std::string file; // empty: no user-dirs file
        std::filesystem::path folder;
    };
    for (const Case& c :
         {Case{"", "/home/someone/Pictures"},
          Case{"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/someone/Bilder"},
          Case{"XDG_PICTURES_DIR=\"/data/photos\"\n", "/data/photos"}}) {
        // Clears the file of the case before, so that each case sees only its own. Removing a file
        // that does not exist is no error here.
        std::filesystem::remove(folder.path / "user-dirs.dirs");
        if (!c.file.empty())
            enginetest::WriteFileAtomically(folder.path / "user-dirs.dirs", c.file);
        EXPECT_EQ(DesktopGalleryPicker::DefaultPicturesFolder(), c.folder) << c.file;
    }
    for (const Saved& s : saved) {
        if (s.value)
            setenv(s.name.c_str(), s.value->c_str(), 1);
        else
            unsetenv(s.name.c_str());
    }
}

} // namespace
