#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// Reading whole files. Only regular files are read: a folder, a named pipe or a device where a file should
// be is refused before anything opens it, so that a read never blocks on a pipe that nobody writes to.
// Files are replaced through the engine's FileSystem (Engine::Files), which keeps every replacement whole.

// Why a file could not be read. The message names the file and the reason, for the debug log.
class FileReadError : public std::runtime_error {
public:
    enum class Problem { Missing, NotARegularFile, TooLarge, Unreadable };
    FileReadError(Problem problem, const std::string& message) : std::runtime_error(message), problem(problem) {}
    Problem GetProblem() const { return problem; }

private:
    Problem problem;
};

constexpr size_t anyFileSize = std::numeric_limits<size_t>::max();

// The whole of `file`. Throws FileReadError when it is missing, is no regular file, holds more than
// `maxBytes` or cannot be read.
std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& file, size_t maxBytes = anyFileSize);
std::string ReadWholeTextFile(const std::filesystem::path& file, size_t maxBytes = anyFileSize);

// The same for a reader to whom the reason does not matter: nothing when the file cannot be read.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file);
std::optional<std::string> ReadFileText(const std::filesystem::path& file);

} // namespace engine
