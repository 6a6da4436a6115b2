/*
 * Drives the engine from a text script with one command per line. Run reads the lines and gives
 * each to RunLine, which splits it into words, looks up the first in the command table and calls
 * that command with the rest. The built-in commands check their arguments, then mostly inject
 * input and run frames, so simulated time passes only when a command asks for it. A bad line
 * throws, and Run turns the first exception into a message and a failing result. Once the app is
 * asked to quit, no further frames or lines are run.
 */
#include "engine/automation/ScriptRunner.h"

#include "engine/Engine.h"
#include "engine/automation/SceneDump.h"
#include "engine/automation/ScriptNumber.h"
#include "engine/backend/FileSystem.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <utility>

namespace engine {

namespace {

void NeedArguments(const ScriptRunner::Arguments& args, size_t min, size_t max, const char* usage) {
    if (args.size() < min || args.size() > max)
        throw ScriptError(std::string("usage: ") + usage);
}

// Words are separated by spaces; a word in double quotes may hold spaces and "#"; a "#" that starts a
// word starts a comment.
ScriptRunner::Arguments SplitWords(const std::string& line) {
    ScriptRunner::Arguments words;
    size_t i = 0;
    while (i < line.size()) {
        // isspace needs a value in the range of unsigned char; a plain char from a UTF-8 byte may
        // be negative.
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
        } else if (line[i] == '#') {
            break;
        } else if (line[i] == '"') {
            // There is no escape for a quote inside quotes. An empty pair gives an empty word,
            // which still counts as an argument.
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos)
                throw ScriptError("a quote is not closed");
            words.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            size_t end = i;
            // Only a space ends a plain word, so a "#" or a quote in the middle of it is kept: a#b
            // is one word.
            while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])))
                ++end;
            words.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

// A key as the script names it, with the modifiers written before it ("ctrl+shift+z").
std::pair<Key, KeyModifiers> ParseKeyChord(const std::string& chord) {
    static const std::map<std::string, Key> named = {
        {"escape", Key::Escape}, {"back", Key::Escape},         {"return", Key::Return},
        {"enter", Key::Return},  {"backspace", Key::Backspace}, {"delete", Key::Delete},
        {"tab", Key::Tab},       {"left", Key::Left},           {"right", Key::Right},
        {"up", Key::Up},         {"down", Key::Down},           {"home", Key::Home},
        {"end", Key::End}};
    KeyModifiers modifiers = KeyModifiers::None;
    std::string rest = chord;
    // Each prefix is tried once, ctrl+ first. "ctrl+shift+z" loses both and leaves "z", but
    // "shift+ctrl+z" leaves "ctrl+z", which is no key and throws.
    for (auto [prefix, modifier] : {std::pair{"ctrl+", KeyModifiers::Ctrl}, std::pair{"shift+", KeyModifiers::Shift}})
        if (rest.rfind(prefix, 0) == 0) {
            modifiers = modifiers | modifier;
            rest.erase(0, std::string(prefix).size());
        }
    auto found = named.find(rest);
    Key key = found != named.end() ? found->second : rest.size() == 1 ? KeyForCharacter(rest[0]) : Key::Unknown;
    if (key == Key::Unknown)
        throw ScriptError("unknown key '" + chord + "'");
    return {key, modifiers};
}

// The nearest number of frames at 60 a second: 0.5 s gives 30, and 0.01 s gives 1, as 0.6 rounds
// up. Negative times give 0.
int FramesFor(double seconds) { return std::max(0, static_cast<int>(std::lround(seconds * 60.0))); }

} // namespace

ScriptRunner::ScriptRunner(Engine& engine) : engine(engine) { AddBuiltInCommands(); }

void ScriptRunner::AddCommand(const std::string& name, const std::string& usage, Command command) {
    // Adding a name again replaces its usage and action but keeps its first place in the help,
    // with no second entry.
    if (!commands.contains(name))
        order.push_back(name);
    commands[name] = {usage, std::move(command)};
}

