// Reading whole files: only regular files, within a size limit, and never waiting on a named pipe.

#include "EngineTestKit.h"

#include "engine/io/FileIO.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>

using namespace engine;
using enginetest::TemporaryFolder;
using Problem = FileReadError::Problem;

namespace {

// Gives the reason a read was refused, or nullopt when it succeeded; an exception of another type
// goes on to the test.
std::optional<Problem> ProblemReading(const std::filesystem::path& file, size_t maxBytes = anyFileSize) {
    try {
        ReadWholeFile(file, maxBytes);
        return std::nullopt;
    } catch (const FileReadError& error) {
        return error.GetProblem();
    }
}

// Within a block of 256 bytes the values differ, since 131 is odd, and i / 256 shifts the next
// block by one: byte 0 is 0 and byte 256 is 1. A block read twice or put in the wrong place
// therefore shows, up to the repeat after 65536 bytes.
std::vector<uint8_t> Pattern(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>((i * 131 + i / 256) & 0xff);
    return bytes;
}

} // namespace

TEST(FileIO, ReadsEveryByteOfFilesOfAnySize) {
    TemporaryFolder folder;
    for (size_t size : {0u, 1u, 511u, 512u, 513u, 4096u, 4609u, 1u << 20}) {
        SCOPED_TRACE(size);
        const std::vector<uint8_t> written = Pattern(size);
        const std::filesystem::path file = folder.path / ("file-" + std::to_string(size));
        // The temporary stream is closed at the end of this statement, so the bytes are written
        // out before the read below.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(written.data()), size);

        std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(file);
        // For size 0 this asks for an empty vector rather than nullopt.
        ASSERT_TRUE(bytes);
        EXPECT_EQ(*bytes, written);
        std::optional<std::string> text = ReadFileText(file);
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, std::string(written.begin(), written.end()));
    }
}

TEST(FileIO, ReadsAWholeFileWithinItsLimit) {
    TemporaryFolder folder;
    std::ofstream(folder.path / "ten.txt") << "0123456789";
    EXPECT_EQ(ReadWholeTextFile(folder.path / "ten.txt", 10), "0123456789");
    EXPECT_EQ(ReadFileBytes(folder.path / "ten.txt")->size(), 10u);
    // The limit is inclusive: ten bytes pass with a limit of 10 and are refused with 9.
    EXPECT_EQ(ProblemReading(folder.path / "ten.txt", 9), Problem::TooLarge);
    std::ofstream(folder.path / "empty.txt");
    EXPECT_EQ(ReadFileText(folder.path / "empty.txt"), "");
}

TEST(FileIO, RefusesWhatIsNoRegularFileAndSaysWhy) {
    TemporaryFolder folder;
    std::filesystem::create_directories(folder.path / "folder.json" / "inside");
    EXPECT_EQ(ProblemReading(folder.path / "missing.json"), Problem::Missing);
    EXPECT_EQ(ProblemReading(folder.path / "folder.json"), Problem::NotARegularFile);
    EXPECT_EQ(ReadFileText(folder.path / "folder.json"), std::nullopt);
    try {
        ReadWholeTextFile(folder.path / "folder.json");
        FAIL() << "a folder was read";
    } catch (const FileReadError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "the file " + (folder.path / "folder.json").string() + " is a folder, not a file");
    }
}

// Opening a named pipe for reading waits until something opens it for writing: a reader that opened it
// would hang the app at start. If the read blocks all the same, the test opens the pipe's other end to
// let it go before it fails.
TEST(FileIO, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
    TemporaryFolder folder;
    std::filesystem::path pipe = folder.path / "autoSave.avatar";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    // The read runs on its own thread so that the wait can time out. The future's destructor waits
    // for that thread, so a blocked read has to be released before FAIL leaves the test.
    auto read = std::async(std::launch::async, [&] { return ProblemReading(pipe); });
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // With O_NONBLOCK this open fails at once when no reader holds the pipe, instead of
        // blocking in turn; closing the writer gives a waiting reader the end of the file.
        int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            close(writer);
        FAIL() << "reading a named pipe blocked";
    }
    EXPECT_EQ(read.get(), Problem::NotARegularFile);
    EXPECT_EQ(ReadFileBytes(pipe), std::nullopt);
}
