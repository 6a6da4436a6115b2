/*
 * Holds the settings as a map of integers in memory and mirrors it to settings.json. Reading fills
 * the map once, at construction; later edits go through Changed, which marks the map dirty, and
 * the per-frame and exit saves go through Attempt, which wraps Save with retries and logging. The
 * first SaveChanges ends the start-up, and this decides whether a change may replace a file that
 * could not be read.
 */
#include "engine/settings/Settings.h"

#include "engine/app/DebugLog.h"
#include "engine/backend/FileSystem.h"
#include "engine/io/FileIO.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <limits>

namespace engine {

namespace {

constexpr double firstRetrySeconds = 1;
constexpr double longestRetrySeconds = 60;

// A stored integer as an int: one beyond 32 bits becomes the nearest one instead of wrapping around.
int Clamped(const nlohmann::json& value) {
    // An unsigned value above the int64_t range would turn negative if read as signed, so it is
    // capped first. 3000000000 becomes 2147483647, and -3000000000 becomes -2147483648 below.
    if (value.is_number_unsigned())
        return int(std::min<uint64_t>(value.get<uint64_t>(), INT_MAX));
    return int(std::clamp<int64_t>(value.get<int64_t>(), INT_MIN, INT_MAX));
}

} // namespace

Settings::Settings(std::filesystem::path dataFolder, FileSystem& files, DebugLog& log)
    : files(files), log(log), file(std::move(dataFolder) / "settings.json") {
    Read();
}

void Settings::Read() {
    std::string text;
    try {
        text = ReadWholeTextFile(file);
    } catch (const FileReadError& error) {
        if (error.GetProblem() == FileReadError::Problem::Missing)
            return;
        log.Write(std::string("The stored settings start from their defaults: ") + error.what());
        keepDamagedFile = true;
        return;
    }
    // With exceptions off, bad syntax gives a discarded value, which is no object either, so one
    // check covers both cases.
    auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) {
        log.Write("The stored settings start from their defaults: the file " + file.string() + " holds no settings");
        keepDamagedFile = true;
        return;
    }
    for (auto& [key, value] : json.items()) {
        if (!value.is_number_integer())
            continue;
        // Written straight into the map and not through SetInt, so that loading does not mark the
        // settings dirty.
        values[key] = Clamped(value);
        if (value != nlohmann::json(values[key]))
            log.Write("The stored setting " + key + " = " + value.dump() +
                      " is out of range: " + std::to_string(values[key]) + " is used");
    }
}

int Settings::GetInt(const std::string& key, int defaultValue) const {
    auto it = values.find(key);
    return it == values.end() ? defaultValue : it->second;
}

void Settings::SetInt(const std::string& key, int value) {
    // A new key counts as a change even when its value equals the default a caller would pass to
    // GetInt.
    auto [it, inserted] = values.try_emplace(key, value);
    if (inserted || it->second != value) {
        it->second = value;
        Changed();
    }
}

void Settings::DeleteKey(const std::string& key) {
    if (values.erase(key) > 0)
        Changed();
}

void Settings::Changed() {
    dirty = true;
    if (startUpOver)
        keepDamagedFile = false;
}

void Settings::Save() {
    // While the damaged file is kept, `dirty` stays set, so the start-up values are written along
    // with the first later change.
    if (!dirty || keepDamagedFile)
        return;
    nlohmann::json json(values);
    files.WriteAtomically(file, json.dump(1));
    // Reached only when the write did not throw; after a failure the changes stay dirty and are
    // tried again.
    dirty = false;
}

void Settings::SaveChanges(double now) {
    if (dirty && now >= retryAt)
        Attempt(now);
    startUpOver = true;
}

void Settings::SaveChangesAtExit() {
    // Skips the `retryAt` test that SaveChanges makes.
    if (dirty)
        Attempt(std::numeric_limits<double>::infinity());
}

void Settings::Attempt(double now) {
    try {
        Save();
        retryInterval = 0;
        reportedFailures.clear();
    } catch (const std::exception& failure) {
        // Starting from 0, failures in a row give 1, 2, 4, 8, 16, 32 and then 60 seconds; a
        // success resets this to 0.
        retryInterval = std::clamp(retryInterval * 2, firstRetrySeconds, longestRetrySeconds);
        retryAt = now + retryInterval;
        if (reportedFailures.insert(failure.what()).second)
            log.Write(std::string("The stored settings could not be saved, and will be tried again: ") +
                      failure.what());
    }
}

} // namespace engine
