#pragma once

#include "engine/backend/FileSystem.h"

namespace platform::headless {

// The files of an engine that must leave nothing behind: every replacement is accepted and forgotten.
// The command-line renderer runs the catalogue's hub in such an engine, so that the stored settings and
// the autosave that the hub keeps up are never written over the app's own, nor anywhere else.
class DiscardingFileSystem final : public engine::FileSystem {
public:
    void WriteAtomically(const std::filesystem::path&, std::span<const uint8_t>) override {}
    void MoveAtomically(const std::filesystem::path&, const std::filesystem::path&) override {}
    // Nothing is ever written, so nothing is left half-written.
    std::vector<std::filesystem::path> RemoveUnfinishedWrites(const std::filesystem::path&) override { return {}; }
};

} // namespace platform::headless
