#pragma once

#include "engine/app/Application.h"

#include <string>

namespace ads {

// The ad unit identifier of the running platform, from a pair of scene values: the iOS one on iOS, the
// Android one elsewhere (the desktop creates no ads).
inline const std::string& AdUnitId(engine::PlatformKind platform, const std::string& android, const std::string& ios) {
    return platform == engine::PlatformKind::Ios ? ios : android;
}

} // namespace ads
