#pragma once

#include "engine/backend/Display.h"
#include "platform/render/FrameClock.h"

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Surface;

namespace platform::render {
class SdlDrawListRenderer;
}

namespace platform::headless {

// The display of tests and automation: no window and no video system. Draw only keeps the frame; it is
// rasterised in memory by SDL's software renderer when its pixels are read, through the same
// SdlDrawListRenderer as the window, so screenshots match what the window shows. Frames last exactly
// 1/60 s, so runs are deterministic, unless it is made on the real clock (a benchmark that measures
// frames as a window would see them). launch::PlatformBackends creates it for --headless; tests create
// their own.
class HeadlessDisplay final : public engine::Display {
public:
    explicit HeadlessDisplay(engine::ScreenMetrics metrics = {1080, 1920, 480},
                             engine::FrameTiming timing = engine::FrameTiming::Simulated);
    ~HeadlessDisplay() override;
    HeadlessDisplay(const HeadlessDisplay&) = delete;
    HeadlessDisplay& operator=(const HeadlessDisplay&) = delete;

    // Only the Resize events queued by Resize: the automation injects its input through the engine.
    void PollEvents(std::vector<engine::InputEvent>& out) override;
    engine::ScreenMetrics Metrics() const override { return metrics; }
    // Takes the new size at once and queues a Resize event for the next poll.
    void Resize(int width, int height) override;

    void Draw(const engine::DrawList& frame) override;
    // Rasterises the last drawn frame if it has not been yet (again after a Resize, at the new size);
    // before any Draw the screen is an empty black frame.
    std::shared_ptr<engine::Texture> ReadPixels(engine::RectInt area) override;
    void Present() override {}

    // 1/60 on the simulated clock; on the real one, the time since the previous call as a window counts it.
    double NextFrameSeconds() override;
    engine::FrameTiming Timing() const override { return timing; }
    void SetTextInput(bool) override {}

    // The time that the frames so far stand for: on the simulated clock exact on every whole second.
    double SimulatedSeconds() const {
        return timing == engine::FrameTiming::Simulated ? static_cast<double>(frames) / framesPerSecond : realSeconds;
    }

private:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const;
    };
    // A canvas of the screen's size with its software renderer; the previous one goes first.
    void CreateCanvas();

    static constexpr int framesPerSecond = 60;

    engine::ScreenMetrics metrics;
    engine::FrameTiming timing;
    FrameClock clock;
    uint64_t frames = 0;
    double realSeconds = 0;
    engine::DrawList lastFrame;
    bool lastFrameRasterised = false;
    std::vector<engine::InputEvent> pendingEvents;
    // The renderer draws into the surface, so it is declared after it and destroyed before it.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface;
    std::unique_ptr<render::SdlDrawListRenderer> renderer;
};

} // namespace platform::headless
