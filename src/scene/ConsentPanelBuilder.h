#pragma once

namespace ads {
class GDPR;
}

namespace engine {
class Engine;
class GameObject;
class SceneValues;
} // namespace engine

namespace model {
class Layers;
}

namespace scene {

class InterfaceArt;
class MenuPanelBuilder;

// The consent step in the editor: the GDPR component on an object of its own, with the hub it starts the
// ads through and the scene value "GDPR.GDPRLink", and its `panel`, a dimmed overlay over the whole editor
// that takes every press until the user answers: a window with the title "gdpr", the question "gdprtip",
// the privacy link "gdprlink", the answers "gdpryes" and "gdprno", and the hint "gdprtip2" that the
// choice can be changed in the menu, where AddMenuButton puts `gdprButton`. EditorScene builds the panel
// over the editor's other panels, so that it covers any of them it is shown over.
class ConsentPanelBuilder {
public:
    ads::GDPR* gdpr = nullptr;
    engine::GameObject* panel = nullptr;

    static ConsentPanelBuilder Build(engine::Engine& engine, engine::GameObject& sceneRoot, InterfaceArt& art,
                                     model::Layers& layers, engine::SceneValues& values);
    // Appends `gdprButton` to the menu: it shows the panel again, over the menu, for a new answer. GDPR
    // shows the button only in the regions it asks.
    void AddMenuButton(MenuPanelBuilder& menu, InterfaceArt& art);
};

} // namespace scene
