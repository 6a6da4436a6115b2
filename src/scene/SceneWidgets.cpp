/*
 * Makes the basic images, labels and buttons of a scene and places them. MakeButton builds on the
 * others: AddImage draws the art and catches the press, and AddLabel writes the caption into a
 * child made by Filling. Localise works apart from them, by object name.
 */
#include "scene/SceneWidgets.h"

#include "engine/Engine.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Label.h"
#include "localization/Keys.h"
#include "localization/LocalizationUI.h"
#include "ui/Theme.h"

#include <algorithm>

namespace scene {

engine::Image& SceneWidgets::AddImage(engine::GameObject& object, std::shared_ptr<engine::Sprite> sprite,
                                      engine::Color colour, bool raycastTarget) {
    auto& image = object.AddComponent<engine::Image>();
    // A sprite with a border is drawn nine-sliced, so its corners keep their shape when the object
    // stretches. The check has to come before the sprite is moved into the image.
    if (sprite && !sprite->Border().IsZero())
        image.SetType(engine::Image::Type::Sliced);
    image.SetSprite(std::move(sprite));
    image.SetColor(colour);
    image.SetRaycastTarget(raycastTarget);
    return image;
}

engine::GameObject& SceneWidgets::Filling(engine::Engine& engine, const std::string& name, engine::GameObject& parent,
                                          float inset) {
    engine::GameObject& object = engine.CreateObject(name, &parent);
    object.Transform().Stretch();
    // On a stretched object the offsets run from the parent's corners, so the upper one is
    // negative: an inset of 12 makes the child 24 units narrower and lower than its parent.
    object.Transform().SetOffsetMin({inset, inset});
    object.Transform().SetOffsetMax({-inset, -inset});
    return object;
}

engine::Label& SceneWidgets::AddLabel(engine::Engine& engine, engine::GameObject& parent, const std::string& text,
                                      float fontSize) {
    auto& label = Filling(engine, "Text", parent, 12).AddComponent<engine::Label>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetBestFit(true, fontSize / 2);
    label.SetColor(ui::Theme::ButtonText());
    // The label lies over the button's image and must let the press through to it.
    label.SetRaycastTarget(false);
    return label;
}

engine::Button& SceneWidgets::MakeButton(engine::GameObject& object, std::shared_ptr<engine::Sprite> art,
                                         const std::string& text, std::function<void()> onClick) {
    auto& image = AddImage(object, std::move(art), engine::Color::White(), true);
    auto& button = object.AddComponent<engine::Button>();
    // The image is added first because the button needs it as its target graphic.
    button.SetTargetGraphic(&image);
    if (onClick)
        button.onClick.AddListener(std::move(onClick));
    // Without text no "Text" child is made, so a caller must not count on finding one.
    if (!text.empty())
        AddLabel(object.GetEngine(), object, text, 44);
    return button;
}

void SceneWidgets::Localise(engine::GameObject& sceneRoot, engine::GameObject& object) {
    const auto& keys = localization::keyNames;
    if (std::find(keys.begin(), keys.end(), object.Name()) == keys.end())
        return;
    auto* localise = sceneRoot.GetComponent<localization::LocalizationUI>();
    if (!localise)
        localise = &sceneRoot.AddComponent<localization::LocalizationUI>();
    localise->goArray.push_back(&object);
}

void SceneWidgets::PlaceTopLeft(engine::RectTransform* rect, float x, float y, float width, float height) {
    if (!rect)
        return;
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    // Here `y` counts downwards from the parent's top edge while the anchored position counts
    // upwards, hence the sign: y = 20 becomes -20.
    rect->SetAnchoredPosition({x, -y});
    // A width or height that a caller's sums leave below zero becomes 0.
    rect->SetSizeDelta({std::max(width, 0.0f), std::max(height, 0.0f)});
}

} // namespace scene
