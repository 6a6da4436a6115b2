#pragma once

#include "engine/gui/Graphic.h"
#include "engine/image/Sprite.h"

#include <memory>

namespace engine {

// Draws a sprite (or, without one, a plain rectangle) in its object's rectangle, tinted by its colour.
// Sliced images keep the sprite's border corners at their size and stretch the middle.
class Image : public ComponentOf<Image, Graphic> {
public:
    enum class Type { Simple, Sliced };

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> s) { Assign(sprite, s); }
    Type GetType() const { return type; }
    void SetType(Type t) { Assign(type, t); }
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { Assign(preserveAspect, value); }
    // Multiplies the border size of a sliced image.
    void SetBorderScale(float scale) { Assign(borderScale, scale); }

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

    void AppendDrawCommands(DrawContext& context) const override;

private:
    void AppendSliced(DrawContext& context, const Rect& screen) const;

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    float borderScale = 1;
};

} // namespace engine
