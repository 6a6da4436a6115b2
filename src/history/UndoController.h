#pragma once

#include "engine/scene/Component.h"
#include "history/UndoHistory.h"

namespace engine {
class Button;
}

namespace model {
class Layers;
}

namespace history {

// Undo and redo of the editor's avatar. It records what the hub shows each time an edit ends (the scene
// binds the hub's onAvatarEdited and the colour picker's finished changes to Record; the start-up load
// is the first record), and puts an earlier or later avatar back the way a loaded save is applied. The
// `undo` and `redo` buttons by the avatar call it and can be pressed only when there is a step to take;
// on a keyboard ctrl+z undoes and ctrl+shift+z or ctrl+y redoes, while the bare editor shows. The scene
// builds it with its references.
class UndoController : public engine::ComponentOf<UndoController> {
public:
    model::Layers* layers = nullptr;
    engine::Button* undoButton = nullptr;
    engine::Button* redoButton = nullptr;

    // Records the hub's avatar as a step, unless it is the one recorded last.
    void Record();
    void Undo();
    void Redo();
    const UndoHistory& History() const { return history; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override { ShowButtons(); }
    void OnFrame() override;

private:
    void PutBack(const storage::AvatarState& avatar);
    void ShowPaletteColor();
    void ShowButtons();

    UndoHistory history;
};

} // namespace history
