#pragma once

#include "engine/scene/Component.h"

namespace engine {
class KeyboardFocus;
}

namespace ui {

class TabViewController;

// Tab and shift+Tab on a keyboard: the next or the previous tab of the tab bar, the last leading round
// to the first, chosen as a press on its button chooses it, while the bare editor shows and no text is
// being typed. A focus ring that shows moves onto the chosen tab's button. The scene puts it beside the
// keyboard's focus.
class TabKeys : public engine::ComponentOf<TabKeys> {
public:
    TabViewController* tabViewController = nullptr;
    engine::KeyboardFocus* focus = nullptr;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnFrame() override;
};

} // namespace ui
