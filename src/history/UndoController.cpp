/*
 * Turns edits, button presses and keys into moves through an UndoHistory, and shows the result in
 * the editor. Record captures the layers into the history; Undo and Redo take a step from it and
 * hand the avatar to PutBack, which restores the layers, stores what they then show and refreshes
 * the palette. Each path ends in ShowButtons, so the buttons follow the history's position.
 */
#include "history/UndoController.h"

#include "engine/Engine.h"
#include "engine/gui/BackKeyPanel.h"
#include "engine/gui/Button.h"
#include "engine/gui/InputField.h"
#include "engine/scene/CloneMap.h"
#include "model/AvatarCapture.h"
#include "model/Layers.h"
#include "ui/ColorPicker.h"

namespace history {

namespace {

using engine::Key;
using engine::KeyModifiers;

} // namespace

void UndoController::Record() {
    if (!layers)
        return;
    history.Record(model::AvatarCapture::Capture(*layers));
    ShowButtons();
}

void UndoController::Undo() {
    if (history.CanUndo())
        PutBack(history.Undo());
}

void UndoController::Redo() {
    if (history.CanRedo())
        PutBack(history.Redo());
}

// `avatar` refers to the step inside the history that Undo or Redo just made current.
// ReplaceCurrent overwrites that same step, so the restore has to come first and `avatar` no
// longer holds the old value afterwards.
void UndoController::PutBack(const storage::AvatarState& avatar) {
    if (layers) {
        model::AvatarCapture::Restore(*layers, avatar);
        // What the editor shows now is what later edits compare with.
        history.ReplaceCurrent(model::AvatarCapture::Capture(*layers));
        ShowPaletteColor();
    }
    ShowButtons();
}

// An open palette shows the colour that its tag has again, without painting anything.
void UndoController::ShowPaletteColor() {
    ui::ColorPicker* picker = layers->colorPicker;
    if (!picker || !picker->Object().ActiveInHierarchy() || layers->PaletteTag.empty())
        return;
    // The first loaded part that has the tag decides the colour; if none has it, the picker keeps
    // the one it shows.
    for (const model::Layer* layer : layers->loadedParts)
        if (auto color = layer->Colors.find(layers->PaletteTag); color != layer->Colors.end()) {
            picker->SetColor(color->second, ui::ColorPicker::Notify::No);
            return;
        }
}

void UndoController::ShowButtons() {
    if (undoButton)
        undoButton->SetInteractable(history.CanUndo());
    if (redoButton)
        redoButton->SetInteractable(history.CanRedo());
}

void UndoController::OnFrame() {
    const engine::Input& input = GetEngine().GetInput();
    bool undo = input.GetKeyDown(Key::Z, KeyModifiers::Ctrl);
    bool redo = input.GetKeyDown(Key::Z, KeyModifiers::Ctrl | KeyModifiers::Shift) ||
                input.GetKeyDown(Key::Y, KeyModifiers::Ctrl);
    if (!undo && !redo)
        return;
    // A panel on top, or a text being typed, has the keyboard.
    if (engine::BackKeyPanel::TopmostShown(GetEngine()) || engine::InputField::Focused(GetEngine()))
        return;
    // Undo wins if both are reported in one frame, so a frame takes at most one step.
    if (undo)
        Undo();
    else
        Redo();
}

void UndoController::RemapReferences(const engine::CloneMap& map) {
    map.Remap(undoButton);
    map.Remap(redoButton);
}

} // namespace history
