#pragma once

namespace engine {
class GameObject;
}

namespace history {
class UndoController;
}

namespace model {
class Layers;
}

namespace ui {
class ColorPicker;
}

namespace scene {

class InterfaceArt;

// The undo and redo buttons on the avatar's bottom-left corner, drawn as the menu button, and the
// UndoController on their holder "UndoButtons" that they call. The controller records each edit that the
// hub tells and each change the colour picker finishes. In a language read from right to left the
// buttons sit on the bottom-right corner, undo on the right, their arrows mirrored. EditorScene builds
// it after the palette area, and hands the holder to the hub to hide from the previews of saves.
class UndoButtonsBuilder {
public:
    static history::UndoController& Build(engine::GameObject& avatarArea, InterfaceArt& art, model::Layers& layers,
                                          ui::ColorPicker& picker);
};

} // namespace scene
