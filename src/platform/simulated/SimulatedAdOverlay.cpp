/*
 * Keeps the scene objects of the test ads under one root canvas. A banner's view is built the
 * first time the banner is on the screen, then only switched on and off until Forget destroys it.
 * The two full-screen views are built on first use and serve every later ad of their format.
 * Presses go back to the banner or the network, which then call the overlay to change what is
 * drawn. Every frame offers the back key to the ad showing before the network's Tick runs.
 */
#include "platform/simulated/SimulatedAdOverlay.h"

#include "engine/Engine.h"
#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Label.h"
#include "engine/gui/kit/Widgets.h"
#include "platform/simulated/SimulatedAd.h"
#include "platform/simulated/SimulatedAdNetwork.h"
#include "platform/simulated/SimulatedBannerView.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace platform {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Widgets;

// Plain colours without the app's art: a test ad must not look like the app.
constexpr Color bannerColor{0.10f, 0.45f, 0.91f, 1};
constexpr Color fullScreenColor{0.11f, 0.12f, 0.14f, 1};
constexpr Color closeColor{0.92f, 0.92f, 0.94f, 1};
constexpr Color closeGlyphColor{0.11f, 0.12f, 0.14f, 1};
constexpr Color quietTextColor{0.70f, 0.72f, 0.76f, 1};

// The point serves as both anchors and pivot of a banner, with y running from 0 at the bottom to 1
// at the top. TopRight gives {1, 1}, which lays the banner's own top-right corner on the screen's,
// so no size has to be subtracted.
Vec2 AnchorOf(BannerPosition position) {
    switch (position) {
    case BannerPosition::Top:
        return {0.5f, 1};
    case BannerPosition::Bottom:
        return {0.5f, 0};
    case BannerPosition::TopLeft:
        return {0, 1};
    case BannerPosition::TopRight:
        return {1, 1};
    case BannerPosition::BottomLeft:
        return {0, 0};
    case BannerPosition::BottomRight:
        return {1, 0};
    case BannerPosition::Center:
        break;
    }
    return {0.5f, 0.5f};
}

// A label across the middle of `parent`, `sideMargin` in from its sides and `height` high, its centre `y`
// above the parent's centre.
engine::Label& MiddleBand(GameObject& parent, const std::string& name, std::string text, float y, float height,
                          float sideMargin, const engine::TextStyle& style) {
    GameObject& band = parent.GetEngine().CreateObject(name, &parent);
    band.Transform().SetAnchors({0, 0.5f}, {1, 0.5f});
    // The anchors span the parent's width, so the x here is a difference from it: a margin of 24
    // gives -48, a band 48 narrower than the parent. Both anchors share one y, so the height is
    // absolute.
    band.Transform().SetSizeDelta({-2 * sideMargin, height});
    band.Transform().SetAnchoredPosition({0, y});
    return Widgets::AddLabel(band, std::move(text), style);
}

} // namespace

SimulatedAdOverlay& SimulatedAdOverlay::Create(engine::Engine& engine, SimulatedAdNetwork& network) {
    GameObject& root = engine.CreateObject("SimulatedAds");
    root.AddComponent<engine::Canvas>().scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
    auto& overlay = root.AddComponent<SimulatedAdOverlay>();
    // Set by hand, as the component is constructed without arguments; OnFrame and OnDestroy use
    // the pointer unchecked. The network must live as long as the overlay.
    overlay.network = &network;
    return overlay;
}

// Turns dp into pixels, which are the canvas's units: 48 dp is 48 pixels at 160 dpi and 96 at 320.
float SimulatedAdOverlay::Dp(float dp) const { return dp * GetEngine().GetScreen().Dpi() / 160; }

void SimulatedAdOverlay::OnFrame() {
    // The showing test comes first, so that with no ad on the screen the key is not taken and
    // stays for the app.
    if (network->IsShowingFullScreen() && GetEngine().GetInput().TakeKeyDown(engine::Key::Escape))
        network->CloseFullScreen();
    network->Tick();
}

// Banners reach this overlay through the network's pointer, so the network has to let go of it
// before the object is gone.
void SimulatedAdOverlay::OnDestroy() { network->Detach(); }

void SimulatedAdOverlay::DrawBanner(SimulatedBannerView& banner) {
    // Entries are keyed by the address of the SimulatedAd base, to which `&banner` converts here,
    // so Forget finds the same entry from a plain SimulatedAd.
    auto entry =
        std::find_if(banners.begin(), banners.end(), [&](const BannerViewEntry& e) { return e.ad == &banner; });
    if (entry == banners.end()) {
        if (!banner.IsOnScreen())
            return;
        banners.push_back({&banner, &BuildBanner(banner)});
        // The push may have moved the vector's storage, which leaves the earlier iterator invalid.
        entry = std::prev(banners.end());
    }
    entry->view->SetActive(banner.IsOnScreen());
}

