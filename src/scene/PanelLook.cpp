/*
 * Gives the editor's round buttons one shared art and pictogram colour.
 */
#include "scene/PanelLook.h"

#include "scene/InterfaceArt.h"
#include "ui/Theme.h"

namespace scene {

engine::IconLook PanelLook::AvatarButton(InterfaceArt& art, const std::string& pictogram) {
    // The last number insets the art: 144 - 2 * 12 = 120.
    return {art.Get("round_button"), art.Get("icon_" + pictogram), ui::Theme::ButtonText(), 26, 12};
}

engine::IconLook PanelLook::CloseButton(InterfaceArt& art) {
    return {art.Get("round_button"), art.Get("icon_close"), ui::Theme::ButtonText(), 26, 20};
}

} // namespace scene
