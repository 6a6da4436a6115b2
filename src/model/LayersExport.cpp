/*
 * Passes this hub to the export or share function, if one is set.
 */
#include "model/Layers.h"

namespace model {

void Layers::ExportAvatar() {
    if (exportAvatarFunction)
        exportAvatarFunction(*this);
}

void Layers::ShareAvatar() {
    if (shareAvatarFunction)
        shareAvatarFunction(*this);
}

} // namespace model