// Reads size and position once, as neither changes during a banner's life. The press handler keeps
// a reference to the banner, which holds because the banner has the network forget it, and so its
// view, before it dies.
GameObject& SimulatedAdOverlay::BuildBanner(SimulatedBannerView& banner) {
    AdSize::Pixels size = banner.Size();
    GameObject& view = GetEngine().CreateObject("TestBanner", &Object());
    // Under the full-screen views, whenever it comes.
    view.SetSiblingIndex(0);
    Vec2 anchor = AnchorOf(banner.Position());
    view.Transform().SetAnchors(anchor, anchor);
    view.Transform().SetPivot(anchor);
    view.Transform().SetSizeDelta({float(size.width), float(size.height)});
    Widgets::MakeButton(view, nullptr, bannerColor, [&banner] { banner.Press(); });
    // A banner without height gets no text, since the font size is taken from the height: 50
    // pixels give a font size of 20.
    if (size.height > 0) {
        float height = float(size.height);
        Widgets::FillingLabel(view, "TestBannerText",
                              "Test ad - banner " + std::to_string(size.width) + " x " + std::to_string(size.height),
                              {.fontSize = height * 0.4f, .bold = true, .wrap = false, .bestFitMinSize = 1},
                              height * 0.1f);
    }
    return view;
}

// Full-screen ads and banners that were never on the screen have no entry, and for them this does
// nothing.
void SimulatedAdOverlay::Forget(const SimulatedAd& ad) {
    auto entry = std::find_if(banners.begin(), banners.end(), [&](const BannerViewEntry& e) { return e.ad == &ad; });
    if (entry == banners.end())
        return;
    // While the scene closes, the views go with it.
    if (!engine::SceneGraph::IsGone(*entry->view))
        GetEngine().Destroy(*entry->view);
    // The entry goes even when its view is already gone; otherwise a later ad at the same address
    // would be taken for this one.
    banners.erase(entry);
}

// Returns a reference to the member, not a copy, so that what is built here is kept for the next
// ad of the format.
SimulatedAdOverlay::FullScreenView& SimulatedAdOverlay::FullScreenViewFor(AdFormat format) {
    bool isVideo = format == AdFormat::Rewarded;
    FullScreenView& view = isVideo ? video : interstitial;
    if (!view.view)
        view = isVideo ? BuildFullScreen("TestRewardedVideo", "Test rewarded video", true)
                       : BuildFullScreen("TestInterstitial", "Test interstitial", false);
    return view;
}

// Builds the view switched off; ShowFullScreen fills in the unit and switches it on. The bands are
// stacked about the centre without touching: the title from 18 to 62 dp above it, the unit from 12
// above to 12 below, the status from 26 to 54 below.
SimulatedAdOverlay::FullScreenView SimulatedAdOverlay::BuildFullScreen(const std::string& name,
                                                                       const std::string& title, bool isVideo) {
    FullScreenView built;
    GameObject& view = GetEngine().CreateObject(name, &Object());
    view.Transform().Stretch();
    // The whole screen takes the presses: nothing reaches the app behind the ad.
    Widgets::AddImage(view, nullptr, fullScreenColor, engine::CatchPresses::Yes);
    float margin = Dp(24);
    MiddleBand(view, "TestAdTitle", title, Dp(40), Dp(44), margin,
               {.fontSize = Dp(28), .bold = true, .wrap = false, .bestFitMinSize = Dp(10)});
    built.unit = &MiddleBand(view, "TestAdUnit", "", 0, Dp(24), margin,
                             {.fontSize = Dp(14), .color = quietTextColor, .wrap = false, .bestFitMinSize = Dp(8)});
    // For an interstitial `status` stays null, which is why SetVideoSecondsLeft works on the
    // video's view alone.
    if (isVideo)
        built.status = &MiddleBand(view, "TestAdStatus", "", -Dp(40), Dp(28), margin,
                                   {.fontSize = Dp(18), .wrap = false, .bestFitMinSize = Dp(8)});

    GameObject& close = GetEngine().CreateObject("CloseTestAd", &view);
    close.Transform().SetAnchors({1, 1}, {1, 1});
    close.Transform().SetPivot({1, 1});
    close.Transform().SetSizeDelta({Dp(closeButtonDp), Dp(closeButtonDp)});
    // With anchor and pivot at the top-right corner, negative offsets move the button left and
    // down, 8 dp in from both edges.
    close.Transform().SetAnchoredPosition({-Dp(8), -Dp(8)});
    // The press goes to the network rather than hiding the view here, so that the network's record
    // of the showing ends with it.
    Widgets::MakeButton(close, nullptr, closeColor, [this] { network->CloseFullScreen(); });
    Widgets::FillingLabel(close, "Glyph", "X", {.fontSize = Dp(24), .color = closeGlyphColor, .bold = true});
    view.SetActive(false);
    built.view = &view;
    return built;
}

// Leaves the status line alone: a reused video view keeps its last text until SetVideoSecondsLeft
// is called.
void SimulatedAdOverlay::ShowFullScreen(const SimulatedAd& ad) {
    FullScreenView& view = FullScreenViewFor(ad.Format());
    view.unit->SetText("unit " + ad.UnitId());
    view.view->SetAsLastSibling();
    view.view->SetActive(true);
    showing = view.view;
}

// Does nothing when no view is showing, so it may be called twice.
void SimulatedAdOverlay::HideFullScreen() {
    if (showing)
        showing->SetActive(false);
    showing = nullptr;
}

// Calls before the video view is first built are dropped, so the first one has to follow
// ShowFullScreen. 3 reads "Reward in 3 s", 0 "Reward earned".
void SimulatedAdOverlay::SetVideoSecondsLeft(int seconds) {
    if (video.status)
        video.status->SetText(seconds > 0 ? "Reward in " + std::to_string(seconds) + " s" : "Reward earned");
}

} // namespace platform