std::string ScriptRunner::Help() const {
    std::string help;
    for (const std::string& name : order)
        if (!commands.at(name).usage.empty())
            help += "  " + commands.at(name).usage + "\n";
    return help;
}

void ScriptRunner::Frames(int count) {
    // The quit request is tested before each frame, so the frame in which it is made is the last
    // one run.
    for (int i = 0; i < count && !engine.App().QuitRequested(); ++i)
        engine.RunFrame();
}

void ScriptRunner::Wait(double seconds) {
    // The margin absorbs rounding: sixty frames of 1/60 s may add up to slightly less than 1,
    // which would otherwise cost a 61st frame.
    double until = engine.GetTime().Now() + seconds - 1e-9;
    while (engine.GetTime().Now() < until && !engine.App().QuitRequested())
        engine.RunFrame();
}

void ScriptRunner::WaitDownloads(double wallSeconds) {
    WebDownloads& web = engine.Web();
    // The limit is real time on a steady clock, because downloads do not follow the simulated
    // clock.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                           std::chrono::duration<double>(std::max(0.0, wallSeconds)));
    bool ranFrames = false;
    // The count is read again after each frame, so downloads started meanwhile are waited for too,
    // all under the one deadline.
    while (web.InFlightCount() > 0 && !engine.App().QuitRequested()) {
        if (!web.WaitForFinished(deadline)) {
            std::ostringstream message;
            message << "downloads still in flight after " << wallSeconds << " s:";
            for (const std::string& address : web.InFlightAddresses())
                message << " " << address;
            throw ScriptError(message.str());
        }
        Frames(1);
        ranFrames = true;
    }
    // One more frame follows the one after which nothing was in flight. If nothing was in flight
    // at the start, no frame is run at all.
    if (ranFrames)
        Frames(1);
}

void ScriptRunner::Tap(Vec2 point) {
    // Press and release each get a frame of their own, so they never arrive in the same one.
    engine.Inject(InputEvent::Pointer(InputEvent::Type::PointerDown, point));
    Frames(1);
    engine.Inject(InputEvent::Pointer(InputEvent::Type::PointerUp, point));
    Frames(1);
}

Vec2 ScriptRunner::CentreOf(const std::string& name, size_t index) {
    GameObject* object = engine.Scene().FindActive(name, index);
    if (!object)
        throw ScriptError("no active object named '" + name + "'" +
                          (index > 0 ? " with index " + std::to_string(index) : std::string()));
    Vec2 centre = object->Transform().ScreenRect().Center();
    Screen& screen = engine.GetScreen();
    // The far edges are outside: on a screen 800 wide, x 799.5 passes and 800 throws. Only the
    // position is checked, not whether another object covers it.
    if (centre.x < 0 || centre.y < 0 || centre.x >= screen.Width() || centre.y >= screen.Height())
        throw ScriptError("the object '" + name + "' is off the screen");
    return centre;
}

void ScriptRunner::TapObject(const std::string& name, size_t index) { Tap(CentreOf(name, index)); }

void ScriptRunner::HoldObject(const std::string& name, double seconds, size_t index) {
    // Found once, before the press, so the release lands on the same point even if the object has
    // moved or gone by then.
    Vec2 centre = CentreOf(name, index);
    engine.Inject(InputEvent::Pointer(InputEvent::Type::PointerDown, centre));
    Frames(1);
    Wait(seconds);
    engine.Inject(InputEvent::Pointer(InputEvent::Type::PointerUp, centre));
    Frames(1);
}

void ScriptRunner::Drag(Vec2 from, Vec2 to, double seconds) {
    engine.Inject(InputEvent::Pointer(InputEvent::Type::PointerDown, from));
    Frames(1);
    // At least one move is sent, so a drag of 0 s still reaches its end before the release. A drag
    // of 0.05 s makes 3 moves, to one third, two thirds and the whole way.
    int steps = std::max(1, FramesFor(seconds));
    for (int i = 1; i <= steps; ++i) {
        engine.Inject(InputEvent::Pointer(InputEvent::Type::PointerMove, Vec2::Lerp(from, to, float(i) / steps)));
        Frames(1);
    }
    engine.Inject(InputEvent::Pointer(InputEvent::Type::PointerUp, to));
    Frames(1);
}

