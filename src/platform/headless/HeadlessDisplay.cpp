/*
 * Keeps the latest draw list and turns it into pixels only when they are asked for. Draw and
 * CreateCanvas mark the canvas as stale through lastFrameRasterised, and ReadPixels brings it up
 * to date. Resize rebuilds the canvas at once and leaves an event that the next PollEvents hands
 * over and forgets.
 */
#include "platform/headless/HeadlessDisplay.h"

#include "platform/render/SdlDrawListRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform::headless {

void HeadlessDisplay::SurfaceDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

HeadlessDisplay::HeadlessDisplay(engine::ScreenMetrics metrics, engine::FrameTiming timing)
    : metrics(metrics), timing(timing), clock(FrameClock::Clock::now()) {
    // A size of 0 or less becomes 1, so that SDL is not asked for an empty surface: 0 x 600 gives
    // 1 x 600.
    this->metrics.width = std::max(1, metrics.width);
    this->metrics.height = std::max(1, metrics.height);
    CreateCanvas();
}

HeadlessDisplay::~HeadlessDisplay() = default;

void HeadlessDisplay::CreateCanvas() {
    // Resetting the surface frees the pixels that the old renderer still points to, so the
    // renderer has to go first.
    renderer.reset();
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, metrics.width, metrics.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface)
        throw std::runtime_error(std::string("cannot make the headless screen: ") + SDL_GetError());
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface.get());
    if (!software)
        throw std::runtime_error(std::string("cannot make the software renderer: ") + SDL_GetError());
    renderer = std::make_unique<render::SdlDrawListRenderer>(software);
    lastFrameRasterised = false;
}

double HeadlessDisplay::NextFrameSeconds() {
    if (timing == engine::FrameTiming::Simulated) {
        // Counting frames instead of adding up 1/60 keeps rounding errors from piling up in
        // SimulatedSeconds: 120 frames give exactly 2.0.
        ++frames;
        return 1.0 / framesPerSecond;
    }
    double seconds = clock.Next(FrameClock::Clock::now());
    realSeconds += seconds;
    return seconds;
}

void HeadlessDisplay::PollEvents(std::vector<engine::InputEvent>& out) {
    out.insert(out.end(), pendingEvents.begin(), pendingEvents.end());
    pendingEvents.clear();
}

void HeadlessDisplay::Resize(int width, int height) {
    metrics.width = std::max(1, width);
    metrics.height = std::max(1, height);
    CreateCanvas();
    engine::InputEvent resized;
    resized.type = engine::InputEvent::Type::Resize;
    resized.size = {static_cast<float>(metrics.width), static_cast<float>(metrics.height)};
    pendingEvents.push_back(resized);
}

void HeadlessDisplay::Draw(const engine::DrawList& frame) {
    lastFrame = frame;
    lastFrameRasterised = false;
}

std::shared_ptr<engine::Texture> HeadlessDisplay::ReadPixels(engine::RectInt area) {
    // Several reads of one frame, say of different areas, rasterise it once.
    if (!lastFrameRasterised) {
        renderer->Draw(lastFrame);
        lastFrameRasterised = true;
    }
    return renderer->ReadPixels(area);
}

} // namespace platform::headless
