#pragma once

#include "engine/image/Texture.h"
#include "engine/math/Rect.h"

#include <memory>
#include <string>

namespace engine {

// Borders of a nine-slice sprite in texture pixels; the corners keep their size when the image stretches.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

// A part of a texture drawn by images: its rectangle in texture pixels (origin bottom-left), pivot,
// pixels per unit and name. Sprites loaded from resources are named after their file.
class Sprite {
public:
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
           std::string name = {})
        : texture(std::move(texture)), rect(rect), pivot(pivot), pixelsPerUnit(pixelsPerUnit),
          name(std::move(name)) {}
    // A sprite of the whole texture, pivot at the centre, 100 pixels per unit, named after the texture.
    static std::shared_ptr<Sprite> OfWholeTexture(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    // The rectangle in texture pixels. A sprite made before its texture's size is known covers it all.
    Rect GetRect() const;
    Vec2 Pivot() const { return pivot; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }
    const SpriteBorder& Border() const { return border; }
    void SetBorder(SpriteBorder b) { border = b; }

private:
    std::shared_ptr<Texture> texture;
    Rect rect; // zero size: the whole texture
    Vec2 pivot;
    float pixelsPerUnit;
    std::string name;
    SpriteBorder border;
};

} // namespace engine
