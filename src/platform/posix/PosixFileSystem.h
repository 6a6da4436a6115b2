#pragma once

#include "engine/backend/FileSystem.h"

namespace platform::posix {

// Durable file replacement with the POSIX calls that Linux, Android and Apple systems share: the bytes go
// to "<file>.tmp-<pid>", which is flushed (fsync), renamed over the file and made durable by flushing the
// folder too. launch::PlatformBackends creates the one the engine uses, for a window and headless alike.
class PosixFileSystem final : public engine::FileSystem {
public:
    using engine::FileSystem::WriteAtomically;
    void WriteAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes) override;
    void MoveAtomically(const std::filesystem::path& from, const std::filesystem::path& to) override;
    // Removes the "<file>.tmp-<pid>" files of processes that have ended, and this process's own: at its
    // start none of its writes is under way.
    std::vector<std::filesystem::path> RemoveUnfinishedWrites(const std::filesystem::path& folder) override;
};

} // namespace platform::posix
