#pragma once

#include "engine/gui/Event.h"
#include "platform/services/AdRequest.h"

#include <string>

namespace platform {

// Where a banner sits on the screen: along an edge (centred on it) or in a corner, or in the middle.
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// A banner of the advertising SDK, laid over the app at the position it was created with. It shows
// nothing until a load has filled it; it starts shown, so a filled banner appears unless it was hidden.
// Its events come on the main thread, never inside the call that caused them (an SDK that calls back on
// another thread marshals the calls to the main thread first).
class BannerView {
public:
    virtual ~BannerView() = default;

    // A load filled the banner.
    engine::Event<> OnAdLoaded;
    // A load found no ad; the argument is the SDK's reason, for the log.
    engine::Event<const std::string&> OnAdFailedToLoad;
    // The user pressed the ad, which opens it.
    engine::Event<> OnAdOpening;

    // Asks for an ad; the answer is one OnAdLoaded or OnAdFailedToLoad. A new load replaces the one
    // still waiting for its answer.
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Takes the banner off the screen for good: later calls do nothing and no event comes any more.
    // Deleting the banner destroys it too.
    virtual void Destroy() = 0;
    // The banner's height on the screen in pixels, known from its creation.
    virtual float GetHeightInPixels() const = 0;
};

} // namespace platform
