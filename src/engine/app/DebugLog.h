#pragma once

#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The debug log: plain lines without levels. Lines go to standard output, to the log file when one is
// set, and to every sink (tests listen through a sink).
class DebugLog {
public:
    using Sink = std::function<void(const std::string&)>;

    // Writes to `file` too unless it is empty (throws when it cannot be opened), and to standard output
    // when `echo` is set.
    explicit DebugLog(const std::string& file = {}, bool echo = true);

    // Writes one line. A line of fixed text costs no memory: only a sink needs a string of it.
    void Write(std::string_view line);
    // Also writes every later line to this file, one per line; throws when it cannot be opened.
    void SetFile(const std::string& path);
    void SetEcho(bool toStandardOutput) { echo = toStandardOutput; }
    void AddSink(Sink sink) { sinks.push_back(std::move(sink)); }

private:
    std::ofstream file;
    bool echo = true;
    std::vector<Sink> sinks;
};

} // namespace engine
