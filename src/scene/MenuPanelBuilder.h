#pragma once

#include "engine/image/Sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Button;
class Engine;
class GameObject;
} // namespace engine

namespace model {
class Layers;
}

namespace scene {

class InterfaceArt;

// The editor's menu: the round `menuButton` on the avatar's top-left corner and the `menuPanel` it opens,
// a dimmed overlay over the whole editor (a press on it closes the menu) with a column of action buttons
// in the middle, two columns on a landscape screen. EditorScene builds it after the rest of the editor,
// so that the panel draws on top; the features that own menu actions add their buttons with AddButton,
// in the order they should appear.
class MenuPanelBuilder {
public:
    engine::GameObject* menuButton = nullptr;
    engine::GameObject* menuPanel = nullptr;
    engine::GameObject* buttons = nullptr; // the column of action buttons inside the panel
    engine::Button* randomButton = nullptr;

    // Builds the button under `avatarArea` and the panel under `sceneRoot` (the canvas object), with the
    // random, clear, reset and reset-layer buttons bound to the hub; sets the hub's menu fields.
    static MenuPanelBuilder Build(engine::Engine& engine, engine::GameObject& sceneRoot, engine::GameObject& avatarArea,
                                  InterfaceArt& art, model::Layers& layers);

    // Appends a button to the column, named `name`, with an optional icon before its text (on its left,
    // or on its right in a language read from right to left). When the name is a key of the string
    // tables the label shows the key's text, else `text`.
    engine::Button& AddButton(const std::string& name, const std::string& text, std::shared_ptr<engine::Sprite> icon,
                              std::function<void()> onClick);
    // Appends a button (as AddButton) named after the operation or field it stands for, whose label is
    // localised by the key `labelKey` and so named after it.
    engine::Button& AddButton(const std::string& name, const std::string& labelKey, const std::string& text,
                              std::shared_ptr<engine::Sprite> icon, std::function<void()> onClick);

private:
    engine::GameObject* sceneRoot = nullptr;
    InterfaceArt* art = nullptr;
    bool rightToLeft = false;
};

} // namespace scene
