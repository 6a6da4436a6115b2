/*
 * Keeps avatars in a deque, oldest first, with `current` as the index of the one shown: steps
 * before it can be undone, steps after it redone. Undo and Redo only move the index, while Record
 * cuts the redo side, appends and then trims the oldest end.
 */
#include "history/UndoHistory.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace history {

void UndoHistory::Reset(storage::AvatarState shown) {
    steps.clear();
    steps.push_back(std::move(shown));
    current = 0;
}

bool UndoHistory::Record(storage::AvatarState shown) {
    if (steps.empty()) {
        Reset(std::move(shown));
        return false;
    }
    if (shown == steps[current])
        return false;
    // With five steps and `current` at 2, steps 3 and 4 go and the new avatar becomes step 3.
    steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(current) + 1, steps.end());
    steps.push_back(std::move(shown));
    ++current;
    LetGoOfOldSteps();
    return true;
}

void UndoHistory::ReplaceCurrent(storage::AvatarState shown) {
    if (steps.empty())
        Reset(std::move(shown));
    else
        steps[current] = std::move(shown);
}

const storage::AvatarState& UndoHistory::Undo() {
    if (!CanUndo())
        throw std::logic_error("there is nothing to undo");
    return steps[--current];
}

const storage::AvatarState& UndoHistory::Redo() {
    if (!CanRedo())
        throw std::logic_error("there is nothing to redo");
    return steps[++current];
}

// Counts distinct textures by address, so steps sharing one background count it once.
size_t UndoHistory::PictureCount() const {
    std::vector<const engine::Texture*> pictures;
    for (const storage::AvatarState& step : steps)
        if (const engine::Texture* picture = step.galleryBackground.get();
            picture && std::find(pictures.begin(), pictures.end(), picture) == pictures.end())
            pictures.push_back(picture);
    return pictures.size();
}

// Each removal at the front shifts the indices, so `current` moves down with it. At 101 one step
// goes and 100 remain to undo; at 0 the loop stops, so the shown avatar stays.
void UndoHistory::LetGoOfOldSteps() {
    while (current > 0 && (current > maxSteps || PictureCount() > maxPictures)) {
        steps.pop_front();
        --current;
    }
}

} // namespace history
