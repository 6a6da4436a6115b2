#pragma once

namespace engine {
class GameObject;
class KeyboardFocus;
} // namespace engine

namespace model {
class Layers;
}

namespace ui {
class TabViewController;
class TableViewController;
} // namespace ui

namespace scene {

class InterfaceArt;

// The editor's keyboard: the focus ring "FocusRing" with its caption "FocusCaption" (the focused
// button's name) over everything else, the KeyboardFocus that moves them, Tab and shift+Tab through the
// tabs, and the names that the tab buttons and grid cells give the ring (the layer's name, its colour,
// a part's number). EditorScene builds it last, so that it draws over every panel.
class FocusRingBuilder {
public:
    static engine::KeyboardFocus& Build(engine::GameObject& canvas, InterfaceArt& art, model::Layers& layers,
                                        ui::TabViewController& tabs, ui::TableViewController& grid);
};

} // namespace scene
