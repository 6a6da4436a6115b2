#pragma once

#include "platform/services/AdRequest.h"

namespace engine {
class Settings;
}

namespace model {

// Builds every ad request of the app, for banners, interstitials and rewarded videos alike, from the
// user's stored answer to the consent question.
class AdRequestBuilder {
public:
    // The stored consent to personalised ads: -1 or absent not asked yet, 0 allowed, 1 not allowed.
    static constexpr const char* consentKey = "NPA";

    // A request with the extra "npa" = "1" (ads that are not personalised) when the stored consent is
    // exactly 1; without extras otherwise.
    static platform::AdRequest Build(const engine::Settings& settings);
};

} // namespace model
