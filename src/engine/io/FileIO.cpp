/*
 * Reads whole files into memory as bytes or text through one shared template, which checks the
 * type and size on disk, then opens the file and reads it. A failed check or read is thrown as a
 * FileReadError that carries a Problem and a message naming the file. The two readers that return
 * an optional call the throwing ones and turn that error into nullopt. Nothing is kept between
 * calls, so each call looks at the disk anew.
 */
#include "engine/io/FileIO.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

using Problem = FileReadError::Problem;

[[noreturn]] void Fail(Problem problem, const std::filesystem::path& file, const std::string& reason) {
    throw FileReadError(problem, "the file " + file.string() + " " + reason);
}

std::string KindOf(std::filesystem::file_type type) {
    switch (type) {
    case std::filesystem::file_type::directory:
        return "a folder";
    case std::filesystem::file_type::fifo:
        return "a named pipe";
    case std::filesystem::file_type::socket:
        return "a socket";
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character:
        return "a device";
    default:
        return "no regular file";
    }
}

// Checks the type before opening: opening a named pipe would wait for a writer.
size_t SizeOfRegularFile(const std::filesystem::path& file, size_t maxBytes) {
    std::error_code error;
    std::filesystem::file_status status = std::filesystem::status(file, error);
    // Tested before `error`, because status() may set an error code for a missing file too; the
    // other order could report Unreadable instead of Missing.
    if (status.type() == std::filesystem::file_type::not_found)
        Fail(Problem::Missing, file, "does not exist");
    if (error)
        Fail(Problem::Unreadable, file, "cannot be read: " + error.message());
    if (status.type() != std::filesystem::file_type::regular)
        Fail(Problem::NotARegularFile, file, "is " + KindOf(status.type()) + ", not a file");
    uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        Fail(Problem::Unreadable, file, "cannot be read: " + error.message());
    // The limit itself is allowed: with maxBytes 100, a file of 100 bytes passes and one of 101 is
    // refused. Passing also means the size fits in size_t for the cast below.
    if (size > maxBytes)
        Fail(Problem::TooLarge, file,
             "holds " + std::to_string(size) + " bytes, more than " + std::to_string(maxBytes));
    return static_cast<size_t>(size);
}

template <class Bytes> Bytes ReadWhole(const std::filesystem::path& file, size_t maxBytes) {
    size_t expected = SizeOfRegularFile(file, maxBytes);
    std::ifstream in(file, std::ios::binary);
    if (!in)
        Fail(Problem::Unreadable, file, std::string("cannot be opened: ") + std::strerror(errno));
    Bytes bytes;
    try {
        // The size is a hint: the file may have changed since, and must still stay within the limit.
        bytes.resize(expected);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(expected));
        // Cuts off the zero-filled tail when the file has shrunk: expecting 10 bytes and getting 7
        // leaves 7.
        bytes.resize(static_cast<size_t>(in.gcount()));
        // Picks up bytes added since the size was taken. After a short read the stream has already
        // failed, so the loop ends at once.
        for (char byte; in.get(byte);) {
            if (bytes.size() == maxBytes)
                Fail(Problem::TooLarge, file, "holds more than " + std::to_string(maxBytes) + " bytes");
            bytes.push_back(static_cast<typename Bytes::value_type>(byte));
        }
    } catch (const std::ios_base::failure& failure) {
        Fail(Problem::Unreadable, file, std::string("cannot be read: ") + failure.what());
    }
    // Only bad() tells of a read error here: reaching the end of the file also sets the fail bit,
    // on every successful read.
    if (in.bad())
        Fail(Problem::Unreadable, file, "cannot be read");
    return bytes;
}

} // namespace

std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& file, size_t maxBytes) {
    return ReadWhole<std::vector<uint8_t>>(file, maxBytes);
}

std::string ReadWholeTextFile(const std::filesystem::path& file, size_t maxBytes) {
    return ReadWhole<std::string>(file, maxBytes);
}

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file) {
    try {
        return ReadWholeFile(file);
    } catch (const FileReadError&) {
        return std::nullopt;
    }
}

std::optional<std::string> ReadFileText(const std::filesystem::path& file) {
    try {
        return ReadWholeTextFile(file);
    } catch (const FileReadError&) {
        return std::nullopt;
    }
}

} // namespace engine
