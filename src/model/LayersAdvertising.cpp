/*
 * Connects the hub to its advertising and fits the tab view around the avatar's square and the
 * banner strip. Banner and interstitial calls go to `advertising` when it is set and otherwise do
 * nothing. OnAfterFrame runs CheckLayout, which acts only when the screen size differs from
 * `oldResolution`. Sizes are worked out in screen pixels and divided by CanvasScale before they
 * become tab view offsets.
 */
#include "model/Layers.h"

#include "engine/Engine.h"
#include "model/Advertising.h"
#include "platform/services/AdSize.h"
#include "ui/TabViewController.h"

#include <algorithm>
#include <utility>

namespace model {

void Layers::StartAds() {
    startAds = true;
    Log("Ads started");
    if (advertising)
        advertising->StartAds();
    // The queue is emptied before the requests run, so a second StartAds does not repeat them.
    // Since `startAds` is already set, a request that calls WhenAdsStarted runs its own at once
    // instead of adding to the queue.
    for (const auto& request : std::exchange(requestsAfterAdsStart, {}))
        request();
}

void Layers::WhenAdsStarted(std::function<void()> request) {
    if (startAds)
        request();
    else
        requestsAfterAdsStart.push_back(std::move(request));
}

void Layers::RequestBanner(platform::BannerPosition position) {
    if (advertising)
        advertising->RequestBanner(position);
}

void Layers::ShowBanner() {
    if (advertising)
        advertising->ShowBanner();
}

void Layers::HideBanner() {
    if (advertising)
        advertising->HideBanner();
}

void Layers::RequestInterstitial() {
    if (advertising)
        advertising->RequestInterstitial();
}

bool Layers::ShowInterstitial() { return advertising && advertising->ShowInterstitial(); }

void Layers::HandleOnAdOpening() {
    if (advertising)
        advertising->HandleOnAdOpening();
}

void Layers::HandleOnAdLoaded() {
    if (advertising)
        advertising->HandleOnAdLoaded();
}

void Layers::HandleOnAdFailedToLoad() {
    if (advertising)
        advertising->HandleOnAdFailedToLoad();
}

int Layers::CalculateBannerHeight() const {
    const engine::Screen& screen = GetEngine().GetScreen();
    return platform::AdSize::SmartBannerHeight(screen.Height(), screen.Dpi());
}

platform::BannerPosition Layers::GetAdPosition() const {
    return GetEngine().GetScreen().IsLandscape() ? platform::BannerPosition::BottomLeft
                                                 : platform::BannerPosition::Bottom;
}

PromotionalBanners::AdPosition Layers::GetOfflineAdPosition() const {
    return GetEngine().GetScreen().IsLandscape() ? PromotionalBanners::AdPosition::BottomLeft
                                                 : PromotionalBanners::AdPosition::Bottom;
}

void Layers::SetOffsetMin() {
    if (!tabViewTransform)
        return;
    // Without `advertising` the height is computed from the screen, so the strip is reserved all
    // the same.
    float height = advertising ? advertising->BannerHeight() : static_cast<float>(CalculateBannerHeight());
    tabViewTransform->SetOffsetMin({tabViewTransform->OffsetMin().x, height / CanvasScale()});
}

float Layers::CanvasScale() const { return canvas ? canvas->Transform().LocalScale().y : 1; }

void Layers::OnAfterFrame() {
    if (startAds && advertising)
        advertising->UpdateBannerTimers();
    CheckLayout();
}

void Layers::CheckLayout() {
    const engine::Screen& screen = GetEngine().GetScreen();
    engine::Vec2 resolution{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
    // `oldResolution` starts at zero, so the first check on a real screen lays everything out.
    if (resolution == oldResolution)
        return;
    oldResolution = resolution;
    PlaceTabView();
    if (tabViewController && !tabViewController->tabs.empty())
        tabViewController->UpdateTab(screen.IsLandscape() ? 4 : 5);
    if (startAds && advertising)
        advertising->RecreateBanner();
    // Comes after RecreateBanner, so that the strip is measured with the new banner in place.
    SetOffsetMin();
}

// On a 1080 by 1920 portrait screen the square is min(1080, 1920 * 0.45) = 864 pixels, so the tab
// view's top anchor is 1 - 864 / 1920 = 0.55. Turned to landscape, the right edge moves in by the
// same 864 pixels, in canvas units. The top offset is carried over in both cases.
void Layers::PlaceTabView() {
    if (!tabViewTransform)
        return;
    const engine::Screen& screen = GetEngine().GetScreen();
    float width = static_cast<float>(screen.Width()), height = static_cast<float>(screen.Height());
    float longSide = std::max(width, height);
    // The avatar's square, in pixels: as wide as the screen is high in landscape, as high as it is wide in
    // portrait.
    float square = std::min(std::min(width, height), longSide * maxSquareShare);
    float top = tabViewTransform->OffsetMax().y;
    if (screen.IsLandscape()) {
        tabViewTransform->SetAnchorMax({1, 1});
        tabViewTransform->SetOffsetMax({-square / CanvasScale(), top});
    } else {
        tabViewTransform->SetAnchorMax({1, 1 - square / longSide});
        tabViewTransform->SetOffsetMax({0, top});
    }
}

} // namespace model
