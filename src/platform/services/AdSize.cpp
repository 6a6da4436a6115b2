#include "platform/services/AdSize.h"

#include <cmath>

namespace platform {

AdSize::Pixels AdSize::InPixels(const engine::ScreenMetrics& screen) const {
    if (smart)
        return {screen.width, SmartBannerHeight(screen.height, screen.dpi)};
    float density = screen.dpi / 160;
    return {static_cast<int>(std::lround(width * density)), static_cast<int>(std::lround(height * density))};
}

int AdSize::SmartBannerHeight(int screenHeight, float dpi) {
    // nearbyint rounds in the default mode, to nearest with halves to even: 2.5 gives 2, 1.5 gives 2.
    int d = static_cast<int>(std::nearbyint(dpi / 160));
    int base = screenHeight <= 400 * d ? 32 * d : screenHeight <= 720 * d ? 50 * d : 90 * d;
    return static_cast<int>(base * 1.1);
}

} // namespace platform
