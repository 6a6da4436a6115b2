#pragma once

#include "engine/backend/Display.h"
#include "platform/render/FrameClock.h"
#include "platform/sdl/SdlInputTranslator.h"
#include "platform/sdl/WindowScaling.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Texture;
union SDL_Event;

namespace platform::render {
class SdlDrawListRenderer;
}

namespace platform::sdl {

// The desktop window. The screen keeps its own pixel size: frames are drawn into a screen-sized texture,
// which Present shows letterboxed in the window at the scale WindowScaling chose (the window opens
// fitting 90% of the desktop's usable area). Dragging the window's edge changes the screen at the same
// scale, so a wider window gives a landscape screen; Resize (the automation's) changes the screen and
// sizes the window to match. Mouse and touch both press. launch::PlatformBackends creates it when there is no
// --headless; it owns SDL's video system while it lives, so there is one at a time.
class SdlDisplay final : public engine::Display {
public:
    // Opens the window; throws std::runtime_error when SDL's video system, the window or a renderer
    // cannot be made. An accelerated renderer with vsync is preferred, SDL's software renderer taken
    // otherwise. A screen beyond the renderer's largest texture is cut to it, as in Resize.
    SdlDisplay(engine::ScreenMetrics metrics, const std::string& title);
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    // The Resize events of earlier Resize calls, then the window's events: input in screen pixels, Resize
    // when the user resized the window, Quit when the window is closed, Pause and Resume when it is
    // minimised and restored (or a phone sends the app to the background and back), Expose when the
    // window must be shown again or the renderer lost what it drew.
    void PollEvents(std::vector<engine::InputEvent>& out) override;
    engine::ScreenMetrics Metrics() const override;
    // Takes the new size at once, queues a Resize event and resizes the window to show the screen at the
    // same scale (smaller if it would no longer fit the desktop). A size beyond the renderer's largest
    // texture is cut to it.
    void Resize(int width, int height) override;

    // Draws into the screen texture; the window shows it at Present.
    void Draw(const engine::DrawList& frame) override;
    // Reads the screen texture, which holds the last drawn frame until the next Draw.
    std::shared_ptr<engine::Texture> ReadPixels(engine::RectInt area) override;
    // Shows the last drawn frame in the window. Without real vsync it waits out the rest of a 60th of a
    // second since the last present, so that presents never come faster than the screen's.
    void Present() override;

    // Sleeps until a 60th of a second has passed since the previous frame began, or until an event
    // arrives (left queued for PollEvents), so that frames that present nothing cost no time and a tap
    // is answered at once; then the real time since the previous call, at most FrameClock::kLongestFrame.
    double NextFrameSeconds() override;
    engine::FrameTiming Timing() const override { return engine::FrameTiming::RealTime; }
    void SetTextInput(bool active) override;

    SDL_Window* Window() const { return window.get(); }

private:
    struct VideoSystem {
        VideoSystem();
        ~VideoSystem();
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
    };
    struct WindowDeleter {
        void operator()(SDL_Window* w) const;
    };
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const;
    };

    void CreateRenderer();
    // A screen texture of the screen's current size, cleared to black; the previous one goes first.
    void CreateScreenTexture();
    void HandleEvent(const SDL_Event& event, std::vector<engine::InputEvent>& out);
    // The window has a new size: unless it is the size that shows the current screen, the screen follows.
    void FollowWindowSize(std::vector<engine::InputEvent>& out);
    // Takes a screen size, cut to the renderer's largest texture, and sizes the window to show it.
    void ApplyScreenSize(int width, int height);
    // A new screen texture for the new size, and the Resize event.
    void ScreenChanged(std::vector<engine::InputEvent>& out);
    // The Pause or Resume event, once per change.
    void SetPaused(bool pause, std::vector<engine::InputEvent>& out);
    // Bounds the window so that the screen it shows stays within the renderer's largest texture.
    void LimitWindowSize();
    engine::Vec2 WindowSize() const;
    // The usable area (without task bars) of the desktop the window is on.
    engine::Vec2 UsableArea() const;

    // Destroyed in reverse: the screen texture before its renderer, the renderer before its window, the
    // window before the video system.
    VideoSystem video;
    std::unique_ptr<SDL_Window, WindowDeleter> window;
    std::unique_ptr<render::SdlDrawListRenderer> renderer;
    std::unique_ptr<SDL_Texture, TextureDeleter> screenTexture;

    float dpi;
    WindowScaling scaling;
    SdlInputTranslator input;
    FrameClock clock;
    FrameClock::Clock::time_point frameStart;
    FrameClock::Clock::time_point lastPresent;
    bool pacePresents = false;
    int largestTexture = 0; // 0 when the renderer has no limit
    bool paused = false;
    std::vector<engine::InputEvent> pendingEvents;
};

} // namespace platform::sdl
