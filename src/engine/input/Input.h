#pragma once

#include "engine/input/Key.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {

// Keys pressed and text typed in the current frame; cleared when the frame ends.
class Input {
public:
    // Whether `key` went down this frame, whatever modifiers were held with it.
    bool GetKeyDown(Key key) const { return Find(key) != presses.end(); }
    // Whether `key` went down this frame with exactly `modifiers` held (ctrl+z is not ctrl+shift+z).
    bool GetKeyDown(Key key, KeyModifiers modifiers) const {
        return std::any_of(presses.begin(), presses.end(),
                           [&](const Press& press) { return press.key == key && press.modifiers == modifiers; });
    }
    // As GetKeyDown, and takes the press: components called later in the frame do not see it (a view
    // laid over the app answers the back key before the app does).
    bool TakeKeyDown(Key key) {
        auto press = Find(key);
        if (press == presses.end())
            return false;
        presses.erase(press);
        return true;
    }
    const std::string& TypedText() const { return typed; }

    void PressKey(Key key, KeyModifiers modifiers = KeyModifiers::None) {
        if (!GetKeyDown(key, modifiers))
            presses.push_back({key, modifiers});
    }
    void Type(const std::string& text) { typed += text; }
    // Keeps the storage: a frame without keys allocates nothing.
    void EndFrame() {
        presses.clear();
        typed.clear();
    }

private:
    struct Press {
        Key key;
        KeyModifiers modifiers;
    };
    std::vector<Press>::const_iterator Find(Key key) const {
        return std::find_if(presses.begin(), presses.end(), [key](const Press& press) { return press.key == key; });
    }

    std::vector<Press> presses;
    std::string typed;
};

} // namespace engine
