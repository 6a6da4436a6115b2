/*
 * Puts the lock button on the avatar area and ties it to its partners: the toggle reads the hub's
 * current layer and the tabs, the hub receives a pointer to the toggle's locks, and the menu's
 * random button gains a long press. The menu has to be built first, because its randomButton is
 * dereferenced here.
 */
#include "scene/LayerLockBuilder.h"

#include "engine/Engine.h"
#include "engine/gui/AccessibilityLabel.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "model/Layers.h"
#include "scene/InterfaceArt.h"
#include "scene/LayerLockToggle.h"
#include "scene/MenuPanelBuilder.h"
#include "scene/PanelLook.h"
#include "scene/SceneText.h"

namespace scene {

LayerLockToggle& LayerLockBuilder::Build(engine::GameObject& avatarArea, InterfaceArt& art, model::Layers& layers,
                                         ui::TabViewController& tabs, MenuPanelBuilder& menu) {
    engine::Engine& engine = avatarArea.GetEngine();
    bool rightToLeft = SceneText::RightToLeft(engine);
    engine::GameObject& object = engine.CreateObject("LockLayer", &avatarArea);
    float x = rightToLeft ? 0.0f : 1.0f;
    object.Transform().SetAnchors({x, 0}, {x, 0});
    object.Transform().SetPivot({x, 0});
    object.Transform().SetAnchoredPosition({rightToLeft ? 12.0f : -12.0f, 12});
    object.Transform().SetSizeDelta({PanelLook::touchSide, PanelLook::touchSide});
    auto& toggle = object.AddComponent<LayerLockToggle>(engine.GetSettings());
    engine::Widgets::MakeIconButton(object, PanelLook::AvatarButton(art, "unlock"), [&toggle] { toggle.Toggle(); });
    // "Art" and its "Glyph" come from MakeIconButton, as the object had no children before it, so
    // these lookups must follow that call.
    engine::GameObject& drawn = *object.FindChild("Art");
    toggle.layers = &layers;
    toggle.tabViewController = &tabs;
    toggle.art = drawn.GetComponent<engine::Image>();
    toggle.glyph = drawn.FindChild("Glyph")->GetComponent<engine::Image>();
    toggle.lockedSprite = art.Get("icon_lock");
    toggle.freeSprite = art.Get("icon_unlock");
    model::Layers* hub = &layers;
    // Passed as a function because the wording depends on the lock state of whichever layer is
    // current.
    engine::AccessibilityLabel::Describe(object, [&engine, &toggle] {
        return SceneText::Text(engine, toggle.CurrentLocked() ? localization::Keys::layerkept
                                                              : localization::Keys::keeplayer);
    });
    // The hub points into the component, so the toggle must live as long as the hub uses the
    // locks.
    layers.rerollLocks = &toggle.Locks();
    layers.avatarButtons.push_back(&object);
    menu.randomButton->onLongPress.AddListener([hub] { hub->RandomLayer(); });
    return toggle;
}

} // namespace scene
