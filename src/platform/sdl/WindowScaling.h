#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace platform::sdl {

// The arithmetic of showing a screen of a fixed pixel size in a desktop window: the scale the window opens
// at, how the screen follows the window when the user resizes it, the letterbox the screen is drawn into
// and the screen pixel under a window point. SdlDisplay owns one; it is pure, so it is tested without a
// window. "Window units" are those of SDL's window sizes and mouse positions.
class WindowScaling {
public:
    // Opens at the largest scale, at most 1, at which the window and its frame fit the desktop's usable
    // area (the desktop without task bars). Sizes must be positive.
    WindowScaling(int screenWidth, int screenHeight, int usableWidth, int usableHeight);

    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }
    // Window units per screen pixel.
    float Scale() const { return scale; }
    // The window size, in window units, that shows the whole screen at the current scale.
    int WindowWidth() const;
    int WindowHeight() const;

    // The user resized the window: the screen takes the window's size divided by the scale, so that a
    // wide window turns the app to landscape while everything keeps its size on the desktop.
    void FollowWindow(int windowWidth, int windowHeight);
    // The app asked for another screen size: the scale stays unless the window would no longer fit the
    // usable area, in which case it shrinks as on opening.
    void SetScreen(int width, int height, int usableWidth, int usableHeight);

    // Where the screen is shown in an area of the given size (window units or drawable pixels): as large
    // as fits with its aspect kept, centred, bars on the two other sides.
    engine::Rect Letterbox(float areaWidth, float areaHeight) const;
    // The screen pixel (origin top-left) under a point of such an area; points in the bars map outside
    // the screen.
    engine::Vec2 ScreenPointAt(engine::Vec2 point, float areaWidth, float areaHeight) const;

private:
    static float FitScale(int screenWidth, int screenHeight, int usableWidth, int usableHeight);

    int screenWidth;
    int screenHeight;
    float scale;
};

} // namespace platform::sdl
