#pragma once

#include "engine/EngineTestKit.h"
#include "engine/io/FileIO.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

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

// Runs avatar-maker with these arguments, without a shell, its standard error into `errors` when one is
// given; its exit status, -1 when it did not exit.
inline int RunBinary(std::vector<std::string> arguments, const std::filesystem::path& errors = {}) {
    arguments.insert(arguments.begin(), AVATAR_MAKER_BINARY);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!errors.empty())
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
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
