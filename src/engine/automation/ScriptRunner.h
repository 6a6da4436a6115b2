#pragma once

#include "engine/math/Vec2.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class Engine;

// A script line that cannot run; the message says why.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs automation scripts against an engine: one command per line ("#" starts a comment; a word in
// double quotes may hold spaces and "#"), each driving whole frames (taps, long presses, drags, keys,
// waits, waits for downloads, resizes, pause and resume, screenshots, scene dumps, quit).
// Features add their own commands. A bad line, a missing object or a failed command stops the script.
class ScriptRunner {
public:
    using Arguments = std::vector<std::string>;
    using Command = std::function<void(const Arguments&)>;

    explicit ScriptRunner(Engine& engine);

    // Adds a command; `usage` is its line in the help text, e.g. "gallery-pick FILE   answer the next pick",
    // or empty for a command another line already explains.
    void AddCommand(const std::string& name, const std::string& usage, Command command);
    std::string Help() const;

    // Runs every line; returns 0 when the script ran to its end (or the app quit), 1 after writing the
    // failing line and the reason to `errors`.
    int Run(std::istream& script, const std::string& scriptName, std::ostream& errors);

    // The building blocks of the commands, also for tests that act like a person.
    void Tap(Vec2 screenPoint);
    void TapObject(const std::string& name, size_t index = 0);
    // Presses the centre of the object as TapObject does, holds it `seconds` (a long press), releases.
    void HoldObject(const std::string& name, double seconds, size_t index = 0);
    void Drag(Vec2 from, Vec2 to, double seconds);
    void Frames(int count);
    void Wait(double seconds);
    // Runs frames as downloads finish until none is in flight, then one more frame so that what they
    // brought is drawn. Throws ScriptError, naming the addresses still in flight, when some are after
    // `wallSeconds` of real time: downloads are real while the clock of a headless run is simulated.
    void WaitDownloads(double wallSeconds);
    void WriteScreenshot(const std::string& file);
    void WriteSceneDump(const std::string& file);

private:
    struct Entry {
        std::string usage;
        Command command;
    };
    // The screen point at the centre of the index-th active object so named; throws when there is none
    // or it is off the screen.
    Vec2 CentreOf(const std::string& name, size_t index);
    void RunLine(const std::string& line);
    void AddBuiltInCommands();

    Engine& engine;
    std::map<std::string, Entry> commands;
    std::vector<std::string> order;
};

} // namespace engine
