/*
 * Passes loads to the network, which comes back through Answer, and keeps three flags that
 * together decide whether the banner is drawn. Show, Hide and Answer change a flag and then call
 * Redraw, which lets the overlay compare. Destroy ends this for good: later loads and redraws do
 * nothing.
 */
#include "platform/simulated/SimulatedBannerView.h"

#include "platform/simulated/SimulatedAdNetwork.h"
#include "platform/simulated/SimulatedAdOverlay.h"

namespace platform {

SimulatedBannerView::SimulatedBannerView(SimulatedAdNetwork& network, std::string unitId, AdSize::Pixels size,
                                         BannerPosition position)
    : SimulatedAd(AdFormat::Banner, std::move(unitId)), network(network), size(size), position(position) {}

SimulatedBannerView::~SimulatedBannerView() { Destroy(); }

void SimulatedBannerView::LoadAd(const AdRequest& request) {
    if (!destroyed)
        network.RequestLoad(*this, request);
}

void SimulatedBannerView::Show() {
    shown = true;
    Redraw();
}

void SimulatedBannerView::Hide() {
    shown = false;
    Redraw();
}

// The destructor calls this too, so after an explicit Destroy the second call has to stop at the
// flag.
void SimulatedBannerView::Destroy() {
    if (destroyed)
        return;
    destroyed = true;
    network.Forget(*this);
}

void SimulatedBannerView::Answer(bool hasAd) {
    filled = hasAd;
    // Drawn before the event, so a handler finds the screen up to date.
    Redraw();
    if (filled)
        OnAdLoaded.Invoke();
    else
        OnAdFailedToLoad.Invoke(SimulatedAdNetwork::noFill);
}

void SimulatedBannerView::Press() {
    if (!IsOnScreen())
        return;
    network.Log("ad opened banner");
    network.Raise(*this, [this] { OnAdOpening.Invoke(); });
}

void SimulatedBannerView::Redraw() {
    if (destroyed)
        return;
    if (SimulatedAdOverlay* overlay = network.Overlay())
        overlay->DrawBanner(*this);
}

} // namespace platform
