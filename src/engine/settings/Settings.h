#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

class FileSystem;

// The stored settings: integers by key, kept in the data folder and read back at the next start. The
// file is replaced atomically, so a crash in the middle of a save leaves the previous settings whole.
// Changes are saved at the end of the frame in which they happen.
class Settings {
public:
    // Reads the settings file in `dataFolder`; a missing or unreadable file gives no settings. Saves go
    // through `files`.
    Settings(std::filesystem::path dataFolder, FileSystem& files);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    bool HasKey(const std::string& key) const { return values.contains(key); }
    void DeleteKey(const std::string& key);

    // Writes the file now when something changed since the last save; throws when it cannot.
    void Save();
    bool HasUnsavedChanges() const { return dirty; }
    const std::filesystem::path& File() const { return file; }

private:
    FileSystem& files;
    std::filesystem::path file;
    std::map<std::string, int> values;
    bool dirty = false;
};

} // namespace engine
