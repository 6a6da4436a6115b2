/*
 * Plays a draw list through an SDL renderer, one command at a time, and copies drawn pixels back
 * into a texture. Each textured command asks for its SDL texture, which is found in the engine
 * texture's cache, refreshed in place or created. The shared token uploadsValid ties those cached
 * copies to this renderer: an upload counts only while it refers to the current token, so
 * replacing or dropping the token disowns all earlier uploads at once.
 */
#include "platform/render/SdlDrawListRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::render {

namespace {

// One texture's copy in a renderer, stored in the texture's backend cache.
struct Upload {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // Expires when the renderer goes or its uploads are forgotten; the deleter then leaves the SDL
    // texture alone.
    std::weak_ptr<int> owner;
};

// Destroys the SDL texture only while its renderer still lives: SDL frees every texture of a renderer
// when the renderer is destroyed, and a texture may outlive the display that drew it. Its type also marks
// a backend cache as ours.
struct UploadDeleter {
    void operator()(Upload* upload) const {
        if (!upload->owner.expired())
            SDL_DestroyTexture(upload->texture);
        delete upload;
    }
};

// The cache is an untyped pointer, so the deleter's type is checked before the cast. Comparing
// tokens then turns down uploads made by another renderer or before ForgetUploads.
Upload* OurUpload(const engine::Texture& texture, const std::shared_ptr<int>& owner) {
    if (!std::get_deleter<UploadDeleter>(texture.backendCache))
        return nullptr;
    auto* upload = static_cast<Upload*>(texture.backendCache.get());
    return upload->owner.lock() == owner ? upload : nullptr;
}

SDL_Rect Intersection(const engine::RectInt& a, const engine::RectInt& b) {
    SDL_Rect first{a.x, a.y, a.width, a.height};
    SDL_Rect second{b.x, b.y, b.width, b.height};
    SDL_Rect overlap{0, 0, 0, 0};
    SDL_IntersectRect(&first, &second, &overlap);
    return overlap;
}

// Rounds the edges, not the size. Spans 0 to 10.5 and 10.5 to 21 become 0 to 11 and 11 to 21;
// rounding both widths to 11 would make them overlap.
SDL_Rect RoundedToPixels(const engine::Rect& area) {
    int x0 = static_cast<int>(std::lround(area.x));
    int y0 = static_cast<int>(std::lround(area.y));
    int x1 = static_cast<int>(std::lround(area.x + area.width));
    int y1 = static_cast<int>(std::lround(area.y + area.height));
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

SdlDrawListRenderer::SdlDrawListRenderer(SDL_Renderer* renderer)
    : renderer(renderer), uploadsValid(std::make_shared<int>()) {}

SdlDrawListRenderer::~SdlDrawListRenderer() {
    // The token must go first: a texture released after this point must not destroy an SDL texture
    // that the renderer has already freed.
    uploadsValid.reset();
    SDL_DestroyRenderer(renderer);
}

// The old token has no other lasting owner, so replacing it expires the weak reference in each
// earlier upload.
void SdlDrawListRenderer::ForgetUploads() { uploadsValid = std::make_shared<int>(); }

void SdlDrawListRenderer::Draw(const engine::DrawList& list) {
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    // Clip rectangles are relative to the viewport, so the target starts at 0, 0 whatever the
    // viewport's own position is.
    engine::RectInt target{0, 0, viewport.w, viewport.h};

    SDL_RenderSetClipRect(renderer, nullptr);
    const engine::Color& clear = list.clearColor;
    SDL_SetRenderDrawColor(renderer, engine::Color::ToByte(clear.r), engine::Color::ToByte(clear.g),
                           engine::Color::ToByte(clear.b), engine::Color::ToByte(clear.a));
    SDL_RenderClear(renderer);
    for (const engine::DrawCommand& command : list.commands)
        DrawCommand(command, target);
    // The clip is renderer state; without this the last command's clip would also cut whatever is
    // drawn next.
    SDL_RenderSetClipRect(renderer, nullptr);
}

void SdlDrawListRenderer::DrawCommand(const engine::DrawCommand& command, const engine::RectInt& target) {
    SDL_Rect clip = Intersection(command.clip, target);
    const engine::Rect& to = command.destination;
    if (SDL_RectEmpty(&clip) || to.width <= 0 || to.height <= 0)
        return;
    SDL_RenderSetClipRect(renderer, &clip);
    // Both edges snap to whole pixels, so rectangles that meet (the slices of a sliced image) share their
    // edge instead of each losing a fraction of a pixel to a gap.
    SDL_Rect snapped = RoundedToPixels(to);
    // A destination thinner than a pixel can round to nothing: from 3.1 to 3.4 both edges become
    // 3.
    if (SDL_RectEmpty(&snapped))
        return;
    SDL_FRect destination{float(snapped.x), float(snapped.y), float(snapped.w), float(snapped.h)};
    const engine::Color& color = command.color;
    Uint8 r = engine::Color::ToByte(color.r);
    Uint8 g = engine::Color::ToByte(color.g);
    Uint8 b = engine::Color::ToByte(color.b);
    Uint8 a = engine::Color::ToByte(color.a);

    // A command without a texture is a plain rectangle filled with its colour.
    if (!command.texture) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, r, g, b, a);
        SDL_RenderFillRectF(renderer, &destination);
        return;
    }
    SDL_Texture* texture = UploadOf(*command.texture);
    SDL_Rect source = RoundedToPixels(command.source);
    if (!texture || SDL_RectEmpty(&source))
        return;
    // The tint stays on the SDL texture, which commands can share, so it is set before each copy.
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_RenderCopyF(renderer, texture, &source, &destination);
}

