// The durable file replacement that the app's saves go through on Linux, Android and Apple systems.

#include "engine/EngineTestKit.h"

#include "engine/io/FileIO.h"
#include "platform/posix/PosixFileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using enginetest::TemporaryFolder;
using platform::posix::PosixFileSystem;

// Counts the direct children of a folder and does not look inside subfolders, so a root holding
// only "taken" with "inside" below it gives 1.
size_t EntriesIn(const std::filesystem::path& folder) {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++count;
    return count;
}

TEST(PosixFileSystem, ReplacesAWholeFileAndCreatesMissingFolders) {
    TemporaryFolder root;
    PosixFileSystem files;
    const std::filesystem::path file = root.path / "a" / "b" / "avatar.avatar";
    // The first text is longer than the second on purpose: writing over it in place without
    // cutting it short would leave "newolder and longer text".
    files.WriteAtomically(file, std::string_view("an older and longer text"));
    files.WriteAtomically(file, std::string_view("new"));
    EXPECT_EQ(engine::ReadFileText(file), "new");
    // The 0 and the 255 show that bytes pass through as they are: a zero does not end the data.
    const std::vector<uint8_t> bytes{0, 1, 2, 255};
    files.WriteAtomically(file, bytes);
    EXPECT_EQ(engine::ReadFileBytes(file), bytes);
    EXPECT_EQ(EntriesIn(file.parent_path()), 1u) << "no temporary file is left behind";
}

TEST(PosixFileSystem, AFailedReplacementThrowsAndLeavesWhatWasThere) {
    TemporaryFolder root;
    PosixFileSystem files;
    // A folder cannot be replaced by a file: the rename fails after the temporary file was written.
    const std::filesystem::path folder = root.path / "taken";
    // The inner folder gives "taken" contents, so the check after the failure can tell an
    // untouched folder from one that was emptied or made anew.
    std::filesystem::create_directories(folder / "inside");
    EXPECT_THROW(files.WriteAtomically(folder, std::string_view("text")), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "inside"));
    EXPECT_EQ(EntriesIn(root.path), 1u) << "no temporary file is left behind";
    // Below a file there is no folder to write into.
    enginetest::WriteFileAtomically(root.path / "plain", std::string_view("kept"));
    // "plain" is a regular file, so the missing parent folder cannot be created. std::filesystem
    // errors derive from std::runtime_error too, so the check accepts either kind.
    EXPECT_THROW(files.WriteAtomically(root.path / "plain" / "child", std::string_view("text")), std::runtime_error);
    EXPECT_EQ(engine::ReadFileText(root.path / "plain"), "kept");
}

TEST(PosixFileSystem, MovesAFileOverAnotherInOneStep) {
    TemporaryFolder root;
    PosixFileSystem files;
    enginetest::WriteFileAtomically(root.path / "new.json", std::string_view("new"));
    enginetest::WriteFileAtomically(root.path / "old.json", std::string_view("old"));
    files.MoveAtomically(root.path / "new.json", root.path / "old.json");
    EXPECT_EQ(engine::ReadFileText(root.path / "old.json"), "new");
    EXPECT_FALSE(std::filesystem::exists(root.path / "new.json"));
    // Without a file to move, the old one stays.
    EXPECT_THROW(files.MoveAtomically(root.path / "new.json", root.path / "old.json"), std::runtime_error);
    // The first move used up new.json, so the second one fails for lack of a source and must not
    // have touched the target before it noticed.
    EXPECT_EQ(engine::ReadFileText(root.path / "old.json"), "new");
}

// Temporary files of writes that a crash cut short are removed at the next start; those of a writer still
// running, and every other file, stay.
TEST(PosixFileSystem, RemovesTheTemporaryFilesOfEndedWritersOnly) {
    TemporaryFolder root;
    // A child that exits at once yields a process number that was real and has ended. It leaves
    // through _exit, so it runs none of the test program's exit handlers and flushes none of its
    // copied output buffers.
    pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    ASSERT_GT(ended, 0);
    // Until it is waited for, an ended child remains as a zombie whose number still counts as
    // existing, and its file would look like that of a running writer.
    waitpid(ended, nullptr, 0);
    auto suffix = [](pid_t pid) { return ".tmp-" + std::to_string(pid); };
    // A file with this process's own number is expected to go as well, although the process runs,
    // so the call belongs before its own writes. The names stand in sorted order, as the
    // comparison below needs.
    const std::vector<std::string> stale = {"autoSave.avatar" + suffix(ended), "settings.json" + suffix(getpid())};
    // The parent process is alive while the test runs. The later names each break the pattern in
    // one way: no suffix, no number, nothing before the suffix, a negative number, or letters
    // after the digits.
    const std::vector<std::string> kept = {"slot1.avatar" + suffix(getppid()), // a writer still running
                                           "slot1.avatar",
                                           "notes.tmp-abc",
                                           ".tmp-" + std::to_string(ended),
                                           "a.tmp-",
                                           "a.tmp--5",
                                           "a.tmp-12x"};
    for (const auto& name : stale)
        enginetest::WriteFileAtomically(root.path / name, std::string_view("part of a sa"));
    for (const auto& name : kept)
        enginetest::WriteFileAtomically(root.path / name, std::string_view("kept"));
    // The folder's name matches the pattern with an ended writer, so only its being a folder can
    // save it.
    std::filesystem::create_directories(root.path / ("folder" + suffix(ended)));

    PosixFileSystem files;
    std::vector<std::filesystem::path> removed = files.RemoveUnfinishedWrites(root.path);
    std::vector<std::string> removedNames;
    for (const auto& file : removed)
        removedNames.push_back(file.filename().string());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::sort(removedNames.begin(), removedNames.end());
    EXPECT_EQ(removedNames, stale);
    for (const auto& name : kept)
        EXPECT_TRUE(std::filesystem::exists(root.path / name)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(root.path / ("folder" + suffix(ended))));
    // A folder that does not exist yet, as at a first start, gives an empty list and no exception.
    EXPECT_TRUE(files.RemoveUnfinishedWrites(root.path / "missing").empty());
}

} // namespace
