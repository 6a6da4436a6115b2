#pragma once

#include "storage/AvatarState.h"

namespace model {

class Layers;

// Takes the avatar off the hub's layers as a value and puts one back by the steps a loaded avatar file
// takes. The hub's SaveAvatar writes a capture and LoadAvatar applies what it reads; the export puts
// back the avatar it captured before composing, and undo can stand on the same pair.
class AvatarCapture {
public:
    // The visible top-level layers with their parts, in the hub's order; the colours by tag that the
    // colourable leaf layers hold (of several layers with a tag, the later in depth order wins), in the
    // avatar file's tag order, and likewise those of tags that only the other leaf layers hold; and the
    // background's gallery picture when it shows one.
    static storage::AvatarState Capture(const Layers& layers);
    // Applies each entry's parts to the layer of that title in order (as Layer::SetPart would, at the cost
    // of the end selection only: Layer::SetParts; on the background the custom-image marker shows the
    // state's picture instead, and is skipped without one), skipping
    // titles the hub does not have; then the colours in order (Layers::changeColor), the unsaved ones
    // last. Throws at the first step that fails; what was applied before stays.
    static void Apply(Layers& layers, const storage::AvatarState& avatar);
    // Clears the avatar and applies `avatar`, as a manual load of a file that holds it would: a failure
    // ends it there and goes to the debug log; otherwise the grid's selection marks follow. It tells the
    // hub's onAvatarEdited nothing of its own: a caller whose put back avatar is an edit says so with
    // an EditScope around it.
    static void Restore(Layers& layers, const storage::AvatarState& avatar);
};

} // namespace model
