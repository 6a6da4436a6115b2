#pragma once

#include "storage/AvatarState.h"

#include <cstddef>
#include <deque>

namespace history {

// The avatars of one run for undo and redo: avatar values in the order they were shown, the one on
// screen marked, with at most maxSteps steps to undo behind it. It holds values only, no pictures but
// the shared handles of the gallery backgrounds they show; so that those stay few, the oldest steps are
// let go while more than maxPictures different pictures are held. UndoController keeps one per editor.
class UndoHistory {
public:
    static constexpr size_t maxSteps = 100;
    static constexpr size_t maxPictures = 4;

    // Starts again from `shown`, with nothing to undo or redo.
    void Reset(storage::AvatarState shown);
    // Records `shown` as the step after the current one, letting go of the steps that could be redone;
    // an avatar equal to the current one records nothing. The first record of an empty history starts
    // it, as Reset does. Returns whether a step was added.
    bool Record(storage::AvatarState shown);
    // Puts `shown` in the current step's place without adding one: the avatar an undo or redo put back
    // as the editor shows it (which may keep colours of parts it does not show).
    void ReplaceCurrent(storage::AvatarState shown);

    bool CanUndo() const { return current > 0; }
    bool CanRedo() const { return current + 1 < steps.size(); }
    size_t UndoCount() const { return current; }
    size_t RedoCount() const { return steps.empty() ? 0 : steps.size() - current - 1; }
    // Steps back, or forward, and returns the avatar to show; only when CanUndo, or CanRedo.
    const storage::AvatarState& Undo();
    const storage::AvatarState& Redo();

private:
    size_t PictureCount() const;
    void LetGoOfOldSteps();

    std::deque<storage::AvatarState> steps;
    size_t current = 0;
};

} // namespace history
