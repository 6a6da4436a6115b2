#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace platform {

// What a gallery save reports: whether the picture was stored, where, and the error text otherwise.
struct GallerySaveResult {
    bool saved = false;
    std::filesystem::path file;
    std::string error;
};

// The native service that stores a finished picture in the device's photo gallery. The export calls it
// with the encoded picture; each platform has its own (DesktopGallerySaver writes into a folder).
class GallerySaver {
public:
    using Completion = std::function<void(const GallerySaveResult&)>;

    virtual ~GallerySaver() = default;
    // Stores the encoded picture (PNG or JPEG, as its name says) under the plain file name `fileName`
    // without ever replacing an earlier picture, and calls `done` on the main thread once the outcome is
    // known (possibly before returning).
    virtual void SaveImageToGallery(std::span<const uint8_t> png, const std::string& fileName, Completion done) = 0;
};

} // namespace platform
