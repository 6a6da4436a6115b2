#pragma once

namespace engine {
class Engine;
class GameObject;
class SceneValues;
} // namespace engine

namespace model {
class Layers;
}

namespace platform {
class AdvertisingSdk;
}

namespace saveload {
class MenuController;
}

namespace scene {

class InterfaceArt;
class MenuPanelBuilder;

// The save-and-load part of the editor's menu: the save and load buttons of the menu panel, the slot
// window (`saveLoadWindow`, a dimmed overlay with a scrolling grid of slot buttons `saveLoadSlots` and,
// where the platform has an advertising SDK, the button `MoreSlots` that offers two more slots for a
// rewarded video), the slot template, the MenuController behind them, which also takes over the menu
// button, and the SlotsUnlocker behind `MoreSlots` with its scene values. EditorScene builds it right
// after the menu panel, so that the window draws above the panel.
class SlotWindowBuilder {
public:
    static saveload::MenuController& Build(engine::Engine& engine, engine::GameObject& sceneRoot, InterfaceArt& art,
                                           model::Layers& layers, MenuPanelBuilder& menu,
                                           platform::AdvertisingSdk* advertising, engine::SceneValues& values);
};

} // namespace scene
