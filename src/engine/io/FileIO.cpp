#include "engine/io/FileIO.h"

#include <fstream>

namespace engine {

namespace {

// The file in one piece of memory of its size: a stream buffer of the caller's, which large reads go
// past, and the size asked of the file first, so that reading allocates only the result.
template <class Buffer> std::optional<Buffer> ReadWhole(const std::filesystem::path& file) {
    char streamBuffer[512];
    std::ifstream in;
    in.rdbuf()->pubsetbuf(streamBuffer, sizeof streamBuffer);
    in.open(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::error_code unknown;
    std::uintmax_t size = std::filesystem::file_size(file, unknown);
    Buffer bytes;
    bytes.resize(unknown ? 0 : static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    // What the size did not tell (a file without one, or one that grew meanwhile) is read to its end.
    char piece[4096];
    while (in.read(piece, sizeof piece) || in.gcount() > 0)
        bytes.insert(bytes.end(), piece, piece + in.gcount());
    return bytes;
}

} // namespace

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file) {
    return ReadWhole<std::vector<uint8_t>>(file);
}

std::optional<std::string> ReadFileText(const std::filesystem::path& file) { return ReadWhole<std::string>(file); }

} // namespace engine
