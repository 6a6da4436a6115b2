#include "engine/gui/FocusNavigation.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine {

namespace {

// A rectangle seen along the arrow: where it starts and ends in the arrow's direction, and across it.
struct Along {
    float start, end, crossStart, crossEnd;
};

Along Seen(const Rect& r, FocusDirection direction) {
    switch (direction) {
    case FocusDirection::Right:
        return {r.x, r.x + r.width, r.y, r.y + r.height};
    case FocusDirection::Left:
        return {-(r.x + r.width), -r.x, r.y, r.y + r.height};
    case FocusDirection::Down:
        return {r.y, r.y + r.height, r.x, r.x + r.width};
    case FocusDirection::Up:
        break;
    }
    return {-(r.y + r.height), -r.y, r.x, r.x + r.width};
}

// Whether `a` comes before `b` when the screen is read in rows from the top, each from the left.
bool ReadsBefore(const Rect& a, const Rect& b) {
    float rowGap = (a.y + a.height / 2) - (b.y + b.height / 2);
    if (std::abs(rowGap) < std::min(a.height, b.height) / 2)
        return a.x < b.x;
    return rowGap < 0;
}

} // namespace

int FocusNavigation::Next(const Rect& from, const std::vector<Rect>& candidates, FocusDirection direction) {
    const Along origin = Seen(from, direction);
    const float originMiddle = (origin.start + origin.end) / 2, originCross = (origin.crossStart + origin.crossEnd) / 2;
    int best = -1;
    std::tuple<bool, float, float> bestKey;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Along seen = Seen(candidates[i], direction);
        // Beyond the focused rectangle: starting past its middle and ending past its end, so that a wide
        // button below a grid's last column is not taken for the one to its right.
        if (seen.start < originMiddle || seen.end <= origin.end)
            continue;
        bool ahead = seen.crossStart < origin.crossEnd && seen.crossEnd > origin.crossStart;
        float gap = std::max(0.0f, seen.start - origin.end);
        float aside = std::abs((seen.crossStart + seen.crossEnd) / 2 - originCross);
        // Straight ahead first; then the nearest, and of those the least aside.
        std::tuple<bool, float, float> key{!ahead, ahead ? gap : gap + 2 * aside, aside};
        if (best < 0 || key < bestKey) {
            best = static_cast<int>(i);
            bestKey = key;
        }
    }
    return best;
}

int FocusNavigation::First(const std::vector<Rect>& candidates) {
    int first = -1;
    for (size_t i = 0; i < candidates.size(); ++i)
        if (first < 0 || ReadsBefore(candidates[i], candidates[size_t(first)]))
            first = static_cast<int>(i);
    return first;
}

int FocusNavigation::Following(const Rect& from, const std::vector<Rect>& candidates, bool backwards) {
    int found = -1;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Rect& candidate = candidates[i];
        bool beyond = backwards ? ReadsBefore(candidate, from) : ReadsBefore(from, candidate);
        if (!beyond)
            continue;
        if (found < 0 || (backwards ? ReadsBefore(candidates[size_t(found)], candidate)
                                    : ReadsBefore(candidate, candidates[size_t(found)])))
            found = static_cast<int>(i);
    }
    return found;
}

} // namespace engine
