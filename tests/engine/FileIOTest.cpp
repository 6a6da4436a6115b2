// Reading a whole file: every byte, whatever the file's size against the reader's stream buffer and
// pieces, and nothing for a file that is not there.

#include "EngineTestKit.h"

#include "engine/io/FileIO.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

std::vector<uint8_t> Pattern(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>((i * 131 + i / 256) & 0xff);
    return bytes;
}

} // namespace

TEST(FileIO, ReadsEveryByteOfFilesOfAnySize) {
    enginetest::TemporaryFolder folder;
    for (size_t size : {0u, 1u, 511u, 512u, 513u, 4096u, 4609u, 1u << 20}) {
        SCOPED_TRACE(size);
        const std::vector<uint8_t> written = Pattern(size);
        const std::filesystem::path file = folder.path / ("file-" + std::to_string(size));
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(written.data()), size);

        std::optional<std::vector<uint8_t>> bytes = engine::ReadFileBytes(file);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(*bytes, written);
        std::optional<std::string> text = engine::ReadFileText(file);
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, std::string(written.begin(), written.end()));
    }
}

TEST(FileIO, AFileThatIsNotThereReadsAsNothing) {
    enginetest::TemporaryFolder folder;
    EXPECT_FALSE(engine::ReadFileBytes(folder.path / "missing"));
    EXPECT_FALSE(engine::ReadFileText(folder.path / "missing"));
}
