/*
 * Builds a JSON picture of the scene as it stands, without running a frame. DumpScene writes the
 * screen's values, then has Collect walk each root and append one entry from Describe per object.
 * The list is flat: the tree shows only in each entry's path and in the order, parents before
 * their children.
 */
#include "engine/automation/SceneDump.h"

#include "engine/Engine.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/InputField.h"
#include "engine/gui/Label.h"
#include "engine/gui/PressCatcher.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Whether a finger pressing the object does something with it: a component of its own takes presses.
// A press catcher only stops presses from reaching what is behind a window, so it does not count.
bool TakesPresses(const GameObject& object) {
    for (const auto& component : object.Components())
        if (component->IsActiveAndEnabled() && dynamic_cast<const PressHandler*>(component.get()) &&
            !dynamic_cast<const PressCatcher*>(component.get()))
            return true;
    return false;
}

nlohmann::json Describe(GameObject& object) {
    nlohmann::json entry;
    entry["path"] = object.Path();
    entry["name"] = object.Name();
    entry["active"] = object.ActiveInHierarchy();
    Rect rect = object.Transform().ScreenRect();
    entry["rect"] = {rect.x, rect.y, rect.width, rect.height};
    Vec3 scale = object.Transform().LocalScale();
    entry["scale"] = {scale.x, scale.y, scale.z};
    // The keys for a component exist only when the object has one, so a reader must test for them.
    // An image without a sprite gives an empty name.
    if (auto* image = object.GetComponent<Image>()) {
        Color c = image->GetColor();
        entry["image"] = {{"sprite", image->GetSprite() ? image->GetSprite()->Name() : ""},
                          {"color", {c.r, c.g, c.b, c.a}},
                          {"enabled", image->Enabled()}};
    }
    if (auto* label = object.GetComponent<Label>())
        entry["label"] = label->Text();
    if (auto* button = object.GetComponent<Button>())
        entry["button"] = {{"interactable", button->Interactable()}};
    if (auto* field = object.GetComponent<InputField>())
        entry["field"] = {{"text", field->Text()}, {"focused", field->IsFocused()}};
    // Written only when true; a missing key means that the object takes no presses.
    if (TakesPresses(object))
        entry["presses"] = true;
    return entry;
}

void Collect(GameObject& object, nlohmann::json& objects) {
    // Returning here leaves out the children too. Inactive objects are kept and told apart by
    // their active flag.
    if (object.IsDestroyed())
        return;
    objects.push_back(Describe(object));
    for (size_t i = 0; i < object.ChildCount(); ++i)
        Collect(object.Child(i), objects);
}

} // namespace

std::string DumpScene(Engine& engine) {
    nlohmann::json scene;
    scene["screen"] = {{"width", engine.GetScreen().Width()},
                       {"height", engine.GetScreen().Height()},
                       {"dpi", engine.GetScreen().Dpi()}};
    // An explicit array, so that a scene without objects gives [] and not null.
    nlohmann::json objects = nlohmann::json::array();
    for (auto& root : engine.Scene().Roots())
        Collect(*root, objects);
    scene["objects"] = std::move(objects);
    return scene.dump(1);
}

} // namespace engine
