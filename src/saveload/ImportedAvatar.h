#pragma once

#include "storage/AvatarState.h"

#include <cstdint>
#include <span>
#include <string>

namespace model {
class Layers;
}

namespace saveload {

// An avatar file from outside read against the hub's catalogue, whole, before anything of it is shown:
// the avatar it holds, or why it cannot be taken. The avatar file import reads one per file.
struct ImportedAvatar {
    enum class Problem {
        None,
        TooLarge,
        // No JSON, no list of layers, or an entry the avatar file's reader cannot apply.
        NotAnAvatarFile,
        // A layer the catalogue has not, or a part index its layer has not.
        UnknownParts,
    };

    storage::AvatarState avatar;
    Problem problem = Problem::None;
    // For the debug log.
    std::string reason;

    static ImportedAvatar TooLarge();
    // Reads `bytes` (at most `maxBytes` of them) as an avatar file. The background's gallery-picture
    // marker is taken and skipped: the picture itself is not in the file.
    static ImportedAvatar Read(const model::Layers& layers, std::span<const uint8_t> bytes, std::uintmax_t maxBytes);
};

} // namespace saveload
