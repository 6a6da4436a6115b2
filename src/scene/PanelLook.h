#pragma once

#include "engine/gui/kit/Widgets.h"

#include <string>

namespace scene {

class InterfaceArt;

// What the editor's panels share beyond their texts: the size of what a finger presses and the look of
// the close button. The scene builders read it while the scene is built.
class PanelLook {
public:
    // The side of the smallest place a finger presses: 48 dp on a phone, where the canvas has three units
    // to a dp.
    static constexpr float touchSide = 144;

    // The round close button, drawn 104 units wide in its place of touchSide.
    static engine::IconLook CloseButton(InterfaceArt& art);
    // A round button laid over the avatar with the pictogram "icon_" + pictogram (the menu button, undo,
    // redo, the layer's lock), drawn 120 units wide in its place of touchSide.
    static engine::IconLook AvatarButton(InterfaceArt& art, const std::string& pictogram);
};

} // namespace scene
