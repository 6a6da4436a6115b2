#pragma once

#include <chrono>
#include <csignal>
#include <functional>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace enginetest {

// For the tests that kill a process in the middle of a save: runs `saveLoop` in a child process, which
// saves for ever and calls `firstSaveEnded` after each save. The parent waits until the first save has
// ended (a minute at most), lets the child go on saving for `delay`, then kills it with SIGKILL. Returns
// whether the first save ended before the kill, that is whether the test has a written file to check.
inline bool KillDuringSaves(const std::function<void(const std::function<void()>& firstSaveEnded)>& saveLoop,
                            std::chrono::microseconds delay) {
    int ready[2];
    if (pipe(ready) != 0)
        return false;
    pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        bool told = false;
        // The child never returns into the test program: a failure ends it like the kill would.
        try {
            saveLoop([&] {
                const char byte = 1;
                if (!told && write(ready[1], &byte, 1) != 1)
                    _exit(1);
                told = true;
            });
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    close(ready[1]);
    bool saved = false;
    if (child != -1) {
        pollfd answer{ready[0], POLLIN, 0};
        char byte = 0;
        saved = poll(&answer, 1, 60000) == 1 && read(ready[0], &byte, 1) == 1;
        if (saved)
            std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    close(ready[0]);
    return saved;
}

} // namespace enginetest
