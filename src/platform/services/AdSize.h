#pragma once

#include "engine/backend/Display.h"

namespace platform {

// The size a banner is created with: a width and a height in density-independent pixels (dp, 160 to
// the inch), or the smart size, as wide as the screen and as high as the screen's height calls for.
struct AdSize {
    struct Pixels {
        int width = 0;
        int height = 0;
    };

    int width = 0;
    int height = 0;
    bool smart = false;

    static constexpr AdSize Smart() { return {.smart = true}; }

    // The banner's size in pixels on `screen`: dp scaled by the density and rounded, or for the smart
    // size the screen's width and SmartBannerHeight.
    Pixels InPixels(const engine::ScreenMetrics& screen) const;

    // The height of a smart banner in pixels: with d the density divided by 160, rounded to the nearest
    // integer (halves to even), 32, 50 or 90 dp times d for screens up to 400 d, up to 720 d and higher
    // than that, and 10 % more, cut to an integer. A density of 80 dpi or less gives 0.
    static int SmartBannerHeight(int screenHeight, float dpi);
};

} // namespace platform