SDL_Texture* SdlDrawListRenderer::UploadOf(const engine::Texture& texture) {
    Upload* upload = OurUpload(texture, uploadsValid);
    // Unchanged pixels need no upload; this is the usual path for a texture drawn again.
    if (upload && texture.backendRevision == texture.Revision())
        return upload->texture;

    std::span<const uint8_t> pixels = texture.Bytes();
    int width = texture.Width();
    int height = texture.Height();
    // SDL reads width * height * 4 bytes from the pointer, so a shorter buffer must not reach it.
    // The product is taken in size_t to keep it from overflowing int.
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return nullptr;
    // With the same size, the existing SDL texture is kept and only its pixels are replaced below.
    if (!upload || upload->width != width || upload->height != height) {
        SDL_Texture* created =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!created)
            return nullptr;
        SDL_SetTextureBlendMode(created, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(created, SDL_ScaleModeLinear);
        upload = new Upload{created, width, height, uploadsValid};
        // Assigning the cache releases the former upload through its deleter.
        texture.backendCache = std::shared_ptr<void>(upload, UploadDeleter{});
    }
    SDL_UpdateTexture(upload->texture, nullptr, pixels.data(), width * 4);
    texture.backendRevision = texture.Revision();
    return upload->texture;
}

std::shared_ptr<engine::Texture> SdlDrawListRenderer::ReadPixels(engine::RectInt area) const {
    // Negative sizes count as zero, so such an area gives an empty picture.
    auto picture = std::make_shared<engine::Texture>(std::max(0, area.width), std::max(0, area.height));
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_Rect inside = Intersection(area, {0, 0, viewport.w, viewport.h});
    if (SDL_RectEmpty(&inside))
        return picture;

    std::span<uint8_t> bytes = picture->MutableBytes();
    int pitch = area.width * 4;
    // Skips the part of the area above and left of the target. For an area starting at x = -10,
    // inside.x is 0, so each row's pixels start 10 * 4 = 40 bytes in. The pitch stays that of the
    // whole area, not of the part read.
    uint8_t* first = bytes.data() + static_cast<size_t>(inside.y - area.y) * static_cast<size_t>(pitch) +
                     static_cast<size_t>(inside.x - area.x) * 4;
    // A failed read may have written some rows, so the whole picture goes back to transparent
    // black.
    if (SDL_RenderReadPixels(renderer, &inside, SDL_PIXELFORMAT_RGBA32, first, pitch) != 0)
        std::memset(bytes.data(), 0, bytes.size());
    picture->Apply();
    return picture;
}

} // namespace platform::render
