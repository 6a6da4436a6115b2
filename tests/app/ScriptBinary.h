#pragma once

#include "engine/EngineTestKit.h"
#include "engine/io/FileIO.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace apptest {

// The real avatar-maker binary run headless on a script, for the tests of the automation end to end.
struct ScriptRun {
    int status = -1;
    std::string errors;
};

// Runs avatar-maker headless with a script of the given lines in a fresh data folder inside `folder`.
inline ScriptRun RunScript(const enginetest::TemporaryFolder& folder, const std::string& lines,
                           const std::string& extraOptions = "") {
    std::filesystem::path script = folder.path / "script.txt";
    std::ofstream(script) << lines;
    std::filesystem::path errors = folder.path / "errors.txt";
    std::string command = std::string("'") + AVATAR_MAKER_BINARY + "' --headless --seed 1 --region US --data-dir '" +
                          (folder.path / "data").string() + "' --log '" + (folder.path / "log.txt").string() +
                          "' --script '" + script.string() + "' " + extraOptions + " >/dev/null 2>'" + errors.string() +
                          "'";
    int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, engine::ReadFileText(errors).value_or("")};
}

inline std::string LogOf(const enginetest::TemporaryFolder& folder) {
    return engine::ReadFileText(folder.path / "log.txt").value_or("");
}

inline const nlohmann::json* FindObject(const nlohmann::json& dump, const std::string& name) {
    for (const auto& object : dump["objects"])
        if (object["name"] == name)
            return &object;
    return nullptr;
}

} // namespace apptest
