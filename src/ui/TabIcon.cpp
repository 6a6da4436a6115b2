/*
 * Colours the button's parts from the theme once, at creation, and passes its references through
 * the clone map so that they follow a cloned button.
 */
#include "ui/TabIcon.h"

#include "engine/scene/CloneMap.h"
#include "ui/Theme.h"

namespace ui {

void TabIcon::OnCreate() {
    if (Icon)
        Icon->SetColor(Theme::Icon());
    if (Border)
        Border->SetColor(Theme::Border());
    if (BG)
        BG->SetColor(Theme::IconBackground());
}

void TabIcon::RemapReferences(const engine::CloneMap& map) {
    map.Remap(Icon);
    map.Remap(Border);
    map.Remap(BG);
    map.Remap(Transform);
    map.Remap(Palette);
    map.Remap(Lock);
}

} // namespace ui
