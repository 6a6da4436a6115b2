#pragma once

#include "storage/AvatarState.h"

#include <vector>

namespace model {

class Layer;
class Layers;
class RerollLocks;

// The locked layers of the avatar as they are before a random avatar, to be put back after it: their
// part lists, the colours of the tags their images hold, the gallery picture of a locked background and
// their visibility flags. The hub's RandomAvatar takes one first and puts it back last, so that the
// random draws of the other layers are the same whether some are locked or none.
class LockedLayers {
public:
    // What the locked top-level layers of `layers` show now; empty without locks.
    static LockedLayers Take(const Layers& layers, const RerollLocks& locks);
    // Clears each taken layer and applies what it showed again (Layer::SetPart, Layers::changeColor).
    void PutBack(Layers& layers) const;
    bool Empty() const { return taken.empty(); }

private:
    struct Taken {
        Layer* layer;
        bool visible;
    };
    std::vector<Taken> taken;
    storage::AvatarState avatar;
};

} // namespace model
