/*
 * Owns the one network and hands a reference to it to every ad it creates, so that ads of all
 * formats share its clock, answers and full-screen slot. AttachTo has to come first, because each
 * creator goes through AttachedEngine. The ads must be destroyed before this object, as their
 * destructors call the network.
 */
#include "platform/simulated/SimulatedAdvertisingSdk.h"

#include "engine/Engine.h"
#include "platform/simulated/SimulatedAdOverlay.h"
#include "platform/simulated/SimulatedBannerView.h"
#include "platform/simulated/SimulatedFullScreenAd.h"

#include <stdexcept>

namespace platform {

SimulatedAdvertisingSdk::SimulatedAdvertisingSdk() = default;
SimulatedAdvertisingSdk::~SimulatedAdvertisingSdk() = default;

void SimulatedAdvertisingSdk::AttachTo(engine::Engine& engine) {
    // The overlay gets the network's address before the network gets the overlay, so each knows
    // the other from here on.
    network.Attach(engine, SimulatedAdOverlay::Create(engine, network));
}

engine::Engine& SimulatedAdvertisingSdk::AttachedEngine() const {
    if (!network.Engine())
        throw std::logic_error("the simulated advertising SDK is not attached to a running engine");
    return *network.Engine();
}

std::unique_ptr<BannerView> SimulatedAdvertisingSdk::CreateBanner(const std::string& unitId, AdSize size,
                                                                  BannerPosition position) {
    engine::Screen& screen = AttachedEngine().GetScreen();
    AdSize::Pixels pixels = size.InPixels({screen.Width(), screen.Height(), screen.Dpi()});
    return std::make_unique<SimulatedBannerView>(network, unitId, pixels, position);
}

std::unique_ptr<InterstitialAd> SimulatedAdvertisingSdk::CreateInterstitial(const std::string& unitId) {
    // Called only for its exception; the ad itself needs no engine.
    AttachedEngine();
    return std::make_unique<SimulatedInterstitialAd>(network, unitId);
}

std::unique_ptr<RewardedVideoAd> SimulatedAdvertisingSdk::CreateRewardedVideo(const std::string& unitId) {
    AttachedEngine();
    return std::make_unique<SimulatedRewardedVideoAd>(network, unitId);
}

} // namespace platform
