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

// The native service that stores a finished picture in the device's photo gallery, and a file of the
// app's where the gallery keeps the user's files. The export calls it with the encoded picture, the
// avatar file export with the file's text; each platform has its own (DesktopGallerySaver writes into a
// folder).
class GallerySaver {
public:
    using Completion = std::function<void(const GallerySaveResult&)>;

    virtual ~GallerySaver() = default;
    // Stores the encoded picture (PNG or JPEG, as its name says) under the plain file name `fileName`
    // without ever replacing an earlier picture, and calls `done` on the main thread once the outcome is
    // known (possibly before returning).
    virtual void SaveImageToGallery(std::span<const uint8_t> png, const std::string& fileName, Completion done) = 0;
    // Stores `bytes` as the plain file name `fileName` as SaveImageToGallery stores a picture.
    virtual void SaveFileToGallery(std::span<const uint8_t> bytes, const std::string& fileName, Completion done) = 0;
};

} // namespace platform
