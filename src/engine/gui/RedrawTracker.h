#pragma once

#include "engine/gui/DrawList.h"

#include <cstdint>
#include <vector>

namespace engine {

// Decides whether a frame must be drawn: only when what the scene draws differs from the frame drawn
// last. The engine owns one; every setter of what is drawn reports to it through Engine::RequestRedraw,
// and the pixels of the textures that the last frame drew are checked by their revision (Texture::Apply),
// since a texture does not know where it is drawn.
class RedrawTracker {
public:
    // Something drawn has changed since the last drawn frame.
    void Request() { requested = true; }
    // Whether the next frame must be drawn: a request since `lastDrawn` was drawn, or new pixels in one
    // of its textures. True before the first frame.
    bool Due(const DrawList& lastDrawn) const;
    // `frame` has just been drawn: remembers its textures' revisions and clears the request.
    void Drawn(const DrawList& frame);

private:
    bool requested = true;
    std::vector<uint64_t> revisions; // per command of the last drawn frame; 0 without a texture
};

} // namespace engine
