#pragma once

#include "engine/gui/DrawList.h"

namespace engine {

// Decides whether a frame must be drawn: only when what the scene draws differs from the frame drawn
// last. The engine owns one; every setter of what is drawn reports to it through Engine::RequestRedraw,
// and the textures of the last frame are checked against the revisions it was built with
// (Texture::Apply), since a texture does not know where it is drawn.
class RedrawTracker {
public:
    // Something drawn has changed since the last drawn frame.
    void Request() { requested = true; }
    // Whether the next frame must be drawn: a request since `lastDrawn` was drawn, or new pixels in one
    // of its textures. True before the first frame.
    bool Due(const DrawList& lastDrawn) const;
    // A frame has just been drawn: the request is answered.
    void Drawn() { requested = false; }

private:
    bool requested = true;
};

} // namespace engine
