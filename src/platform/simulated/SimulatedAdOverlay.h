#pragma once

#include "engine/scene/Component.h"
#include "platform/services/AdFormat.h"

#include <string>
#include <vector>

namespace engine {
class Label;
}

namespace platform {

class SimulatedAd;
class SimulatedAdNetwork;
class SimulatedBannerView;

// What the simulated SDK draws over the app, on a canvas of its own at one unit per pixel: a labelled
// test banner "TestBanner" for every banner on the screen, at its size and position, and the full-screen
// test ad "TestInterstitial" or "TestRewardedVideo" with its close button "CloseTestAd", which takes every
// press and the back key while it shows. SimulatedAdvertisingSdk::AttachTo creates it; its network tells
// it what to show, and it runs the network's turn first in every frame.
class SimulatedAdOverlay : public engine::ComponentOf<SimulatedAdOverlay> {
public:
    // The close button's side; a finger needs at least 48 dp.
    static constexpr float closeButtonDp = 48;

    // Builds the overlay as a new root object of `engine`, drawn over the root objects made before it.
    static SimulatedAdOverlay& Create(engine::Engine& engine, SimulatedAdNetwork& network);

    SimulatedAdOverlay() { SetExecutionOrder(-1000); }

    // Puts the banner's view on the screen or takes it off, as the banner stands.
    void DrawBanner(SimulatedBannerView& banner);
    // Removes the ad's view, if it has one.
    void Forget(const SimulatedAd& ad);
    void ShowFullScreen(const SimulatedAd& ad);
    void HideFullScreen();
    // The video's status line: the seconds until the reward, or 0 once it is earned.
    void SetVideoSecondsLeft(int seconds);

protected:
    // Before the app's components (the order above), so that the back key closes a full-screen ad
    // without reaching the app, and the app sees the network's events early in the frame.
    void OnFrame() override;
    void OnDestroy() override;

private:
    struct BannerViewEntry {
        const SimulatedAd* ad;
        engine::GameObject* view;
    };
    struct FullScreenView {
        engine::GameObject* view = nullptr;
        engine::Label* unit = nullptr;
        engine::Label* status = nullptr;
    };

    engine::GameObject& BuildBanner(SimulatedBannerView& banner);
    FullScreenView& FullScreenViewFor(AdFormat format);
    FullScreenView BuildFullScreen(const std::string& name, const std::string& title, bool video);
    float Dp(float dp) const;

    SimulatedAdNetwork* network = nullptr;
    std::vector<BannerViewEntry> banners;
    FullScreenView interstitial;
    FullScreenView video;
    engine::GameObject* showing = nullptr;
};

} // namespace platform
