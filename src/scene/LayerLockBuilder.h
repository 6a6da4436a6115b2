#pragma once

namespace engine {
class GameObject;
}

namespace model {
class Layers;
}

namespace ui {
class TabViewController;
}

namespace scene {

class InterfaceArt;
class LayerLockToggle;
class MenuPanelBuilder;

// Lock-and-reroll in the editor: the current layer's lock `LockLayer` on the avatar's bottom-right corner
// (bottom-left in a language read from right to left), whose locks the hub's random avatar keeps, and a
// long press on the menu's random button, which rolls the current layer alone. EditorScene builds it
// after the menu, and hands the button to the hub to hide from the previews of saves.
class LayerLockBuilder {
public:
    static LayerLockToggle& Build(engine::GameObject& avatarArea, InterfaceArt& art, model::Layers& layers,
                                  ui::TabViewController& tabs, MenuPanelBuilder& menu);
};

} // namespace scene
