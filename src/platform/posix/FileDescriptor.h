/*
 * Wraps a raw POSIX descriptor in a move-only owner. A negative value stands for no descriptor,
 * and a move leaves -1 in the source, whose destructor then closes nothing.
 */
#pragma once

#include <unistd.h>
#include <utility>

namespace platform::posix {

// Owns a file descriptor (a file, a socket) and closes it when dropped.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            Close();
            fd = std::exchange(other.fd, -1);
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }

    // Lends the descriptor; this object still closes it.
    int Get() const { return fd; }
    bool IsOpen() const { return fd >= 0; }
    void Close() {
        // The field becomes -1 before the call, so closing again does nothing.
        if (fd >= 0)
            ::close(std::exchange(fd, -1));
    }

private:
    int fd = -1;
};

} // namespace platform::posix
