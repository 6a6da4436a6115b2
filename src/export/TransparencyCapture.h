#pragma once

#include "engine/math/Color.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <span>
#include <string>

namespace engine {
class DebugLog;
}

// Composes the avatar into one transparent 1024 x 1024 picture and names the picture file. The export
// task of the hub (Layers) tints each part image with its layer's colour, places it on the canvas by
// the padding table and blends it in with these operations; they keep no state of their own.
class TransparencyCapture {
public:
    static constexpr int canvasSide = 1024;

    // Where a part image sits: the distances of its square from the canvas's right and top edges.
    struct Placement {
        int finishX = 0;
        int finishY = 0;
    };

    // Whether `pixels` can be the canvas (exactly 1024 x 1024); when not, the image is reported to `log`
    // as skipped. The export asks it of the base layer's pixels before composing onto them.
    static bool IsCanvas(std::span<const engine::Color> pixels, engine::DebugLog& log);

    // Multiplies every pixel of `pixels` in place, channel by channel (alpha included), by `color`;
    // returns the same pixels.
    static std::span<engine::Color> colorize(std::span<engine::Color> pixels, engine::Color color);

    // Blends the part `destinationPixels`, a square of `size` x `size` pixels with row 0 at the bottom,
    // into the canvas `sourcePixels` (1024 x 1024, row 0 at the bottom) in place; the part's square
    // lies `finishX` pixels from the canvas's right edge and `finishY` from its top edge. Pixels
    // outside the canvas are clipped without moving the rest. An applied pixel among the canvas's last
    // nine has its index written to `log` first. A canvas that is not 1024 x 1024 or a part with fewer
    // than `size` x `size` pixels changes nothing and is reported to `log`. Returns the canvas.
    static std::span<engine::Color> Merge(std::span<engine::Color> sourcePixels,
                                          std::span<const engine::Color> destinationPixels, int finishX, int finishY,
                                          int size, engine::DebugLog& log);
    // Merge of the part multiplied by `color`, in one pass and without changing the part: the canvas
    // ends exactly as after colorize and Merge.
    static std::span<engine::Color> MergeColorized(std::span<engine::Color> sourcePixels,
                                                   std::span<const engine::Color> destinationPixels,
                                                   engine::Color color, int finishX, int finishY, int size,
                                                   engine::DebugLog& log);

    // The padding-table key of a part: title, "_" and the part number in decimal.
    static std::string PaddingKey(const std::string& title, int part);
    // The placement of a part from the padding table (a map from key to three integers, of which the
    // second and third are used); a part without an entry sits at the top-right corner, 0 and 0.
    template <class Paddings>
    static Placement GetPlacement(const Paddings& paddings, const std::string& title, int part);

    // "avatar-MM.dd.yyyy-hh.mm.ss.png" for a local time, the hour on the 12-hour clock without a marker.
    static std::string GetImageFileName(const std::tm& localTime);
    // The picture's path in the data folder, named after the local time `when`.
    static std::filesystem::path
    GetImageFullPath(const std::filesystem::path& dataFolder,
                     std::chrono::system_clock::time_point when = std::chrono::system_clock::now());
};

template <class Paddings>
TransparencyCapture::Placement TransparencyCapture::GetPlacement(const Paddings& paddings, const std::string& title,
                                                                 int part) {
    auto entry = paddings.find(PaddingKey(title, part));
    if (entry == paddings.end() || std::size(entry->second) < 3)
        return {};
    return {static_cast<int>(entry->second[1]), static_cast<int>(entry->second[2])};
}
