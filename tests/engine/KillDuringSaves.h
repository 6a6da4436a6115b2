#pragma once

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace enginetest {

// What a child process that saved in a loop told its parent before the parent killed it.
struct KilledChild {
    pid_t pid = -1;
    // Whether the child told anything before the kill, that is whether the kill came after its start.
    bool reported = false;
    std::vector<std::string> lines;
};

using Report = std::function<void(const std::string& line)>;

// For the tests that kill a process in the middle of its saves: runs `saveLoop` in a child process, which
// saves for ever and tells the parent how far it got through `report`, one line at a time. The parent
// waits until the child tells the line `after` (any first line when it is empty; a minute at most), lets
// it go on for `delay`, kills it with SIGKILL and returns every line it told, in order.
inline KilledChild KillWhileReporting(const std::function<void(const Report& report)>& saveLoop,
                                      std::chrono::microseconds delay, const std::string& after = {}) {
    KilledChild killed;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return killed;
    killed.pid = fork();
    if (killed.pid == 0) {
        close(pipeEnds[0]);
        // The child never returns into the test program: a failure ends it like the kill would. Lines
        // shorter than PIPE_BUF reach the pipe whole.
        try {
            saveLoop([&](const std::string& line) {
                std::string whole = line + "\n";
                if (write(pipeEnds[1], whole.data(), whole.size()) != ssize_t(whole.size()))
                    _exit(1);
            });
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string received;
    bool triggered = false;
    // Reads what the child told until `deadline`, or until it is gone; the pipe must never fill, or the
    // child would wait in its report instead of saving.
    auto readUntil = [&](std::chrono::steady_clock::time_point deadline) {
        for (;;) {
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd answer{pipeEnds[0], POLLIN, 0};
            if (poll(&answer, 1, int(std::max<int64_t>(0, left.count()))) != 1)
                return;
            char buffer[4096];
            ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
            if (got <= 0)
                return;
            received.append(buffer, size_t(got));
            if (!killed.reported && received.find('\n') != std::string::npos)
                killed.reported = true;
            bool toldAfter =
                after.empty() ? killed.reported : ("\n" + received).find("\n" + after + "\n") != std::string::npos;
            if (!triggered && toldAfter) {
                triggered = true;
                deadline = std::chrono::steady_clock::now() + delay;
            }
        }
    };
    if (killed.pid != -1) {
        readUntil(std::chrono::steady_clock::now() + std::chrono::minutes(1));
        kill(killed.pid, SIGKILL);
        waitpid(killed.pid, nullptr, 0);
        readUntil(std::chrono::steady_clock::now() + std::chrono::seconds(1));
    }
    close(pipeEnds[0]);
    for (size_t start = 0, end; (end = received.find('\n', start)) != std::string::npos; start = end + 1)
        killed.lines.push_back(received.substr(start, end - start));
    return killed;
}

// The same for a child that has only one thing to tell: `firstSaveEnded`, called after each save, tells
// the parent once. Returns whether the first save ended before the kill, that is whether the test has a
// written file to check.
inline bool KillDuringSaves(const std::function<void(const std::function<void()>& firstSaveEnded)>& saveLoop,
                            std::chrono::microseconds delay) {
    KilledChild killed = KillWhileReporting(
        [&](const Report& report) {
            bool told = false;
            saveLoop([&] {
                if (!told)
                    report("saved");
                told = true;
            });
        },
        delay);
    return killed.reported;
}

} // namespace enginetest
