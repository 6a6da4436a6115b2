#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Settings;
}

namespace model {
class Layer;
}

// What a person chose in the export sheet for the pictures they save: the side in pixels, whether the
// background layer is in the picture, and the file format. The sheet keeps it in the stored settings,
// the export reads it from there, and the renderer takes the same choices from its command line. The
// default is the picture the export has always made: 1024 pixels, the background in, PNG.
struct ExportChoice {
    enum class Format { Png, Jpeg };
    // The sides offered: the composition is made at 1024 and resized to the others.
    static constexpr std::array<int, 4> sizes{256, 512, 1024, 2048};

    int size = 1024;
    bool background = true;
    Format format = Format::Png;

    bool operator==(const ExportChoice&) const = default;

    // The choice kept in `settings` ("ExportSize" in pixels, "ExportBackground" 1 or 0, "ExportFormat" 0
    // for PNG or 1 for JPEG); a missing value, or one that is none of the choices, gives the default's.
    static ExportChoice Stored(const engine::Settings& settings);
    void Store(engine::Settings& settings) const;
    static bool IsOfferedSize(int side);

    // ".png" or ".jpg".
    std::string Extension() const;
    // The layers to compose: `loadedParts` as they are, or without the layer "background" when the
    // background is left out.
    std::vector<model::Layer*> LayersOf(const std::vector<model::Layer*>& loadedParts) const;
    // The 1024 x 1024 composition `rgba` (RGBA8, top row first) at the chosen side.
    std::vector<uint8_t> Resized(std::span<const uint8_t> rgba) const;
    // The picture file of the 1024 x 1024 composition `rgba`: resized, then a PNG with alpha exactly as
    // the export has always written it, or a JPEG on white (EncodeJpegOnWhite).
    std::vector<uint8_t> Encode(std::span<const uint8_t> rgba) const;
    // A JPEG of RGBA8 pixels shown on white: a JPEG keeps no transparency, so what is transparent comes
    // out white and what is partly transparent is blended with white, as it looks on a white page.
    static std::vector<uint8_t> EncodeJpegOnWhite(std::span<const uint8_t> rgba, int side);
};
