#include "platform/sdl/SdlDisplay.h"

#include "platform/render/SdlDrawListRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace platform::sdl {

namespace {

// The smallest window, in window units: below it not even a button fits.
constexpr int kSmallestWindow = 160;
constexpr auto kPacedFrame =
    std::chrono::duration_cast<FrameClock::Clock::duration>(std::chrono::duration<double>(1.0 / 60));

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// The usable area (without task bars) of a desktop, zero when SDL cannot tell.
engine::Vec2 UsableAreaOf(int displayIndex) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(displayIndex, &usable) != 0)
        return {};
    return {static_cast<float>(usable.w), static_cast<float>(usable.h)};
}

// The window opens on the first desktop.
WindowScaling OpeningScaling(const engine::ScreenMetrics& metrics) {
    engine::Vec2 usable = UsableAreaOf(0);
    return {metrics.width, metrics.height, static_cast<int>(usable.x), static_cast<int>(usable.y)};
}

engine::InputEvent ResizeEvent(int width, int height) {
    engine::InputEvent resized = engine::InputEvent::Of(engine::InputEvent::Type::Resize);
    resized.size = {static_cast<float>(width), static_cast<float>(height)};
    return resized;
}

} // namespace

SdlDisplay::VideoSystem::VideoSystem() {
    // A phone's back button arrives as the AC_BACK key only when SDL is told not to close the app on it.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("cannot start the video system");
}

SdlDisplay::VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

void SdlDisplay::WindowDeleter::operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }

void SdlDisplay::TextureDeleter::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }

SdlDisplay::SdlDisplay(engine::ScreenMetrics metrics, const std::string& title)
    : dpi(metrics.dpi), scaling(OpeningScaling(metrics)), clock(FrameClock::Clock::now()),
      frameStart(FrameClock::Clock::now()), lastPresent(FrameClock::Clock::now()) {
    // Hidden until the renderer exists: an accelerated renderer may have to recreate the window.
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, scaling.WindowWidth(),
                                  scaling.WindowHeight(),
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window)
        Fail("cannot open the window");
    SDL_SetWindowMinimumSize(window.get(), kSmallestWindow, kSmallestWindow);
    CreateRenderer();
    if (largestTexture > 0 && std::max(scaling.ScreenWidth(), scaling.ScreenHeight()) > largestTexture)
        ApplyScreenSize(scaling.ScreenWidth(), scaling.ScreenHeight());
    CreateScreenTexture();
    LimitWindowSize();
    // SDL starts text entry with the video system; it stays off until a text field asks for it, so that
    // no input method pops up over the editor.
    SDL_StopTextInput();
    SDL_ShowWindow(window.get());
}

SdlDisplay::~SdlDisplay() = default;

void SdlDisplay::CreateRenderer() {
    SDL_Renderer* native = SDL_CreateRenderer(
        window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!native)
        native = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!native)
        Fail("cannot make a renderer for the window");
    renderer = std::make_unique<render::SdlDrawListRenderer>(native);

    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(native, &info) != 0)
        Fail("cannot query the renderer");
    // The software renderer reports vsync but presents at once.
    pacePresents = (info.flags & SDL_RENDERER_SOFTWARE) || !(info.flags & SDL_RENDERER_PRESENTVSYNC);
    largestTexture = std::min(info.max_texture_width, info.max_texture_height);
}

void SdlDisplay::CreateScreenTexture() {
    SDL_Renderer* native = renderer->Native();
    screenTexture.reset();
    screenTexture.reset(SDL_CreateTexture(native, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          scaling.ScreenWidth(), scaling.ScreenHeight()));
    if (!screenTexture)
        Fail("cannot make the screen texture");
    // The window shows the screen opaque; its alpha is only the frame's own.
    SDL_SetTextureBlendMode(screenTexture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(screenTexture.get(), SDL_ScaleModeLinear);
    SDL_SetRenderTarget(native, screenTexture.get());
    SDL_SetRenderDrawColor(native, 0, 0, 0, 255);
    SDL_RenderClear(native);
}

void SdlDisplay::LimitWindowSize() {
    if (largestTexture <= 0)
        return;
    int largestWindow =
        std::max(kSmallestWindow, static_cast<int>(static_cast<float>(largestTexture) * scaling.Scale()));
    SDL_SetWindowMaximumSize(window.get(), largestWindow, largestWindow);
}

engine::Vec2 SdlDisplay::WindowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

engine::Vec2 SdlDisplay::UsableArea() const {
    return UsableAreaOf(std::max(0, SDL_GetWindowDisplayIndex(window.get())));
}

engine::ScreenMetrics SdlDisplay::Metrics() const { return {scaling.ScreenWidth(), scaling.ScreenHeight(), dpi}; }

void SdlDisplay::PollEvents(std::vector<engine::InputEvent>& out) {
    out.insert(out.end(), pendingEvents.begin(), pendingEvents.end());
    pendingEvents.clear();
    // Waiting for the frame (NextFrameSeconds) can leave the mark that ends SDL's poll cycle in front of
    // the events that ended the wait; without it, this poll reaches them instead of the next one.
    SDL_FlushEvent(SDL_POLLSENTINEL);
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(event, out);
}

void SdlDisplay::HandleEvent(const SDL_Event& event, std::vector<engine::InputEvent>& out) {
    switch (event.type) {
    case SDL_QUIT:
        out.push_back(engine::InputEvent::Of(engine::InputEvent::Type::Quit));
        return;
    case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(true, out);
        return;
    case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false, out);
        return;
    case SDL_RENDER_DEVICE_RESET:
        // Every texture of the renderer is gone, the screen's among them.
        renderer->ForgetUploads();
        CreateScreenTexture();
        out.push_back(engine::InputEvent::Of(engine::InputEvent::Type::Expose));
        return;
    case SDL_RENDER_TARGETS_RESET:
        // The screen texture is kept but what was drawn into it is not.
        out.push_back(engine::InputEvent::Of(engine::InputEvent::Type::Expose));
        return;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            FollowWindowSize(out);
        else if (event.window.event == SDL_WINDOWEVENT_EXPOSED)
            out.push_back(engine::InputEvent::Of(engine::InputEvent::Type::Expose));
        else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            SetPaused(true, out);
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
            SetPaused(false, out);
        return;
    default:
        input.Translate(event, scaling, WindowSize(), out);
        return;
    }
}

