/*
 * Answers a pending request at once, otherwise compares recorded texture revisions until one
 * differs, skipping commands without a texture.
 */
#include "engine/gui/RedrawTracker.h"

namespace engine {

bool RedrawTracker::Due(const DrawList& lastDrawn) const {
    if (requested)
        return true;
    for (const DrawCommand& command : lastDrawn.commands)
        if (command.texture && command.texture->Revision() != command.textureRevision)
            return true;
    return false;
}

} // namespace engine
