/*
 * Converts between a screen's pixels and the desktop window that shows it. The constructor picks a
 * scale, and the window size is always derived from the screen size and that scale. Resizing the
 * window changes the screen and leaves the scale alone, while a new screen size may lower the
 * scale. The letterbox and point conversions depend on the current screen size alone.
 */
#include "platform/sdl/WindowScaling.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

// The usable area excludes task bars but not the window's own title bar and frame; this share of it
// leaves room for them.
constexpr float kDesktopShare = 0.9f;

// Rounds to the nearest unit and never returns less than 1, so the sizes can be divided by.
int ScaledSize(int size, float factor) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * factor)));
}

} // namespace

// `scale` is declared after both sizes and so is initialised last. `this->` selects the members,
// already raised to at least 1, instead of the parameters of the same name.
WindowScaling::WindowScaling(int screenWidth, int screenHeight, int usableWidth, int usableHeight)
    : screenWidth(std::max(1, screenWidth)), screenHeight(std::max(1, screenHeight)),
      scale(FitScale(this->screenWidth, this->screenHeight, usableWidth, usableHeight)) {}

// A screen of 1000 by 2000 in a usable area of 1600 by 1000 gives 1.44 and 0.45, so the scale is
// 0.45 and the window 450 by 900. An unknown usable area gives 1.
float WindowScaling::FitScale(int screenWidth, int screenHeight, int usableWidth, int usableHeight) {
    if (usableWidth <= 0 || usableHeight <= 0)
        return 1;
    float fitWidth = kDesktopShare * static_cast<float>(usableWidth) / static_cast<float>(screenWidth);
    float fitHeight = kDesktopShare * static_cast<float>(usableHeight) / static_cast<float>(screenHeight);
    return std::min({1.0f, fitWidth, fitHeight});
}

int WindowScaling::WindowWidth() const { return ScaledSize(screenWidth, scale); }

int WindowScaling::WindowHeight() const { return ScaledSize(screenHeight, scale); }

void WindowScaling::FollowWindow(int windowWidth, int windowHeight) {
    // At scale 0.45, a window of 900 by 450 gives a screen of 2000 by 1000.
    screenWidth = ScaledSize(windowWidth, 1 / scale);
    screenHeight = ScaledSize(windowHeight, 1 / scale);
}

void WindowScaling::SetScreen(int width, int height, int usableWidth, int usableHeight) {
    screenWidth = std::max(1, width);
    screenHeight = std::max(1, height);
    // The minimum means the scale never grows back when a smaller screen follows a large one.
    scale = std::min(scale, FitScale(screenWidth, screenHeight, usableWidth, usableHeight));
}

engine::Rect WindowScaling::Letterbox(float areaWidth, float areaHeight) const {
    // The tighter side decides: a 1000 by 2000 screen in an 800 by 600 area gets 0.3 and is shown
    // 300 by 600, with bars of 250 left and right.
    float fit = std::min(areaWidth / static_cast<float>(screenWidth), areaHeight / static_cast<float>(screenHeight));
    float width = static_cast<float>(screenWidth) * fit;
    float height = static_cast<float>(screenHeight) * fit;
    return {(areaWidth - width) / 2, (areaHeight - height) / 2, width, height};
}

engine::Vec2 WindowScaling::ScreenPointAt(engine::Vec2 point, float areaWidth, float areaHeight) const {
    engine::Rect shown = Letterbox(areaWidth, areaHeight);
    // An area without size has no screen to point at, and dividing by it must be avoided.
    if (shown.width <= 0 || shown.height <= 0)
        return {};
    return {(point.x - shown.x) * static_cast<float>(screenWidth) / shown.width,
            (point.y - shown.y) * static_cast<float>(screenHeight) / shown.height};
}

} // namespace platform::sdl
