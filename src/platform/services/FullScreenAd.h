#pragma once

#include "engine/gui/Event.h"
#include "platform/services/AdRequest.h"

#include <string>

namespace platform {

// An ad of the advertising SDK that covers the whole app while it shows, until the user closes it: the
// common part of interstitials and rewarded videos. One load gives one showing; after a Show the ad must
// load again. Its events come on the main thread, never inside the call that caused them (an SDK that
// calls back on another thread marshals the calls to the main thread first).
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    // A load has an ad ready to show.
    engine::Event<> OnAdLoaded;
    // A load found no ad; the argument is the SDK's reason, for the log.
    engine::Event<const std::string&> OnAdFailedToLoad;
    // The ad has started to show.
    engine::Event<> OnAdOpening;
    // The user closed the ad; the app is in front again.
    engine::Event<> OnAdClosed;

    // Asks for an ad; the answer is one OnAdLoaded or OnAdFailedToLoad. A new load replaces the one
    // still waiting for its answer; it may be made while the ad shows, for the next showing.
    virtual void LoadAd(const AdRequest& request) = 0;
    // True from a filled load until the ad is shown.
    virtual bool IsLoaded() const = 0;
    // Shows the loaded ad over the app; does nothing when none is loaded or another full-screen ad shows.
    virtual void Show() = 0;
};

} // namespace platform
