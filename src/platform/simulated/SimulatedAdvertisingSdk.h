#pragma once

#include "platform/services/AdFormat.h"
#include "platform/services/AdvertisingSdk.h"
#include "platform/simulated/SimulatedAdNetwork.h"

namespace engine {
class Engine;
}

namespace platform {

// The advertising SDK of the app run as Android or iOS on the desktop. Its test ads draw over the app
// (SimulatedAdOverlay): a banner of the size asked for at its position, a full-screen interstitial or
// video with a close button. Loads are answered a second later on the engine's clock, with a test ad
// unless the automation says otherwise (SetAnswer), so headless runs are deterministic; every request
// goes to the debug log with its extras: "ad request banner npa=1", "ad request interstitial". The
// automation also earns a video's reward and closes the ad showing. launch::CreatePlatformBackends
// creates it; the session attaches it to the engine once the app's scene exists.
class SimulatedAdvertisingSdk final : public AdvertisingSdk {
public:
    using Answer = SimulatedAdNetwork::Answer;

    SimulatedAdvertisingSdk();
    ~SimulatedAdvertisingSdk() override;

    // Draws over `engine`'s screen, above the root objects made so far, and runs on its clock and log
    // until its scene closes. Call it once, before any ad is created.
    void AttachTo(engine::Engine& engine);

    // Throw std::logic_error before AttachTo.
    std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, BannerPosition position) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
    std::unique_ptr<RewardedVideoAd> CreateRewardedVideo(const std::string& unitId) override;

    // Loads of `format` are answered with `answer` from now on, those waiting included.
    void SetAnswer(AdFormat format, Answer answer) { network.SetAnswer(format, answer); }
    // The video showing earns its reward; false when no video shows or it has earned it already.
    bool EarnReward() { return network.EarnReward(); }
    // Closes the interstitial or video showing, as its close button does; false when none shows.
    bool CloseFullScreen() { return network.CloseFullScreen(); }

private:
    engine::Engine& AttachedEngine() const;

    SimulatedAdNetwork network;
};

} // namespace platform
