#pragma once

#include "engine/backend/Display.h"
#include "engine/image/Texture.h"
#include "engine/math/Rect.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FileSystem;

// The screen: its size in pixels and density, reading the drawn pixels, and screen captures to files.
class Screen {
public:
    // Captures are written through `files`.
    Screen(Display& display, FileSystem& files) : display(display), files(files) { Refresh(); }

    int Width() const { return metrics.width; }
    int Height() const { return metrics.height; }
    float Dpi() const { return metrics.dpi; }
    bool IsLandscape() const { return metrics.width > metrics.height; }

    // Changes the screen size (the automation's resize).
    void Resize(int width, int height);
    // Reads the size from the backend again (after a resize event); true when it changed.
    bool Refresh() {
        ScreenMetrics now = display.Metrics();
        bool changed = now.width != metrics.width || now.height != metrics.height || now.dpi != metrics.dpi;
        metrics = now;
        return changed;
    }

    // Pixels of the last drawn frame; `area` is in pixels with the origin at the bottom-left, as the
    // preview capture measures it. Call it after drawing (at the end of the frame).
    std::shared_ptr<Texture> ReadPixels(RectInt areaFromBottom) const;
    // Writes the current frame as PNG to `file` once it has been drawn (at the end of this frame).
    void CaptureScreenshot(std::filesystem::path file) { pendingCaptures.push_back(std::move(file)); }
    // Runs the captures requested during this frame; the engine calls it after drawing.
    void WritePendingCaptures();

private:
    Display& display;
    FileSystem& files;
    ScreenMetrics metrics;
    std::vector<std::filesystem::path> pendingCaptures;
};

} // namespace engine
