#pragma once

#include "engine/gui/DrawList.h"
#include "engine/image/Texture.h"
#include "engine/math/Rect.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::render {

// Draws the engine's frames with an SDL renderer and reads the drawn pixels back. The window display and
// the headless display both draw through it, so that a screenshot shows what the window shows. It owns
// the renderer and keeps each texture's upload in the texture's backend cache, uploading again only when
// the texture's revision changes.
class SdlDrawListRenderer {
public:
    // Takes ownership of `renderer`, which must not be null.
    explicit SdlDrawListRenderer(SDL_Renderer* renderer);
    // Destroys the renderer; uploads still cached in textures are left alone from then on (SDL has freed
    // them with the renderer).
    ~SdlDrawListRenderer();
    SdlDrawListRenderer(const SdlDrawListRenderer&) = delete;
    SdlDrawListRenderer& operator=(const SdlDrawListRenderer&) = delete;

    SDL_Renderer* Native() const { return renderer; }

    // Clears the renderer's current target with the list's clear colour, then draws its commands in order,
    // each cut to its clip rectangle. Source rectangles are rounded to whole texels.
    void Draw(const engine::DrawList& list);
    // The pixels of the current target inside `area` (pixels, origin top-left) as RGBA8; the texture has
    // the area's size, and the parts of the area outside the target are transparent black.
    std::shared_ptr<engine::Texture> ReadPixels(engine::RectInt area) const;
    // Treats every upload as lost (the graphics device was reset): textures upload again when next drawn.
    void ForgetUploads();

private:
    void DrawCommand(const engine::DrawCommand& command, const engine::RectInt& target);
    // The renderer's copy of `texture`, uploaded now if it is missing or stale; null when it cannot be made.
    SDL_Texture* UploadOf(const engine::Texture& texture);

    SDL_Renderer* renderer;
    // Uploads hold a weak reference to this token: while it lives they may destroy their SDL texture.
    std::shared_ptr<int> uploadsValid;
};

} // namespace platform::render
