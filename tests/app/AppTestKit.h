#pragma once

#include "engine/Engine.h"
#include "engine/EngineTestKit.h"
#include "engine/gui/Label.h"
#include "launch/AppSession.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace apptest {

// The whole app run headless in-process on the built assets, with a data folder of its own. Tests act
// like a person through Script() (tap an object by name, drag, wait simulated seconds) and read the
// scene, the data folder and the debug log.
class AppRun {
public:
    // `adjust` may change the options before the app starts (screen, language, --set values...).
    template <class Adjust = void (*)(launch::LaunchOptions&)>
    explicit AppRun(Adjust adjust = [](launch::LaunchOptions&) {}) {
        options.headless = true;
        options.dataFolder = data.path / "data";
        options.assetsFolder = AVATAR_ASSETS_DIR;
        options.seed = 1;
        options.logFile = (data.path / "log.txt").string();
        // A region whose users are not asked for consent, so that the editor starts bare.
        options.region = "US";
        adjust(options);
        Start();
    }

    // Closes the app as a user would and starts it again on the same data folder.
    void Restart() {
        session.reset();
        Start();
    }

    engine::Engine& Engine() { return session->Engine(); }
    engine::ScriptRunner& Script() { return session->Script(); }
    const platform::NativeServices& Services() const { return session->Services(); }
    const std::filesystem::path& DataFolder() const { return options.dataFolder; }

    // Every line of the debug log of this run so far.
    std::vector<std::string> LogLines() const {
        std::ifstream file(options.logFile);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }
    bool Logged(const std::string& line) const {
        auto lines = LogLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    engine::GameObject* Find(const std::string& name, size_t index = 0) {
        return Engine().Scene().FindActive(name, index);
    }
    // The text of the label on the named object or its first labelled descendant.
    std::string LabelText(const std::string& name) {
        engine::GameObject* object = Find(name);
        auto* label = object ? object->GetComponentInChildren<engine::Label>() : nullptr;
        return label ? label->Text() : std::string();
    }

    launch::LaunchOptions options;

private:
    void Start() { session = std::make_unique<launch::AppSession>(options); }

    enginetest::TemporaryFolder data;
    std::unique_ptr<launch::AppSession> session;
};

} // namespace apptest
