#pragma once

#include <map>
#include <string>

namespace platform {

// What one load asks the advertising SDK for: the extra key/value pairs that the ad network reads with
// it ("npa" = "1" asks for ads that are not personalised). A request without extras asks for any ad.
struct AdRequest {
    std::map<std::string, std::string> extras;
};

} // namespace platform
