/*
 * Replaces files through a temporary neighbour and cleans up the temporaries that dead processes
 * left. A write goes to the temporary, is flushed, renamed over the target, and then the folder is
 * flushed; a failure before or at the rename removes the temporary and throws with the system's
 * error text. The process id in the temporary's name links both halves: the cleanup parses it back
 * to tell whether the writer still runs.
 */
#include "platform/posix/PosixFileSystem.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string_view>
#include <unistd.h>

namespace platform::posix {

namespace {

// Reads errno, so cleanup done between the failed call and this one must restore it first.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& file) {
    throw std::runtime_error(what + " " + file.string() + ": " + std::strerror(errno));
}

void WriteAll(int fd, const uint8_t* data, size_t size, const std::filesystem::path& file) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            // A signal interrupted the call before it wrote a byte, so the same range is tried
            // again.
            if (errno == EINTR)
                continue;
            Fail("Cannot write", file);
        }
        // A write may take only part of the bytes; the loop goes on with the rest.
        data += written;
        size -= static_cast<size_t>(written);
    }
}

// A rename reaches the disk only when its folder is flushed too.
void FlushFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which means the current folder.
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

constexpr std::string_view temporaryMark = ".tmp-";

std::filesystem::path TemporaryFor(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    // Appended to the name, so the temporary shares the target's folder: rename does not work
    // across file systems. With process 1234, "save.dat" becomes "save.dat.tmp-1234".
    temporary += std::string(temporaryMark) + std::to_string(::getpid());
    return temporary;
}

// The process that writes the temporary file `name`, or 0 when the name is not one of ours.
pid_t WriterOf(const std::string& name) {
    // The last mark counts: "a.tmp-5.tmp-42" belongs to process 42.
    size_t mark = name.rfind(temporaryMark);
    if (mark == std::string::npos || mark == 0)
        return 0;
    std::string_view digits = std::string_view(name).substr(mark + temporaryMark.size());
    pid_t pid = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    // The number must fill the rest of the name and fit pid_t, so "a.tmp-12x" gives 0.
    bool whole = error == std::errc{} && end == digits.data() + digits.size() && !digits.empty() && digits[0] != '-';
    return whole ? pid : 0;
}

// Signal 0 delivers nothing and only checks the process; EPERM means that it exists but may not be
// signalled.
bool IsRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

} // namespace

void PosixFileSystem::WriteAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    std::filesystem::path folder = file.parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder);
    std::filesystem::path temporary = TemporaryFor(file);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        Fail("Cannot create", temporary);
    try {
        WriteAll(fd, bytes.data(), bytes.size(), temporary);
        // The bytes must be on disk before the rename, or a crash could leave the new name on
        // incomplete contents.
        if (::fsync(fd) != 0)
            Fail("Cannot flush", temporary);
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    ::close(fd);
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        // The unlink may overwrite errno, which Fail reports.
        int saved = errno;
        ::unlink(temporary.c_str());
        errno = saved;
        Fail("Cannot replace", file);
    }
    FlushFolder(folder);
}

void PosixFileSystem::MoveAtomically(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        Fail("Cannot move " + from.string() + " over", to);
    FlushFolder(to.parent_path());
}

std::vector<std::filesystem::path> PosixFileSystem::RemoveUnfinishedWrites(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> removed;
    std::error_code error;
    // A folder that cannot be read sets the error and ends the loop, leaving the list as it
    // stands.
    for (auto it = std::filesystem::directory_iterator(folder, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        pid_t writer = WriterOf(it->path().filename().string());
        std::error_code ignored;
        if (writer <= 0 || !it->is_regular_file(ignored) || (writer != ::getpid() && IsRunning(writer)))
            continue;
        if (std::filesystem::remove(it->path(), ignored))
            removed.push_back(it->path());
    }
    return removed;
}

} // namespace platform::posix
