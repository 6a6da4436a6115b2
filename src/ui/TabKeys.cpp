/*
 * Turns the Tab key into a click on the neighbouring tab's button, so the keyboard runs the same
 * listeners as a press and leaves currentTab to them. The focus ring or the button strip is then
 * brought along.
 */
#include "ui/TabKeys.h"

#include "engine/Engine.h"
#include "engine/gui/BackKeyPanel.h"
#include "engine/gui/Button.h"
#include "engine/gui/InputField.h"
#include "engine/gui/KeyboardFocus.h"
#include "engine/gui/ScrollRect.h"
#include "engine/scene/CloneMap.h"
#include "ui/TabIcon.h"
#include "ui/TabViewController.h"

namespace ui {

void TabKeys::OnFrame() {
    const engine::Input& input = GetEngine().GetInput();
    bool next = input.GetKeyDown(engine::Key::Tab, engine::KeyModifiers::None);
    bool previous = input.GetKeyDown(engine::Key::Tab, engine::KeyModifiers::Shift);
    if ((!next && !previous) || !tabViewController || tabViewController->tabs.empty())
        return;
    if (engine::BackKeyPanel::TopmostShown(GetEngine()) || engine::InputField::Focused(GetEngine()))
        return;
    int count = static_cast<int>(tabViewController->tabs.size());
    // Stepping back adds count - 1 to keep the remainder from going negative: with 5 tabs, back
    // from 0 is (0 + 4) % 5 = 4.
    int tab = (tabViewController->currentTab + (next ? 1 : count - 1)) % count;
    TabIcon* icon = tabViewController->tabs[size_t(tab)]->tabIcon;
    auto* button = icon ? icon->Object().GetComponent<engine::Button>() : nullptr;
    if (!button)
        return;
    button->Click();
    // Without a visible ring, the strip is scrolled instead, so the chosen button comes into view.
    if (focus && focus->Showing())
        focus->Focus(*button);
    else if (engine::ScrollRect* strip = engine::ScrollRect::Holding(button->Object()))
        strip->ScrollIntoView(button->Transform());
}

void TabKeys::RemapReferences(const engine::CloneMap& map) {
    map.Remap(tabViewController);
    map.Remap(focus);
}

} // namespace ui
