/*
 * Maps ad formats to lower-case names and back, parsing by comparison with the names that the
 * first direction returns.
 */
#include "platform/services/AdFormat.h"

#include <array>

namespace platform {

namespace {

// ParseAdFormat tries only these, so a format left out here could be named but never parsed.
constexpr std::array<AdFormat, 3> formats{AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded};

} // namespace

std::string AdFormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
        return "banner";
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::Rewarded:
        break;
    }
    return "rewarded";
}

std::optional<AdFormat> ParseAdFormat(const std::string& name) {
    for (AdFormat format : formats)
        if (AdFormatName(format) == name)
            return format;
    return std::nullopt;
}

} // namespace platform
