#pragma once

#include "engine/scene/Component.h"

namespace ads {

// The app's own promotional banners, shown in the banner strip when the advertising SDK has none. The
// hub gives it the user's age at creation and asks it to refresh its banners.
class OfflineAds : public engine::ComponentOf<OfflineAds> {
public:
    int userAge = 18;

    // FIXME: the promotional banners feature fills this with the configuration download.
    void UpdateBannersFromConfig() {}
};

} // namespace ads
