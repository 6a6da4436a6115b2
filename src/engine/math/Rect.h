#pragma once

#include "engine/math/Vec2.h"

namespace engine {

// An axis-aligned float rectangle given by its minimum corner and size. In canvas space y grows upward,
// so the minimum corner is the bottom-left; in screen space (pixels) y grows downward and it is the top-left.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : x(x), y(y), width(w), height(h) {}
    static constexpr Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    constexpr bool operator==(const Rect&) const = default;

    // The overlap of two rectangles; empty (zero size) when they do not meet.
    constexpr Rect Intersect(const Rect& o) const {
        float x0 = x > o.x ? x : o.x;
        float y0 = y > o.y ? y : o.y;
        float x1 = Max().x < o.Max().x ? Max().x : o.Max().x;
        float y1 = Max().y < o.Max().y ? Max().y : o.Max().y;
        if (x1 <= x0 || y1 <= y0)
            return {x0, y0, 0, 0};
        return FromMinMax({x0, y0}, {x1, y1});
    }
};

// A rectangle of whole pixels.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    constexpr bool operator==(const RectInt&) const = default;
};

} // namespace engine
