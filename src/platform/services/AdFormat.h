#pragma once

#include <optional>
#include <string>

namespace platform {

// The kinds of ads the advertising SDK serves.
enum class AdFormat { Banner, Interstitial, Rewarded };

// The format's name as the debug log and the automation write it: "banner", "interstitial", "rewarded".
std::string AdFormatName(AdFormat format);
// The format so named, or none for another word.
std::optional<AdFormat> ParseAdFormat(const std::string& name);

} // namespace platform