void SdlDisplay::SetPaused(bool pause, std::vector<engine::InputEvent>& out) {
    if (pause == paused)
        return;
    paused = pause;
    out.push_back(engine::InputEvent::Of(pause ? engine::InputEvent::Type::Pause : engine::InputEvent::Type::Resume));
}

void SdlDisplay::FollowWindowSize(std::vector<engine::InputEvent>& out) {
    // The window's size now, not the event's: when several resizes are queued only the last one counts,
    // and one that Resize asked for itself changes nothing.
    engine::Vec2 size = WindowSize();
    int width = static_cast<int>(size.x);
    int height = static_cast<int>(size.y);
    if (width <= 0 || height <= 0 || (width == scaling.WindowWidth() && height == scaling.WindowHeight()))
        return;
    scaling.FollowWindow(width, height);
    ScreenChanged(out);
}

void SdlDisplay::Resize(int width, int height) {
    ApplyScreenSize(width, height);
    ScreenChanged(pendingEvents);
}

void SdlDisplay::ApplyScreenSize(int width, int height) {
    if (largestTexture > 0) {
        width = std::min(width, largestTexture);
        height = std::min(height, largestTexture);
    }
    engine::Vec2 usable = UsableArea();
    scaling.SetScreen(width, height, static_cast<int>(usable.x), static_cast<int>(usable.y));
    SDL_SetWindowSize(window.get(), scaling.WindowWidth(), scaling.WindowHeight());
    LimitWindowSize();
}

void SdlDisplay::ScreenChanged(std::vector<engine::InputEvent>& out) {
    CreateScreenTexture();
    out.push_back(ResizeEvent(scaling.ScreenWidth(), scaling.ScreenHeight()));
}

void SdlDisplay::Draw(const engine::DrawList& frame) {
    SDL_SetRenderTarget(renderer->Native(), screenTexture.get());
    renderer->Draw(frame);
}

std::shared_ptr<engine::Texture> SdlDisplay::ReadPixels(engine::RectInt area) {
    SDL_SetRenderTarget(renderer->Native(), screenTexture.get());
    return renderer->ReadPixels(area);
}

void SdlDisplay::Present() {
    SDL_Renderer* native = renderer->Native();
    SDL_SetRenderTarget(native, nullptr);
    SDL_SetRenderDrawColor(native, 0, 0, 0, 255);
    SDL_RenderClear(native);
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(native, &outputWidth, &outputHeight);
    engine::Rect shown = scaling.Letterbox(static_cast<float>(outputWidth), static_cast<float>(outputHeight));
    SDL_FRect destination{shown.x, shown.y, shown.width, shown.height};
    SDL_RenderCopyF(native, screenTexture.get(), nullptr, &destination);
    SDL_RenderPresent(native);

    if (pacePresents)
        std::this_thread::sleep_until(lastPresent + kPacedFrame);
    lastPresent = FrameClock::Clock::now();
}

double SdlDisplay::NextFrameSeconds() {
    FrameClock::Clock::time_point due = frameStart + kPacedFrame;
    for (auto now = FrameClock::Clock::now(); now < due; now = FrameClock::Clock::now()) {
        auto left = std::chrono::ceil<std::chrono::milliseconds>(due - now);
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count())) == 1)
            break;
    }
    frameStart = FrameClock::Clock::now();
    return clock.Next(frameStart);
}

void SdlDisplay::SetTextInput(bool active) {
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

} // namespace platform::sdl
