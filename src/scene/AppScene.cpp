#include "scene/AppScene.h"

#include "engine/Engine.h"
#include "engine/automation/SceneValues.h"
#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/Label.h"
#include "scene/StartScreen.h"

namespace scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// A rectangle of the given size whose pivot sits at `anchor` of its parent, moved by `offset`.
GameObject& Place(engine::Engine& engine, std::string name, GameObject& parent, Vec2 anchor, Vec2 size,
                  Vec2 offset = {}) {
    GameObject& object = engine.CreateObject(std::move(name), &parent);
    engine::RectTransform& rect = object.Transform();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return object;
}

engine::Label& AddLabel(GameObject& object, const std::string& text, float size, Color color) {
    auto& label = object.AddComponent<engine::Label>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetBold(true);
    label.SetColor(color);
    return label;
}

} // namespace

void BuildAppScene(engine::Engine& engine, GameObject& root, engine::SceneValues& values) {
    GameObject& canvasObject = engine.CreateObject("Canvas", &root);
    canvasObject.AddComponent<engine::Canvas>();

    GameObject& background = engine.CreateObject("Background", &canvasObject);
    background.Transform().Stretch();
    background.AddComponent<engine::Image>().SetColor(Color::FromBytes(0x2E, 0x3A, 0x59));

    GameObject& card = Place(engine, "Card", canvasObject, {0.5f, 0.5f}, {860, 760});
    card.AddComponent<engine::Image>().SetColor(Color::FromBytes(0xF7, 0xF3, 0xEE));

    GameObject& title = Place(engine, "Title", card, {0.5f, 1}, {760, 200}, {0, -170});
    auto& screen = card.AddComponent<StartScreen>();
    screen.titleLabel = &AddLabel(title, screen.title, 96, Color::FromBytes(0x2E, 0x3A, 0x59));

    GameObject& button = Place(engine, "StartButton", card, {0.5f, 0}, {520, 160}, {0, 200});
    auto& buttonImage = button.AddComponent<engine::Image>();
    buttonImage.SetColor(Color::FromBytes(0xFF, 0x8A, 0x65));
    auto& startButton = button.AddComponent<engine::Button>();
    startButton.SetTargetGraphic(&buttonImage);
    startButton.onClick.AddListener([&screen] { screen.OnStartPressed(); });
    GameObject& caption = engine.CreateObject("Text", &button);
    caption.Transform().Stretch();
    AddLabel(caption, "Start", 64, Color::White()).SetRaycastTarget(false);

    values.Bind("StartScreen.title", screen.title);
}

} // namespace scene
