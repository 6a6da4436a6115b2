#include "engine/settings/Settings.h"

#include "engine/backend/FileSystem.h"
#include "engine/io/FileIO.h"

#include <nlohmann/json.hpp>

namespace engine {

Settings::Settings(std::filesystem::path dataFolder, FileSystem& files)
    : files(files), file(std::move(dataFolder) / "settings.json") {
    auto text = ReadFileText(file);
    if (!text)
        return;
    auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object())
        return;
    for (auto& [key, value] : json.items())
        if (value.is_number_integer())
            values[key] = value.get<int>();
}

int Settings::GetInt(const std::string& key, int defaultValue) const {
    auto it = values.find(key);
    return it == values.end() ? defaultValue : it->second;
}

void Settings::SetInt(const std::string& key, int value) {
    auto [it, inserted] = values.try_emplace(key, value);
    if (inserted || it->second != value) {
        it->second = value;
        dirty = true;
    }
}

void Settings::DeleteKey(const std::string& key) {
    if (values.erase(key) > 0)
        dirty = true;
}

void Settings::Save() {
    if (!dirty)
        return;
    nlohmann::json json(values);
    files.WriteAtomically(file, json.dump(1));
    dirty = false;
}

} // namespace engine
