/*
 * Makes sprites covering a whole texture and turns an unset rectangle into the texture's size.
 */
#include "engine/image/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::OfWholeTexture(std::shared_ptr<Texture> texture) {
    // Copied before the texture pointer is moved away below.
    std::string name = texture->Name();
    return std::make_shared<Sprite>(std::move(texture), Rect{}, Vec2{0.5f, 0.5f}, 100.0f, std::move(name));
}

Rect Sprite::GetRect() const {
    if (rect.width > 0 && rect.height > 0)
        return rect;
    return {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

} // namespace engine
