#pragma once

#include "engine/math/Rect.h"

#include <vector>

namespace engine {

enum class FocusDirection { Left, Right, Up, Down };

// Where the keyboard's arrows move the focus among rectangles on the screen (pixels, y downward), the
// way a television's remote moves it: to the nearest rectangle beyond the focused one in the arrow's
// direction, those straight ahead (overlapping it across the direction) before those aside. KeyboardFocus
// asks it with the screen rectangles of the buttons it may focus.
class FocusNavigation {
public:
    // The index in `candidates` of the rectangle the focus moves to from `from`, or -1 when none lies
    // that way.
    static int Next(const Rect& from, const std::vector<Rect>& candidates, FocusDirection direction);
    // The index of the first rectangle in reading order (rows from the top, each from the left), or -1
    // for none. A row is the rectangles whose centres lie within half a height of each other.
    static int First(const std::vector<Rect>& candidates);
    // The index of the rectangle right after `from` in reading order (right before it, `backwards`), or
    // -1: where a row of a grid ends, the focus goes on at the start of the next one.
    static int Following(const Rect& from, const std::vector<Rect>& candidates, bool backwards);
};

} // namespace engine
