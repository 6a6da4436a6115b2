/*
 * Steps through the sprites of `cadrs` in a loop, at most one a frame, each time more than `fps`
 * seconds have built up.
 */
#include "ui/Rotator.h"

#include "engine/Engine.h"
#include "engine/gui/Image.h"

namespace ui {

void Rotator::OnCreate() { image = Object().GetComponent<engine::Image>(); }

void Rotator::OnFrame() {
    timer += GetEngine().GetTime().DeltaTime();
    if (timer <= fps || cadrs.empty())
        return;
    i += 1;
    // The remainder is kept: 0.13 against 0.1 carries 0.03 over.
    timer -= fps;
    if (i >= int(cadrs.size()))
        i = 0;
    if (image)
        image->SetSprite(cadrs[size_t(i)]);
}

} // namespace ui
