#pragma once

namespace model {

// The app's own promotional banners as the hub drives them. They sit above the model (ads/OfflineAds),
// so the scene hands their component to the hub through this.
class PromotionalBanners {
public:
    // Where the banner stands in its container.
    enum class AdPosition { BottomLeft, Bottom, BottomRight, Right, TopRight, Top, TopLeft, Left, Center };

    virtual ~PromotionalBanners() = default;
    // Sets the age that each banner's minimum age is checked against and chooses the banners again.
    virtual void SetUserAge(int age) = 0;
    // Shows the banner `height` canvas units high at `adPosition` (BottomLeft in landscape, Bottom in
    // portrait); a new banner is chosen in the next frame.
    virtual void ShowBanner(int height, AdPosition adPosition) = 0;
    // Hides the banner; it does not change while hidden.
    virtual void HideBanner() = 0;
};

} // namespace model
