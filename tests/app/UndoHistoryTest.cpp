// The undo history as a value: steps recorded after the current one, undo and redo moving between them,
// a new step dropping what could be redone, and the bounds that keep its memory small.

#include "history/UndoHistory.h"

#include "engine/image/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using history::UndoHistory;
using storage::AvatarState;

// An avatar told apart by the hair part `n`, with the gallery picture `picture` when one is given.
AvatarState Avatar(int n, std::shared_ptr<engine::Texture> picture = nullptr) {
    AvatarState avatar;
    avatar.layers.push_back({"hair", {n}});
    avatar.galleryBackground = std::move(picture);
    return avatar;
}

TEST(UndoHistory, StepsBackAndForthAndANewStepDropsWhatCouldBeRedone) {
    UndoHistory history;
    EXPECT_FALSE(history.Record(Avatar(0))) << "the first record is where the history starts";
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Record(Avatar(0))) << "the same avatar again is no step";
    EXPECT_TRUE(history.Record(Avatar(1)));
    EXPECT_TRUE(history.Record(Avatar(2)));
    EXPECT_EQ(history.Undo(), Avatar(1));
    EXPECT_EQ(history.Undo(), Avatar(0));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.Redo(), Avatar(1));
    EXPECT_EQ(history.RedoCount(), 1u);
    EXPECT_TRUE(history.Record(Avatar(3)));
    EXPECT_FALSE(history.CanRedo()) << "a new edit lets go of the steps that could be redone";
    EXPECT_EQ(history.Undo(), Avatar(1));
    EXPECT_THROW(UndoHistory().Undo(), std::logic_error);
}

TEST(UndoHistory, KeepsTheLastHundredSteps) {
    UndoHistory history;
    history.Reset(Avatar(0));
    for (int n = 1; n <= 130; ++n)
        history.Record(Avatar(n));
    EXPECT_EQ(history.UndoCount(), UndoHistory::maxSteps);
    const AvatarState* shown = nullptr;
    while (history.CanUndo())
        shown = &history.Undo();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(*shown, Avatar(130 - int(UndoHistory::maxSteps)));
}

TEST(UndoHistory, HoldsFewGalleryPicturesLettingGoOfTheOldestSteps) {
    UndoHistory history;
    history.Reset(Avatar(0));
    std::weak_ptr<engine::Texture> first;
    for (int n = 1; n <= 7; ++n) {
        auto picture = std::make_shared<engine::Texture>(4, 4);
        if (n == 1)
            first = picture;
        history.Record(Avatar(n, picture));
        history.Record(Avatar(100 + n, picture)); // another step showing the same picture
    }
    EXPECT_TRUE(first.expired()) << "the oldest picture is let go with its steps";
    std::vector<engine::Texture*> pictures;
    while (history.CanUndo()) {
        engine::Texture* shown = history.Undo().galleryBackground.get();
        if (std::find(pictures.begin(), pictures.end(), shown) == pictures.end())
            pictures.push_back(shown);
    }
    EXPECT_EQ(pictures.size(), UndoHistory::maxPictures);
    EXPECT_EQ(history.RedoCount(), 2 * UndoHistory::maxPictures - 1) << "the steps of the last pictures stay";
}

} // namespace
