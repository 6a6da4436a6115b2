#pragma once

#include "engine/backend/FrameTiming.h"
#include "engine/gui/DrawList.h"
#include "engine/image/Texture.h"
#include "engine/input/InputEvent.h"

#include <memory>
#include <vector>

namespace engine {

// The screen's size in pixels and its density.
struct ScreenMetrics {
    int width = 0;
    int height = 0;
    float dpi = 160;
};

// What the engine needs of a screen: its events, its size, drawing a frame, reading the drawn pixels and
// the length of the next frame. A window backend and a headless backend fill it in.
class Display {
public:
    virtual ~Display() = default;

    // Appends the events that arrived since the last call.
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    virtual ScreenMetrics Metrics() const = 0;
    // Changes the screen's size in pixels (the automation's resize; a window keeps its scale on screen).
    virtual void Resize(int width, int height) = 0;

    // Draws the frame into the back buffer; it is shown by Present.
    virtual void Draw(const DrawList& frame) = 0;
    // The pixels of the last drawn frame inside `area` (screen pixels, origin top-left) as an RGBA texture.
    virtual std::shared_ptr<Texture> ReadPixels(RectInt area) = 0;
    virtual void Present() = 0;

    // Seconds the frame about to run stands for: the real time since the last frame for a window,
    // exactly 1/60 headless.
    virtual double NextFrameSeconds() = 0;
    virtual FrameTiming Timing() const = 0;
    // Starts or stops text entry (an on-screen keyboard where there is one).
    virtual void SetTextInput(bool active) = 0;
};

} // namespace engine
