#include "export/TransparencyCapture.h"

#include "engine/app/DebugLog.h"
#include "export/PixelBlend.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

using engine::Color;

namespace {

constexpr int64_t side = TransparencyCapture::canvasSide;
constexpr size_t canvasLength = static_cast<size_t>(side * side);

// The part of a part's square that falls on the canvas, in part coordinates (first included, last
// excluded), and the canvas position of the part's pixel (0, 0).
struct Clip {
    int64_t x0, y0;
    int64_t uFirst, uEnd, vFirst, vEnd;
    bool Empty() const { return uFirst >= uEnd || vFirst >= vEnd; }
};

Clip ClipToCanvas(int finishX, int finishY, int size) {
    // 64-bit, so that no padding value can overflow the corner's position.
    Clip clip{};
    clip.x0 = side - size - int64_t{finishX};
    clip.y0 = side - size - int64_t{finishY};
    clip.uFirst = std::max<int64_t>(0, -clip.x0);
    clip.uEnd = std::min<int64_t>(size, side - clip.x0);
    clip.vFirst = std::max<int64_t>(0, -clip.y0);
    clip.vEnd = std::min<int64_t>(size, side - clip.y0);
    return clip;
}

bool CanMerge(std::span<const Color> canvas, std::span<const Color> part, int size, engine::DebugLog& log) {
    if (size <= 0)
        return false;
    if (!TransparencyCapture::IsCanvas(canvas, log))
        return false;
    uint64_t needed = uint64_t(size) * uint64_t(size);
    if (part.size() < needed) {
        log.Write("Export skipped an image: its texture holds " + std::to_string(part.size()) + " pixels, fewer than " +
                  std::to_string(size) + " x " + std::to_string(size));
        return false;
    }
    return true;
}

// Visits the visible rows of a part: row(canvasRun, partRun, count) for each, bottom row first. Before
// the top canvas row is blended, the applied pixels among the canvas's last nine have their index logged.
template <class BlendRun>
void ForEachRow(std::span<Color> canvas, std::span<const Color> part, int size, const Clip& clip, engine::DebugLog& log,
                BlendRun blend) {
    size_t count = size_t(clip.uEnd - clip.uFirst);
    for (int64_t v = clip.vFirst; v < clip.vEnd; ++v) {
        int64_t y = clip.y0 + v;
        size_t canvasIndex = size_t(y * side + clip.x0 + clip.uFirst);
        if (canvasIndex + count > canvasLength - 9) {
            for (size_t index = std::max(canvasIndex, canvasLength - 9); index < canvasIndex + count; ++index)
                log.Write(std::to_string(index));
        }
        blend(canvas.data() + canvasIndex, part.data() + size_t(v * size + clip.uFirst), count);
    }
}

} // namespace

bool TransparencyCapture::IsCanvas(std::span<const Color> pixels, engine::DebugLog& log) {
    if (pixels.size() == canvasLength)
        return true;
    log.Write("Export skipped an image: the canvas holds " + std::to_string(pixels.size()) +
              " pixels instead of 1024 x 1024");
    return false;
}

std::span<Color> TransparencyCapture::colorize(std::span<Color> pixels, Color color) {
    PixelBlend::Multiply(pixels.data(), pixels.size(), color);
    return pixels;
}

std::span<Color> TransparencyCapture::Merge(std::span<Color> sourcePixels, std::span<const Color> destinationPixels,
                                            int finishX, int finishY, int size, engine::DebugLog& log) {
    if (!CanMerge(sourcePixels, destinationPixels, size, log))
        return sourcePixels;
    Clip clip = ClipToCanvas(finishX, finishY, size);
    if (!clip.Empty())
        ForEachRow(sourcePixels, destinationPixels, size, clip, log, PixelBlend::BlendRow);
    return sourcePixels;
}

std::span<Color> TransparencyCapture::MergeColorized(std::span<Color> sourcePixels,
                                                     std::span<const Color> destinationPixels, Color color, int finishX,
                                                     int finishY, int size, engine::DebugLog& log) {
    if (!CanMerge(sourcePixels, destinationPixels, size, log))
        return sourcePixels;
    Clip clip = ClipToCanvas(finishX, finishY, size);
    if (!clip.Empty())
        ForEachRow(sourcePixels, destinationPixels, size, clip, log,
                   [color](Color* c, const Color* p, size_t n) { PixelBlend::BlendRowTinted(c, p, n, color); });
    return sourcePixels;
}

std::string TransparencyCapture::PaddingKey(const std::string& title, int part) {
    return title + "_" + std::to_string(part);
}

std::string TransparencyCapture::GetImageFileName(const std::tm& localTime) {
    int hour = localTime.tm_hour % 12 == 0 ? 12 : localTime.tm_hour % 12;
    char name[64];
    std::snprintf(name, sizeof name, "avatar-%02d.%02d.%04d-%02d.%02d.%02d.png", localTime.tm_mon + 1,
                  localTime.tm_mday, localTime.tm_year + 1900, hour, localTime.tm_min, localTime.tm_sec);
    return name;
}

std::filesystem::path TransparencyCapture::GetImageFullPath(const std::filesystem::path& dataFolder,
                                                            std::chrono::system_clock::time_point when) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    // Everything runs on the main thread, so the shared result of localtime is copied before any other call.
    std::tm local = *std::localtime(&seconds);
    return dataFolder / GetImageFileName(local);
}
