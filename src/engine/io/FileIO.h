#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The whole file, or nothing when it cannot be read. Files are replaced through the engine's
// FileSystem (Engine::Files), which keeps every replacement whole.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file);
std::optional<std::string> ReadFileText(const std::filesystem::path& file);

} // namespace engine
