/*
 * Runs a desktop file chooser as a child process and turns its exit status and printed line into a
 * chosen path or an error text. StartChooser finds a program on PATH and builds its arguments, and
 * the constructor spawns it with its output tied to a pipe. Poll then drains that pipe and checks
 * for the child's end without waiting. The process id doubles as the state: it is positive while a
 * child is still to be collected and -1 otherwise.
 */
#include "platform/desktop/ChooserProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

// The chooser's answer is one line; more than this is not a path it would print.
constexpr size_t maxOutput = 64 * 1024;

} // namespace

ChooserProcess::ChooserProcess(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    // O_CLOEXEC closes both pipe ends in the child when the program starts, so only the copy made
    // for its standard output stays open.
    if (arguments.empty() || pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::system_error(errno ? errno : EINVAL, std::generic_category(), "cannot start the chooser");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // The argument vector must end in a null pointer. The other entries point into `arguments`,
    // which outlives the spawn call.
    argv.push_back(nullptr);
    int result = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copy of the write end. While the parent held this one, the pipe could
    // never report end of file.
    close(pipeEnds[1]);
    if (result != 0) {
        close(pipeEnds[0]);
        pid = -1;
        throw std::system_error(result, std::generic_category(), "cannot start " + arguments[0]);
    }
    output = pipeEnds[0];
    // Only the read end stops blocking, so reads return at once while the child still writes to an
    // ordinary pipe.
    fcntl(output, F_SETFL, fcntl(output, F_GETFL) | O_NONBLOCK);
}

ChooserProcess::~ChooserProcess() {
    // Poll sets the id to -1 once it has collected the child, so no signal goes to a number the
    // system may have reused. The wait after the signal keeps the child from staying behind as a
    // zombie.
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    if (output >= 0)
        close(output);
}

void ChooserProcess::ReadAvailable() {
    char buffer[4096];
    for (;;) {
        ssize_t count = read(output, buffer, sizeof buffer);
        // Zero means end of file and a negative count includes an empty pipe with the child still
        // running. Both end this round.
        if (count <= 0)
            return;
        // Past the limit the output is still read but dropped, so that a talkative child does not
        // block on a full pipe and never exit.
        if (written.size() < maxOutput)
            written.append(buffer, size_t(count));
    }
}

std::optional<FileChooser::Outcome> ChooserProcess::Poll() {
    if (pid <= 0)
        return std::nullopt;
    ReadAvailable();
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != pid)
        return std::nullopt;
    pid = -1;
    // The child may have written its answer between the first read and its exit, so the pipe is
    // drained again before the text is judged.
    ReadAvailable();
    while (!written.empty() && (written.back() == '\n' || written.back() == '\r'))
        written.pop_back();
    Outcome outcome;
    // A path counts only with status 0 and a single line: "/home/a/x.png\n" has lost its line end
    // by now and passes. Status 0 with no text, or status 1, reads as a closed window, and a
    // status such as 5 is named in the error.
    if (!WIFEXITED(status))
        outcome.error = "The file chooser stopped unexpectedly.";
    else if (WEXITSTATUS(status) == 0 && !written.empty() && written.find('\n') == std::string::npos)
        outcome.file = std::filesystem::path(written);
    else if (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 1)
        outcome.error = "The file chooser was closed without a choice.";
    else
        outcome.error = "The file chooser failed with status " + std::to_string(WEXITSTATUS(status)) + ".";
    return outcome;
}

std::optional<std::filesystem::path> ChooserProcess::FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    // With "/usr/bin:/bin" (13 characters) the first colon is at 8, so the pieces start at 0 and
    // 9, and the next start, 14, ends the loop.
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        std::filesystem::path folder = folders.substr(start, end - start);
        start = end + 1;
        // By convention an empty entry in PATH means the current folder. Such entries and relative
        // ones are skipped, so the result does not depend on where the app was started.
        if (folder.empty() || !folder.is_absolute())
            continue;
        std::filesystem::path candidate = folder / name;
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

std::unique_ptr<ChooserProcess> ChooserProcess::StartChooser(const DesktopFileKind& kind,
                                                             const std::filesystem::path& folder) {
    std::string patterns;
    for (const std::string& pattern : kind.Patterns())
        patterns += (patterns.empty() ? "" : " ") + pattern;
    if (auto zenity = FindProgram("zenity"))
        return std::make_unique<ChooserProcess>(std::vector<std::string>{
            zenity->string(), "--file-selection", "--title=" + kind.title, "--filename=" + (folder / "").string(),
            "--file-filter=" + kind.filterName + " | " + patterns});
    if (auto kdialog = FindProgram("kdialog")) {
        // Avatar files have no media types and give "*.avatar *.AVATAR|Avatar files", while
        // pictures replace this with "image/png image/jpeg".
        std::string filter = patterns + "|" + kind.filterName;
        if (!kind.mediaTypes.empty()) {
            filter.clear();
            for (const std::string& type : kind.mediaTypes)
                filter += (filter.empty() ? "" : " ") + type;
        }
        return std::make_unique<ChooserProcess>(std::vector<std::string>{
            kdialog->string(), "--title", kind.title, "--getopenfilename", folder.string(), filter});
    }
    return nullptr;
}

} // namespace platform