void ScriptRunner::WriteScreenshot(const std::string& file) {
    // Before the first frame nothing has been drawn, so one is run. After that the picture is of
    // the last frame, read at once and not queued as Screen::CaptureScreenshot does.
    if (engine.GetTime().FrameCount() == 0)
        Frames(1);
    Screen& screen = engine.GetScreen();
    auto picture = engine.GetDisplay().ReadPixels({0, 0, screen.Width(), screen.Height()});
    engine.Files().WriteAtomically(file, picture->EncodeToPNG());
}

void ScriptRunner::WriteSceneDump(const std::string& file) { engine.Files().WriteAtomically(file, DumpScene(engine)); }

void ScriptRunner::AddBuiltInCommands() {
    // The names go into the error message, so a bad drag says which of its four coordinates is
    // wrong. The range is checked as a double before the value is narrowed to float.
    auto point = [](const std::string& x, const std::string& y, const char* xName, const char* yName) {
        const double far = ScriptNumber::farthestPoint;
        return Vec2{float(ScriptNumber::Real(x, xName, -far, far)), float(ScriptNumber::Real(y, yName, -far, far))};
    };
    auto seconds = [](const std::string& text) {
        return ScriptNumber::Real(text, "SECS", 0, ScriptNumber::longestWait);
    };
    // The helpers are captured by copy, since the stored commands outlive this call.
    AddCommand("tap", "tap X Y                  press and release at a point", [this, point](const Arguments& a) {
        NeedArguments(a, 2, 2, "tap X Y");
        Tap(point(a[0], a[1], "X", "Y"));
    });
    AddCommand("tap-object", "tap-object NAME [K]      tap the centre of the K-th active object so named",
               [this](const Arguments& a) {
                   NeedArguments(a, 1, 2, "tap-object NAME [K]");
                   TapObject(a[0], a.size() > 1 ? ScriptNumber::Whole(a[1], "K", 0, ScriptNumber::highestIndex) : 0);
               });
    AddCommand("drag", "drag X1 Y1 X2 Y2 SECS    press, move over SECS seconds, release",
               [this, point, seconds](const Arguments& a) {
                   NeedArguments(a, 5, 5, "drag X1 Y1 X2 Y2 SECS");
                   Drag(point(a[0], a[1], "X1", "Y1"), point(a[2], a[3], "X2", "Y2"), seconds(a[4]));
               });
    AddCommand("hold-object",
               "hold-object NAME SECS [K] press the centre of the K-th active object so named, "
               "hold it SECS seconds (a long press), release",
               [this, seconds](const Arguments& a) {
                   NeedArguments(a, 2, 3, "hold-object NAME SECS [K]");
                   HoldObject(a[0], seconds(a[1]),
                              a.size() > 2 ? ScriptNumber::Whole(a[2], "K", 0, ScriptNumber::highestIndex) : 0);
               });
    AddCommand("key",
               "key NAME                 a key press: escape (the back button), return, backspace, tab, up, down,\n"
               "                           left, right, home, end, a letter or digit; ctrl+ and shift+ before it hold\n"
               "                           those down (ctrl+z, ctrl+shift+z, shift+tab)",
               [this](const Arguments& a) {
                   NeedArguments(a, 1, 1, "key [ctrl+][shift+]NAME");
                   auto [key, modifiers] = ParseKeyChord(a[0]);
                   engine.Inject(InputEvent::KeyPress(key, modifiers));
                   Frames(1);
               });
    AddCommand("type", "type TEXT                type text into the focused field (quote it: \"#ff8800\")",
               [this](const Arguments& a) {
                   std::string text;
                   // Joins the words with single spaces, so a run of spaces survives only inside
                   // quotes. There is no check on the count: without words, empty text is typed.
                   for (size_t i = 0; i < a.size(); ++i)
                       text += (i ? " " : "") + a[i];
                   engine.Inject(InputEvent::Typed(text));
                   Frames(1);
               });
    AddCommand("wait", "wait SECS                run frames until SECS simulated seconds have passed",
               [this, seconds](const Arguments& a) {
                   NeedArguments(a, 1, 1, "wait SECS");
                   Wait(seconds(a[0]));
               });
    AddCommand("wait-downloads",
               "wait-downloads [SECS]    run frames until no download is in flight; fails after SECS seconds of "
               "real time (default 10)",
               [this, seconds](const Arguments& a) {
                   NeedArguments(a, 0, 1, "wait-downloads [SECS]");
                   WaitDownloads(a.empty() ? 10.0 : seconds(a[0]));
               });
    AddCommand("frames", "frames N                 run N frames", [this](const Arguments& a) {
        NeedArguments(a, 1, 1, "frames N");
        Frames(ScriptNumber::Whole(a[0], "N", 0, ScriptNumber::mostFrames));
    });
    AddCommand("resize", "resize W H               change the screen size", [this](const Arguments& a) {
        NeedArguments(a, 2, 2, "resize W H");
        int width = ScriptNumber::Whole(a[0], "W", 1, ScriptNumber::largestScreen);
        int height = ScriptNumber::Whole(a[1], "H", 1, ScriptNumber::largestScreen);
        // The size changes at once; the frame after it lets the next command work on a scene that
        // has run at the new size.
        engine.GetScreen().Resize(width, height);
        Frames(1);
    });
    AddCommand("pause", "pause | resume           app paused / resumed", [this](const Arguments& a) {
        NeedArguments(a, 0, 0, "pause");
        engine.Inject(InputEvent::Of(InputEvent::Type::Pause));
        Frames(1);
    });
    // The empty usage keeps this out of the help, where the line of pause covers both.
    AddCommand("resume", "", [this](const Arguments& a) {
        NeedArguments(a, 0, 0, "resume");
        engine.Inject(InputEvent::Of(InputEvent::Type::Resume));
        Frames(1);
    });
    AddCommand("screenshot", "screenshot FILE          write the current frame as PNG", [this](const Arguments& a) {
        NeedArguments(a, 1, 1, "screenshot FILE");
        WriteScreenshot(a[0]);
    });
    AddCommand("dump-scene", "dump-scene FILE          write the scene as JSON", [this](const Arguments& a) {
        NeedArguments(a, 1, 1, "dump-scene FILE");
        WriteSceneDump(a[0]);
    });
    AddCommand("quit", "quit                     close the editor as a user would", [this](const Arguments& a) {
        NeedArguments(a, 0, 0, "quit");
        // Only sets the request and runs no frame; Run sees it before the next line.
        engine.App().Quit();
    });
}

void ScriptRunner::RunLine(const std::string& line) {
    Arguments words = SplitWords(line);
    // Blank lines and lines with only a comment give no words and do nothing.
    if (words.empty())
        return;
    // Copied, because the erase below removes the word from the list; the command sees only its
    // arguments.
    std::string name = words.front();
    words.erase(words.begin());
    auto it = commands.find(name);
    if (it == commands.end())
        throw ScriptError("unknown command '" + name + "'");
    it->second.command(words);
}

int ScriptRunner::Run(std::istream& script, const std::string& scriptName, std::ostream& errors) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        // Lines after a quit are not run or checked, and the script counts as a success.
        if (engine.App().QuitRequested())
            return 0;
        try {
            // Other standard exceptions are caught as well as ScriptError. Blank and comment lines
            // count in the number, so it matches the line in the script.
            RunLine(line);
        } catch (const std::exception& e) {
            errors << scriptName << ":" << number << ": " << e.what() << "\n";
            return 1;
        }
    }
    return 0;
}

} // namespace engine
