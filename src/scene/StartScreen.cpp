/*
 * Copies the title into its label on creation, if one is set, and logs presses of the start
 * button.
 */
#include "scene/StartScreen.h"

#include "engine/gui/Label.h"
#include "engine/scene/CloneMap.h"

namespace scene {

void StartScreen::RemapReferences(const engine::CloneMap& map) { map.Remap(titleLabel); }

void StartScreen::OnCreate() {
    if (titleLabel)
        titleLabel->SetText(title);
}

void StartScreen::OnStartPressed() { Log("Start button pressed"); }

} // namespace scene
