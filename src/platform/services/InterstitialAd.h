#pragma once

#include "platform/services/FullScreenAd.h"

namespace platform {

// A full-screen ad that the app shows at natural breaks.
class InterstitialAd : public FullScreenAd {};

} // namespace platform
