#pragma once

#include "platform/services/AdSize.h"
#include "platform/services/BannerView.h"
#include "platform/simulated/SimulatedAd.h"

namespace platform {

class SimulatedAdNetwork;

// A banner of the simulated SDK: its size in pixels fixed at creation for the screen of that moment,
// its position, and whether it holds a test ad and is shown. Its overlay draws it while both hold; a
// press on it opens the ad. SimulatedAdvertisingSdk creates it.
class SimulatedBannerView final : public BannerView, public SimulatedAd {
public:
    SimulatedBannerView(SimulatedAdNetwork& network, std::string unitId, AdSize::Pixels size, BannerPosition position);
    ~SimulatedBannerView() override;

    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    float GetHeightInPixels() const override { return static_cast<float>(size.height); }

    void Answer(bool filled) override;

    AdSize::Pixels Size() const { return size; }
    BannerPosition Position() const { return position; }
    // Filled, shown and not destroyed: the test ad is on the screen.
    bool IsOnScreen() const { return filled && shown && !destroyed; }
    // The user pressed the test ad.
    void Press();

private:
    void Redraw();

    SimulatedAdNetwork& network;
    AdSize::Pixels size;
    BannerPosition position;
    bool filled = false;
    bool shown = true;
    bool destroyed = false;
};

} // namespace platform
