#pragma once

#include "engine/image/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "unlock/Player.h"

#include <memory>
#include <vector>

namespace engine {
class Label;
}

namespace model {
class Layers;
}

namespace unlock {

class MemoryGameCard;
class UnlockController;

// The one-minute memory game that can unlock every part. Each time its scene object is shown a new game
// starts: pairs of pictures are dealt on the board, shown face up for a few seconds and turned down, and
// the user must find every pair before the time limit. A won game unlocks everything through the unlock
// offer; a lost one opens the offer again and shows an interstitial. Either way the game hides itself;
// hiding it (the back key, the close button) stops a game without a result. The offer shows it.
class MemoryGameController : public engine::ComponentOf<MemoryGameController> {
public:
    model::Layers* Layers = nullptr;
    unlock::UnlockController* UnlockController = nullptr;
    float SELECT_TIME = 3;
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;
    std::vector<MemoryGameCard*> GameField;
    engine::Label* Timer = nullptr;
    bool gameStarted = false;
    Player winner = Player::None;
    float partTime = 60;
    float time = 0;
    MemoryGameCard* selected = nullptr;
    float selectedTimer = 0;

    // A tap on the card at `field` of GameField, while the game is played.
    void OnCardClick(int field);
    // Hides the game; the argument is not read.
    void Close(bool hasWinner = false);

protected:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnFixedStep() override;
    void OnOverlay() override;

private:
    engine::Task Restart();
    // Deals the pairs face down on the board; false, with a log line, when there are too few pictures.
    bool Deal();
    engine::Task TestClick(MemoryGameCard* tapped);
    // Ends the game when the time is up or the board is empty: the result, a pause, then End.
    void TestEnd();
    engine::Task FinishAfterPause();
    void End();
    bool AllCardsRemoved() const;
    // The remaining whole seconds on the timer label, written only when they change.
    void ShowTime();

    int timerShown = -1; // the whole seconds the timer label shows, so that it changes once a second
};

} // namespace unlock
