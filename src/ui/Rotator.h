#pragma once

#include "engine/image/Sprite.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
}

namespace ui {

// A frame animation on its object's image, such as a waiting indicator: the image shows `cadrs` in turn,
// `fps` seconds each, wrapping to the first. It changes at most one frame per displayed frame, so after a
// stall it catches up over the following frames instead of jumping. The scene sets the frames.
class Rotator : public engine::ComponentOf<Rotator> {
public:
    engine::Image* image = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> cadrs;
    int i = 0;
    float timer = 0;
    // Seconds per frame, despite the name.
    float fps = 0.08f;

protected:
    void OnCreate() override;
    void OnFrame() override;
};

} // namespace ui
