#pragma once

#include "storage/AvatarState.h"

#include <filesystem>
#include <stdexcept>

namespace model {
class Layers;
}

namespace render {

// An avatar file the renderer will not draw; the message says why, without the file's name.
class AvatarFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads an avatar file for the renderer, strictly: where the app skips what it does not know, a picture
// made from a file must show what the file says, so a layer or a part that the hub's catalogue does not
// have is an error, as is a file that cannot be read or does not parse. The background's gallery
// picture comes from FILE's "_bg.bg" beside it, as the app keeps it; without that file the marker is
// skipped, as the app skips it.
class CatalogueAvatarReader {
public:
    // Throws AvatarFileError.
    static storage::AvatarState Read(const std::filesystem::path& file, const model::Layers& hub);
};

} // namespace render
