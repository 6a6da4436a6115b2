#include "unlock/MemoryGameController.h"

#include "engine/Engine.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Label.h"
#include "model/Layers.h"
#include "unlock/MemoryGameCard.h"
#include "unlock/UnlockController.h"

#include <algorithm>
#include <string>
#include <utility>

namespace unlock {

namespace {

constexpr double turnPause = 0.05;
constexpr double memorisingSeconds = 4;
constexpr double mismatchSeconds = 0.1;
constexpr double resultSeconds = 0.5;

} // namespace

void MemoryGameController::OnFirstFrame() {
    for (size_t j = 0; j < GameField.size(); ++j)
        if (GameField[j] && GameField[j]->Button)
            GameField[j]->Button->onClick.AddListener([this, j] { OnCardClick(static_cast<int>(j)); });
}

void MemoryGameController::OnEnable() { StartTask(Restart()); }

engine::Task MemoryGameController::Restart() {
    time = 0;
    winner = Player::AI;
    gameStarted = false;
    // A card left face up by an abandoned game must not count in this one.
    selected = nullptr;
    selectedTimer = 0;
    ShowTime();
    if (!Deal())
        co_return;
    for (MemoryGameCard* card : GameField) {
        card->Show();
        co_await engine::WaitSeconds{turnPause};
    }
    co_await engine::WaitSeconds{memorisingSeconds};
    for (MemoryGameCard* card : GameField) {
        card->Hide();
        co_await engine::WaitSeconds{turnPause};
    }
    gameStarted = true;
}

bool MemoryGameController::Deal() {
    size_t pairs = GameField.size() / 2;
    if (Sprites.size() < pairs) {
        Log("The memory game has " + std::to_string(Sprites.size()) + " pictures for " + std::to_string(pairs) +
            " pairs: no game is dealt");
        return false;
    }
    auto& random = GetEngine().GetRandom();
    std::vector<std::shared_ptr<engine::Sprite>> candidates = Sprites;
    std::vector<std::shared_ptr<engine::Sprite>> chosen;
    for (size_t i = 0; i < pairs; ++i) {
        auto at = candidates.begin() + random.Range(0, static_cast<int>(candidates.size()));
        chosen.push_back(std::move(*at));
        candidates.erase(at);
    }
    // The deck is the chosen pictures twice, shuffled by a random key per entry; equal keys keep their order.
    int deckSize = static_cast<int>(2 * pairs);
    std::vector<std::pair<int, std::shared_ptr<engine::Sprite>>> deck;
    for (int k = 0; k < deckSize; ++k)
        deck.emplace_back(random.Range(0, deckSize), chosen[static_cast<size_t>(k) % pairs]);
    std::stable_sort(deck.begin(), deck.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t k = 0; k < deck.size(); ++k) {
        MemoryGameCard& card = *GameField[k];
        card.Image->SetSprite(std::move(deck[k].second));
        card.Object().SetActive(true);
        card.Hide();
    }
    return true;
}

void MemoryGameController::OnFixedStep() {
    if (!gameStarted)
        return;
    float step = GetEngine().GetTime().FixedDeltaTime();
    time += step;
    if (selectedTimer > 0) {
        selectedTimer -= step;
        if (selectedTimer <= 0) {
            if (selected)
                selected->Hide();
            selected = nullptr;
            selectedTimer = 0;
        }
    }
    TestEnd();
}

void MemoryGameController::OnCardClick(int field) {
    if (!gameStarted || field < 0 || static_cast<size_t>(field) >= GameField.size())
        return;
    StartTask(TestClick(GameField[static_cast<size_t>(field)]));
}

// Every tap has a task of its own, so taps are not blocked while a mismatch shows: each compares against
// the card that was selected when it was tapped.
engine::Task MemoryGameController::TestClick(MemoryGameCard* tapped) {
    MemoryGameCard* first = selected;
    if (!first) {
        selected = tapped;
        tapped->Show();
        selectedTimer = SELECT_TIME;
    } else {
        tapped->Show();
        co_await engine::WaitSeconds{mismatchSeconds};
        if (first != tapped && first->Image->GetSprite() == tapped->Image->GetSprite()) {
            first->Object().SetActive(false);
            tapped->Object().SetActive(false);
            selected = nullptr;
            selectedTimer = 0;
        } else {
            tapped->Hide();
            first->Hide();
            selected = nullptr;
        }
    }
    TestEnd();
}

// The time limit is tested first: a last pair removed in the step that passes the limit loses. Without a
// result nothing is started, so the test of every fixed step costs no allocation. A later result of the
// same game (a tap whose cards turn after the clock has decided) waits longer than the first, whose
// Close stops it.
void MemoryGameController::TestEnd() {
    if (time > partTime)
        winner = Player::AI;
    else if (AllCardsRemoved())
        winner = Player::Human;
    else
        return;
    gameStarted = false;
    StartTask(FinishAfterPause());
}

engine::Task MemoryGameController::FinishAfterPause() {
    co_await engine::WaitSeconds{resultSeconds};
    End();
}

bool MemoryGameController::AllCardsRemoved() const {
    return std::none_of(GameField.begin(), GameField.end(),
                        [](const MemoryGameCard* card) { return card->Object().ActiveSelf(); });
}

void MemoryGameController::End() {
    gameStarted = false;
    if (winner == Player::AI) {
        if (UnlockController)
            UnlockController->OnFailUnlock();
        if (Layers)
            Layers->ShowInterstitial();
    } else if (winner == Player::Human) {
        if (UnlockController)
            UnlockController->OnSuccessUnlock();
    }
    Close();
}

void MemoryGameController::Close(bool) { Object().SetActive(false); }

void MemoryGameController::OnOverlay() { ShowTime(); }

void MemoryGameController::ShowTime() {
    float left = partTime - time;
    int seconds = left > 0 ? static_cast<int>(left) : 0;
    if (!Timer || seconds == timerShown)
        return;
    timerShown = seconds;
    Timer->SetText(std::to_string(seconds));
}

} // namespace unlock
