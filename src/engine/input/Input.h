#pragma once

#include "engine/input/Key.h"

#include <string>
#include <unordered_set>

namespace engine {

// Keys pressed and text typed in the current frame; cleared when the frame ends.
class Input {
public:
    bool GetKeyDown(Key key) const { return keysDown.contains(static_cast<int>(key)); }
    // As GetKeyDown, and takes the press: components called later in the frame do not see it (a view
    // laid over the app answers the back key before the app does).
    bool TakeKeyDown(Key key) { return keysDown.erase(static_cast<int>(key)) > 0; }
    const std::string& TypedText() const { return typed; }

    void PressKey(Key key) { keysDown.insert(static_cast<int>(key)); }
    void Type(const std::string& text) { typed += text; }
    void EndFrame() {
        keysDown.clear();
        typed.clear();
    }

private:
    std::unordered_set<int> keysDown;
    std::string typed;
};

} // namespace engine
