#pragma once

#include <optional>
#include <string>

namespace platform {

// What the device answers to a request for access to its photo gallery.
enum class GalleryAccessStatus { Authorised, Denied, Restricted, NotDetermined };

// The status's name as the debug log shows it ("Authorised", "Denied", ...).
inline std::string GalleryAccessStatusName(GalleryAccessStatus status) {
    switch (status) {
    case GalleryAccessStatus::Authorised:
        return "Authorised";
    case GalleryAccessStatus::Denied:
        return "Denied";
    case GalleryAccessStatus::Restricted:
        return "Restricted";
    case GalleryAccessStatus::NotDetermined:
        break;
    }
    return "NotDetermined";
}

// The status named in any letter case ("denied"), or none for another word.
std::optional<GalleryAccessStatus> ParseGalleryAccessStatus(const std::string& name);

} // namespace platform
