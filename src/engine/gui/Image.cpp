/*
 * Turns an image into textured or plain rectangles appended to the frame's draw list. The object's
 * rectangle is first mapped to screen pixels with the origin at the top left, then drawn whole,
 * fitted to the sprite's aspect, or cut into up to nine pieces. Sprite rectangles count y from the
 * bottom while draw commands count it from the top, so each source rectangle is flipped just
 * before it is appended.
 */
#include "engine/gui/Image.h"

#include <algorithm>

namespace engine {

Rect DrawContext::ToScreen(const Rect& local) const {
    // The corners are sorted afterwards because a negative scale swaps them. On a screen 1080
    // high, y from 100 to 300 upward becomes a top of 780 and a height of 200.
    Vec2 a = mapping.Apply(local.Min());
    Vec2 b = mapping.Apply(local.Max());
    return {std::min(a.x, b.x), screenHeight - std::max(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void Image::SetNativeSize() {
    if (!sprite)
        return;
    Rect r = sprite->GetRect();
    Transform().SetSizeDelta({r.width, r.height});
}

namespace {

// The sprite's rectangle in texture pixels measured from the top, as draw commands take it.
Rect SourceFromTop(const Sprite& sprite, const Rect& fromBottom) {
    float textureHeight = static_cast<float>(sprite.GetTexture()->Height());
    // In a texture 256 high, a rectangle at y 32 with height 64 starts 160 from the top.
    return {fromBottom.x, textureHeight - fromBottom.y - fromBottom.height, fromBottom.width, fromBottom.height};
}

} // namespace

void Image::AppendDrawCommands(DrawContext& context) const {
    Rect screen = context.ToScreen(Transform().GetRect());
    if (screen.width <= 0 || screen.height <= 0)
        return;
    Color drawColor = DrawColor();
    if (drawColor.a <= 0)
        return;
    if (!sprite) {
        context.list.commands.push_back({nullptr, {}, screen, drawColor, context.clip});
        return;
    }
    // A sliced image whose border is zero is drawn as a simple one, and only on that path does
    // `preserveAspect` count.
    if (type == Type::Sliced && !sprite->Border().IsZero()) {
        AppendSliced(context, screen);
        return;
    }
    Rect source = sprite->GetRect();
    if (preserveAspect && source.width > 0 && source.height > 0) {
        // A 200 by 100 sprite in a 300 by 300 rectangle gets scale 1.5, so it is drawn 300 by 150
        // with 75 pixels free above and below.
        float scale = std::min(screen.width / source.width, screen.height / source.height);
        Vec2 size{source.width * scale, source.height * scale};
        screen = {screen.x + (screen.width - size.x) / 2, screen.y + (screen.height - size.y) / 2, size.x, size.y};
    }
    context.list.commands.push_back(
        {sprite->GetTexture(), SourceFromTop(*sprite, source), screen, drawColor, context.clip});
}

void Image::AppendSliced(DrawContext& context, const Rect& screen) const {
    Rect source = sprite->GetRect();
    const SpriteBorder& border = sprite->Border();
    float toPixels = std::abs(context.mapping.scale.y) * borderScale;
    // Borders are canvas units at 100 pixels per unit; they shrink together when the rectangle is too small.
    float left = border.left * toPixels, right = border.right * toPixels;
    float top = border.top * toPixels, bottom = border.bottom * toPixels;
    // Borders of 40 and 40 in a width of 60 give 0.75, so each becomes 30 and the middle vanishes.
    // One factor serves both axes, which keeps the corners' shape; the small floor avoids dividing
    // by zero when an axis has no border.
    float fit = std::min({1.0f, screen.width / std::max(left + right, 1e-3f), screen.height / std::max(top + bottom, 1e-3f)});
    left *= fit, right *= fit, top *= fit, bottom *= fit;

    const float sx[4] = {source.x, source.x + border.left, source.x + source.width - border.right, source.x + source.width};
    // Runs downward from the sprite's top edge, so that row 0 is the top row here and in `dy`
    // alike.
    const float sy[4] = {source.y + source.height, source.y + source.height - border.top, source.y + border.bottom, source.y};
    const float dx[4] = {screen.x, screen.x + left, screen.x + screen.width - right, screen.x + screen.width};
    const float dy[4] = {screen.y, screen.y + top, screen.y + screen.height - bottom, screen.y + screen.height};
    Color drawColor = DrawColor();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            Rect destination{dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]};
            Rect fromBottom{sx[column], sy[row + 1], sx[column + 1] - sx[column], sy[row] - sy[row + 1]};
            // A side without a border, or a middle squeezed out by `fit`, leaves an empty piece.
            if (destination.width <= 0 || destination.height <= 0 || fromBottom.width <= 0 || fromBottom.height <= 0)
                continue;
            context.list.commands.push_back(
                {sprite->GetTexture(), SourceFromTop(*sprite, fromBottom), destination, drawColor, context.clip});
        }
}

} // namespace engine
