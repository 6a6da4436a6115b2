#pragma once

#include "platform/services/AdFormat.h"

#include <string>

namespace platform {

// An ad of the simulated SDK as its network sees it: its format, its unit, and where the answer to its
// load goes. The simulator's banners, interstitials and rewarded videos are SimulatedAds.
class SimulatedAd {
public:
    SimulatedAd(AdFormat format, std::string unitId) : format(format), unitId(std::move(unitId)) {}
    SimulatedAd(const SimulatedAd&) = delete;
    SimulatedAd& operator=(const SimulatedAd&) = delete;

    AdFormat Format() const { return format; }
    const std::string& UnitId() const { return unitId; }

    // The network's answer to the ad's load, in a frame: a test ad, or none.
    virtual void Answer(bool filled) = 0;

protected:
    ~SimulatedAd() = default;

private:
    AdFormat format;
    std::string unitId;
};

} // namespace platform
