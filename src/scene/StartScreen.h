#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Label;
}

namespace scene {

// The first screen of the app until the editor replaces it: a title and a button that writes a line to
// the debug log, so that window, input, drawing, screenshots and scene dumps are exercised end to end.
class StartScreen : public engine::ComponentOf<StartScreen> {
public:
    std::string title = "Avatar Maker";
    engine::Label* titleLabel = nullptr;

    void RemapReferences(const engine::CloneMap& map) override;
    // Called by the start button.
    void OnStartPressed();

protected:
    void OnCreate() override;
};

} // namespace scene
