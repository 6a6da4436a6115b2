/*
 * Sends each line to standard output, the log file and the sinks, in that order and on the
 * caller's thread, skipping those not in use.
 */
#include "engine/app/DebugLog.h"

#include <cstdio>
#include <stdexcept>

namespace engine {

DebugLog::DebugLog(const std::string& file, bool echo) : echo(echo) {
    if (!file.empty())
        SetFile(file);
}

void DebugLog::Write(std::string_view line) {
    if (echo) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    }
    if (file.is_open()) {
        file << line << '\n';
        // Flushed per line, so lines already written survive a crash of the process.
        file.flush();
    }
    if (sinks.empty())
        return;
    const std::string text(line);
    for (auto& sink : sinks)
        sink(text);
}

void DebugLog::SetFile(const std::string& path) {
    file.open(path, std::ios::out | std::ios::trunc);
    if (!file)
        throw std::runtime_error("cannot open the log file " + path);
}

} // namespace engine
