#pragma once

namespace model {

// The app's own promotional banners as the hub drives them. They sit above the model (ads/OfflineAds),
// so the scene hands their component to the hub through this.
class PromotionalBanners {
public:
    virtual ~PromotionalBanners() = default;
    // Sets the age that each banner's minimum age is checked against and chooses the banners again.
    virtual void SetUserAge(int age) = 0;
};

} // namespace model
