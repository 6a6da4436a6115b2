#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// The file operations that need the operating system: replacing a file durably, by new bytes or by
// another file. Every file the app replaces (stored settings, avatar files, pictures, screenshots, scene
// dumps, the banner configuration) is written through it, so that a crash leaves the old or the new file,
// never a part of one. The engine holds one (Engine::Files);
// reading files needs only the standard library (engine/io/FileIO.h).
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Replaces `file` with `bytes`: they go to a temporary file in the same folder, are flushed to disk,
    // and the temporary file is renamed over the old one. Missing folders are created. Throws
    // std::runtime_error on failure; the old file is then left as it was.
    virtual void WriteAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes) = 0;
    // Renames `from` over `to` in one step, so that `to` is always the old or the new file, and makes the
    // rename durable. Throws std::runtime_error on failure; both files are then as they were.
    virtual void MoveAtomically(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Removes what writes interrupted by a crash or a kill left in `folder`: the temporary files of this
    // file system's own naming whose writer is no longer running (they are never renamed into place).
    // Other files stay. Returns the files removed; never throws.
    virtual std::vector<std::filesystem::path> RemoveUnfinishedWrites(const std::filesystem::path& folder) = 0;
    // The same for text, written byte for byte.
    void WriteAtomically(const std::filesystem::path& file, std::string_view text) {
        WriteAtomically(file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
};

} // namespace engine
