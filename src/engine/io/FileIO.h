#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Replaces `file` with `bytes` so that a crash leaves either the old or the new file, never a part of
// one: the bytes go to a temporary file in the same folder, are flushed to disk, and the temporary file
// is renamed over the old one. Missing folders are created. Throws std::runtime_error on failure.
void WriteFileAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes);
void WriteFileAtomically(const std::filesystem::path& file, std::string_view text);

// The whole file, or nothing when it cannot be read.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file);
std::optional<std::string> ReadFileText(const std::filesystem::path& file);

} // namespace engine
