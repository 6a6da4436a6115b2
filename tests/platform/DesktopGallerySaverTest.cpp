// The desktop gallery: pictures land in its folder, written whole, and never replace one another; the
// default folder comes from the user-dirs file.

#include "platform/desktop/DesktopGallerySaver.h"
#include "engine/EngineTestKit.h"
#include "engine/io/FileIO.h"

#include <gtest/gtest.h>

#include <vector>

using enginetest::TemporaryFolder;
using platform::DesktopGallerySaver;
using platform::GallerySaveResult;

namespace {

// Saves and hands back the result as if the call were a plain function. The callback writes to
// locals by reference, so this relies on it running before SaveImageToGallery returns; the count
// checks that it ran exactly once.
GallerySaveResult Save(DesktopGallerySaver& gallery, const std::string& name, const std::vector<uint8_t>& bytes) {
    GallerySaveResult outcome;
    int calls = 0;
    gallery.SaveImageToGallery(bytes, name, [&](const GallerySaveResult& result) {
        outcome = result;
        ++calls;
    });
    EXPECT_EQ(calls, 1) << name;
    return outcome;
}

TEST(DesktopGallerySaver, ThePicturesFolderComesFromTheUserDirsFile) {
    struct Case {
        const char* name;
        std::string file;
        // Empty when the text names no usable folder, which leaves the choice of a default to the
        // caller.
        std::optional<std::filesystem::path> folder;
    };
    const Case cases[] = {
        {"home relative", "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/u/Bilder"},
        {"absolute", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"/data/photos\"\n", "/data/photos"},
        {"home itself", "XDG_PICTURES_DIR=\"$HOME\"", "/home/u"},
        {"relative is ignored", "XDG_PICTURES_DIR=\"photos\"\n", std::nullopt},
        {"unterminated", "XDG_PICTURES_DIR=\"$HOME/Bilder\n", std::nullopt},
        {"commented out", "# XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", std::nullopt},
        {"none", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", std::nullopt},
    };
    // The home folder is passed in, so "$HOME/Bilder" becomes "/home/u/Bilder" without touching
    // the environment. The "home itself" case also has no newline at its end, so the last line
    // must count without one.
    for (const Case& c : cases)
        EXPECT_EQ(DesktopGallerySaver::PicturesFolderIn(c.file, "/home/u"), c.folder) << c.name;
}

} // namespace

TEST(DesktopGallerySaver, SavesInSameSecondKeepEveryPicture) {
    TemporaryFolder pictures;
    platform::posix::PosixFileSystem fileSystem;
    // The "Avatars" folder does not exist yet; the first save has to create it.
    DesktopGallerySaver gallery(pictures.path / "Avatars", fileSystem);
    const std::string name = "avatar-07.14.2023-03.25.09.png";
    const std::vector<std::vector<uint8_t>> contents{{1, 2, 3}, {4, 5}, {6}};
    // The counter starts at 2 and goes before the extension, so the files keep their type.
    const char* expectedNames[] = {"avatar-07.14.2023-03.25.09.png", "avatar-07.14.2023-03.25.09-2.png",
                                   "avatar-07.14.2023-03.25.09-3.png"};
    for (size_t i = 0; i < contents.size(); ++i) {
        GallerySaveResult result = Save(gallery, name, contents[i]);
        ASSERT_TRUE(result.saved) << result.error;
        EXPECT_EQ(result.file, pictures.path / "Avatars" / expectedNames[i]);
    }
    // The contents are read only after all three saves, so a later save that overwrote an earlier
    // picture would show here.
    for (size_t i = 0; i < contents.size(); ++i)
        EXPECT_EQ(engine::ReadFileBytes(pictures.path / "Avatars" / expectedNames[i]), contents[i]) << expectedNames[i];
    size_t files = 0;
    // Each regular file adds 1, so the sum must be 3; a leftover from writing would make it
    // larger.
    for (const auto& entry : std::filesystem::directory_iterator(pictures.path / "Avatars"))
        files += entry.is_regular_file();
    EXPECT_EQ(files, contents.size()) << "no temporary file is left behind";
}

TEST(DesktopGallerySaver, ACounterSkipsNamesTakenByAnyKindOfEntry) {
    TemporaryFolder pictures;
    platform::posix::PosixFileSystem fileSystem;
    DesktopGallerySaver gallery(pictures.path, fileSystem);
    enginetest::WriteFileAtomically(pictures.path / "a.png", std::string_view("old"));
    std::filesystem::create_directory(pictures.path / "a-2.png");
    // The link's target does not exist, so a check that follows links would take a-3.png for a
    // free name. Writing through the link would create "nowhere", which the last check rules out.
    std::filesystem::create_symlink(pictures.path / "nowhere", pictures.path / "a-3.png");
    GallerySaveResult result = Save(gallery, "a.png", {9});
    ASSERT_TRUE(result.saved) << result.error;
    // a.png, a-2.png and a-3.png are taken by a file, a folder and a link, so 4 is the first free
    // number.
    EXPECT_EQ(result.file, pictures.path / "a-4.png");
    EXPECT_EQ(engine::ReadFileText(pictures.path / "a.png"), "old");
    EXPECT_FALSE(std::filesystem::exists(pictures.path / "nowhere"));
}

TEST(DesktopGallerySaver, RefusesNamesThatLeaveTheFolderAndReportsWriteFailures) {
    TemporaryFolder root;
    platform::posix::PosixFileSystem fileSystem;
    struct Case {
        std::filesystem::path folder;
        std::string name;
    };
    // A plain file stands where the last case wants its gallery folder, so that save fails on the
    // disk and not because of its name.
    enginetest::WriteFileAtomically(root.path / "file", std::string_view("not a folder"));
    const Case cases[] = {
        {root.path / "gallery", "../escaped.png"},
        {root.path / "gallery", "sub/inner.png"},
        {root.path / "gallery", ""},
        {root.path / "gallery", ".."},
        {root.path / "file", "a.png"},
    };
    for (const Case& c : cases) {
        DesktopGallerySaver gallery(c.folder, fileSystem);
        GallerySaveResult result = Save(gallery, c.name, {1});
        EXPECT_FALSE(result.saved) << c.name;
        // Each refusal must also give a reason, whether it came from the name or from the write.
        EXPECT_FALSE(result.error.empty()) << c.name;
    }
    // This is where "../escaped.png" would lead from the gallery folder. Checking the disk shows
    // that nothing was written before the refusal was reported.
    EXPECT_FALSE(std::filesystem::exists(root.path / "escaped.png"));
    EXPECT_FALSE(std::filesystem::exists(root.path / "gallery" / "sub"));
}
