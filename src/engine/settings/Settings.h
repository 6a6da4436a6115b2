#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace engine {

class DebugLog;
class FileSystem;

// The stored settings: integers by key, kept in the data folder and read back at the next start. The
// file is replaced atomically, so a crash in the middle of a save leaves the previous settings whole.
// The engine saves changes at the end of the frame in which they happen (SaveChanges).
class Settings {
public:
    // Reads the settings file in `dataFolder`; saves go through `files`, problems to `log`. A missing file
    // gives no settings. So does one that cannot be read (no regular file, no JSON object), with a log
    // line, and that file is kept: the values the start-up sets (until the first SaveChanges) are not
    // written over it, only a change made after that, so that a damaged file is not lost to the defaults
    // of a mere start. A stored number beyond 32 bits reads as the nearest 32-bit one, with a log line.
    Settings(std::filesystem::path dataFolder, FileSystem& files, DebugLog& log);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    bool HasKey(const std::string& key) const { return values.contains(key); }
    void DeleteKey(const std::string& key);

    // Writes the file now when something changed since the last save (unless it keeps a damaged file);
    // throws when it cannot.
    void Save();
    // The engine's save at the end of a frame, `now` being the engine's time: saves changes, unless the
    // last attempt failed less than the retry interval ago. The interval grows from one second to a
    // minute while attempts fail; each distinct failure goes to the log once. Never throws.
    void SaveChanges(double now);
    // The last attempt, when the engine shuts down, whatever the retry interval.
    void SaveChangesAtExit();

    bool HasUnsavedChanges() const { return dirty; }
    const std::filesystem::path& File() const { return file; }

private:
    void Read();
    void Changed();
    void Attempt(double now);

    FileSystem& files;
    DebugLog& log;
    std::filesystem::path file;
    std::map<std::string, int> values;
    bool dirty = false;
    // The file on disk could not be read and is not to be replaced yet; see the constructor.
    bool keepDamagedFile = false;
    bool startUpOver = false;
    double retryAt = 0;
    double retryInterval = 0;
    std::set<std::string> reportedFailures;
};

} // namespace engine
