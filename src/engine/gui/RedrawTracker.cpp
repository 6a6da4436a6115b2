#include "engine/gui/RedrawTracker.h"

namespace engine {

namespace {
uint64_t RevisionOf(const DrawCommand& command) { return command.texture ? command.texture->Revision() : 0; }
} // namespace

bool RedrawTracker::Due(const DrawList& lastDrawn) const {
    if (requested || revisions.size() != lastDrawn.commands.size())
        return true;
    for (size_t i = 0; i < revisions.size(); ++i)
        if (RevisionOf(lastDrawn.commands[i]) != revisions[i])
            return true;
    return false;
}

void RedrawTracker::Drawn(const DrawList& frame) {
    revisions.resize(frame.commands.size());
    for (size_t i = 0; i < revisions.size(); ++i)
        revisions[i] = RevisionOf(frame.commands[i]);
    requested = false;
}

} // namespace engine
