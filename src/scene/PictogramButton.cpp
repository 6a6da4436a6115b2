/*
 * Turns an existing object into a wide button by laying a pictogram and a stretching caption over
 * the button art. The caption's left edge is worked out from the pictogram's inset and side, so
 * changing either moves the text too.
 */
#include "scene/PictogramButton.h"

#include "engine/Engine.h"
#include "engine/gui/Image.h"
#include "engine/gui/Label.h"
#include "engine/gui/kit/Widgets.h"
#include "scene/InterfaceArt.h"
#include "scene/SceneText.h"
#include "ui/Theme.h"

namespace scene {

namespace {

// The button art's shadow runs along its bottom: the pictogram and the caption sit a little higher.
constexpr float shadowLift = 4;
constexpr float captionGap = 16;

} // namespace

engine::Label& PictogramButton::Build(engine::GameObject& object, InterfaceArt& art, const PictogramButtonLook& look,
                                      std::function<void()> onClick) {
    engine::Widgets::MakeButton(object, art.Get("button"), look.color, std::move(onClick));
    engine::GameObject& icon = object.GetEngine().CreateObject("Glyph", &object);
    // Anchor and pivot share the middle of the left edge, so the inset stays the same whatever the
    // button's width.
    icon.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    icon.Transform().SetPivot({0, 0.5f});
    icon.Transform().SetAnchoredPosition({look.iconInset, shadowLift});
    icon.Transform().SetSizeDelta({look.iconSide, look.iconSide});
    engine::Widgets::AddImage(icon, art.Get("icon_" + look.pictogram), ui::Theme::ButtonText()).SetPreserveAspect(true);
    engine::Label& caption =
        engine::Widgets::FillingLabel(object, look.captionName, "", SceneText::Style(look.fontSize));
    // With the default look the text starts 28 + 80 + 16 = 124 units from the left.
    caption.Transform().SetOffsetMin({look.iconInset + look.iconSide + captionGap, 16 + shadowLift});
    caption.Transform().SetOffsetMax({-look.iconInset, -16});
    caption.SetBold(true);
    return caption;
}

} // namespace scene
