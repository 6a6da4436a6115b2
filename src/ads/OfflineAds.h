#pragma once

#include "engine/scene/Component.h"
#include "model/PromotionalBanners.h"

namespace ads {

// The app's own promotional banners, shown in the banner strip when the advertising SDK has none. The
// hub gives it the user's age at creation.
class OfflineAds : public engine::ComponentOf<OfflineAds>, public model::PromotionalBanners {
public:
    int userAge = 18;

    void SetUserAge(int age) override {
        userAge = age;
        UpdateBannersFromConfig();
    }
    // FIXME: the promotional banners feature fills this with the configuration download.
    void UpdateBannersFromConfig() {}
};

} // namespace ads
