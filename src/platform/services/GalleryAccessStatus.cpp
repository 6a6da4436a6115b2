/*
 * Finds the gallery access status that a word names, ignoring letter case by lowering both the
 * word and each status name before comparing.
 */
#include "platform/services/GalleryAccessStatus.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {

std::optional<GalleryAccessStatus> ParseGalleryAccessStatus(const std::string& name) {
    std::string lower = name;
    // Taking unsigned char matters: tolower is undefined for the negative values a plain char may
    // hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::array statuses{GalleryAccessStatus::Authorised, GalleryAccessStatus::Denied,
                                  GalleryAccessStatus::Restricted, GalleryAccessStatus::NotDetermined};
    for (GalleryAccessStatus status : statuses) {
        std::string known = GalleryAccessStatusName(status);
        std::transform(known.begin(), known.end(), known.begin(), [](unsigned char c) { return std::tolower(c); });
        if (known == lower)
            return status;
    }
    // Only whole names match, so "deny" or an empty word gives none.
    return std::nullopt;
}

} // namespace platform
