/*
 * Keeps the padlock, the button's tint and the tabs' marks in step with the locks, which are keyed
 * by layer title. A press redraws everything at once; otherwise each frame compares the current
 * layer with the one last drawn.
 */
#include "scene/LayerLockToggle.h"

#include "engine/gui/Image.h"
#include "engine/scene/CloneMap.h"
#include "model/Layers.h"
#include "ui/TabIcon.h"
#include "ui/TabViewController.h"
#include "ui/Theme.h"

namespace scene {

bool LayerLockToggle::CurrentLocked() const {
    return layers && layers->currentLayer && locks.IsLocked(layers->currentLayer->title);
}

void LayerLockToggle::Toggle() {
    if (!layers || !layers->currentLayer)
        return;
    locks.SetLocked(layers->currentLayer->title, !CurrentLocked());
    Show();
    ShowTabMarks();
}

void LayerLockToggle::OnFrame() {
    // The tabs change the current layer; the first one appears on the hub's first frame.
    const model::Layer* current = layers ? layers->currentLayer : nullptr;
    if (current == shownFor)
        return;
    // With no layer shown before, the marks are set for locks that already exist. A mere change of
    // tab skips this, since only Toggle alters a lock here.
    if (!shownFor)
        ShowTabMarks();
    shownFor = current;
    Show();
}

void LayerLockToggle::Show() {
    bool locked = CurrentLocked();
    if (glyph)
        glyph->SetSprite(locked ? lockedSprite : freeSprite);
    if (art)
        art->SetColor(locked ? ui::Theme::Border() : engine::Color::White());
}

void LayerLockToggle::ShowTabMarks() {
    if (!tabViewController)
        return;
    for (const auto& tab : tabViewController->tabs)
        if (tab->tabIcon && tab->tabIcon->Lock)
            tab->tabIcon->Lock->SetActive(locks.IsLocked(tab->title));
}

void LayerLockToggle::RemapReferences(const engine::CloneMap& map) {
    map.Remap(glyph);
    map.Remap(art);
}

} // namespace scene
