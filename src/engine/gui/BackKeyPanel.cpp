#include "engine/gui/BackKeyPanel.h"

#include "engine/Engine.h"
#include "engine/gui/InputField.h"

namespace engine {

namespace {

// The shown panel drawn last at or below `object`: objects draw in hierarchy order, so the search runs
// through the hierarchy backwards, children before their parent.
BackKeyPanel* TopmostShownBelow(GameObject& object) {
    if (!object.ActiveSelf() || object.IsDestroyed())
        return nullptr;
    for (size_t i = object.ChildCount(); i-- > 0;)
        if (BackKeyPanel* found = TopmostShownBelow(object.Child(i)))
            return found;
    BackKeyPanel* panel = object.GetComponent<BackKeyPanel>();
    return panel && panel->Enabled() ? panel : nullptr;
}

} // namespace

BackKeyPanel& BackKeyPanel::On(GameObject& object, std::function<void()> close) {
    BackKeyPanel* panel = object.GetComponent<BackKeyPanel>();
    if (!panel)
        panel = &object.AddComponent<BackKeyPanel>();
    panel->close = std::move(close);
    return *panel;
}

bool BackKeyPanel::CloseTop(Engine& engine) {
    if (InputField* field = InputField::Focused(engine)) {
        field->EndEdit();
        return true;
    }
    BackKeyPanel* panel = TopmostShown(engine);
    if (!panel)
        return false;
    // The close may hide or destroy the panel: it runs from a copy.
    if (std::function<void()> close = panel->close)
        close();
    return true;
}

BackKeyPanel* BackKeyPanel::TopmostShown(Engine& engine) {
    const auto& roots = engine.Scene().Roots();
    for (size_t i = roots.size(); i-- > 0;)
        if (BackKeyPanel* panel = TopmostShownBelow(*roots[i]))
            return panel;
    return nullptr;
}

} // namespace engine
