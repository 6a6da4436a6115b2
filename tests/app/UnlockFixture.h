#pragma once

#include "AppTestKit.h"

#include "engine/automation/ScriptRunner.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "model/Layers.h"
#include "saveload/MenuController.h"
#include "saveload/SlotsUnlocker.h"
#include "ui/Tab.h"
#include "ui/TabViewController.h"
#include "ui/TableCell.h"
#include "ui/TableViewController.h"
#include "unlock/MemoryGameCard.h"
#include "unlock/MemoryGameController.h"
#include "unlock/UnlockController.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace apptest {

// What a test starts the app with.
struct UnlockStart {
    engine::PlatformKind platform = engine::PlatformKind::Desktop;
    std::vector<std::string> sceneValues{};
    int width = 1080;
    int height = 1920;
    float dpi = 480;
    std::string language = "English";
    // A region whose users are not asked for consent, unless a test says otherwise.
    std::string region = "US";
};

// The app headless on the shipped catalogue, with a person who unlocks: opens the offer, plays the memory
// game with a perfect memory (reading every card's face while the cards are shown, then tapping the
// pairs) and watches the simulated videos through the "ads" lines.
class Unlocking : public ::testing::Test {
protected:
    // The reveal turns the 12 cards up one by one, 0.05 s apart: after this every face shows.
    static constexpr double revealSeconds = 0.7;
    // From the game's start until its cards have been turned down again and the play begins.
    static constexpr double dealSeconds = 0.6 + 4 + 0.6 + 0.05;
    static constexpr size_t cardCount = 12;

    void Start(UnlockStart start = {}) {
        app = std::make_unique<AppRun>([&](launch::LaunchOptions& options) {
            options.platform = start.platform;
            options.sceneValues = start.sceneValues;
            options.screenWidth = start.width;
            options.screenHeight = start.height;
            options.screenDpi = start.dpi;
            options.language = start.language;
            options.region = start.region;
            options.echoLog = false;
        });
    }
    // As Android, where the editor's interstitials are shown once loaded, with no rewarded video to be
    // had, so that the offer starts the game.
    void StartOnAPhoneWithoutVideos(UnlockStart start = {}) {
        start.platform = engine::PlatformKind::Android;
        Start(start);
        Run("ads fail rewarded");
    }
    void Run(const std::string& lines) {
        std::istringstream script(lines);
        std::ostringstream errors;
        ASSERT_EQ(app->Script().Run(script, "test", errors), 0) << errors.str();
    }
    void Wait(double seconds) { app->Script().Wait(seconds); }
    void Tap(const std::string& name) {
        app->Script().TapObject(name);
        app->Script().Frames(1);
    }

    bool Shown(const std::string& name) { return app->Find(name) != nullptr; }
    engine::Settings& Settings() { return app->Engine().GetSettings(); }
    model::Layers& Hub() { return *app->Find("Layers")->GetComponent<model::Layers>(); }
    engine::GameObject& Canvas() { return *app->Find("Canvas"); }
    unlock::UnlockController& Offer() { return *Canvas().GetComponentInChildren<unlock::UnlockController>(true); }
    unlock::MemoryGameController& Game() {
        return *Canvas().GetComponentInChildren<unlock::MemoryGameController>(true);
    }
    saveload::MenuController& Menu() { return *Canvas().GetComponent<saveload::MenuController>(); }
    saveload::SlotsUnlocker& SlotReward() { return *Canvas().GetComponent<saveload::SlotsUnlocker>(); }
    long CountLogged(const std::string& line) const {
        auto lines = app->LogLines();
        return std::count(lines.begin(), lines.end(), line);
    }
    long InterstitialsShown() const { return CountLogged("ad shown interstitial"); }

    // The offer as a person reaches it: the unlock button on the avatar, once it shows.
    void OpenOffer() {
        Tap("unlockButton");
        ASSERT_TRUE(Shown("UnlockPanel"));
    }
    // Starts the memory game from the offer (no video is loaded) and waits until every card shows its face.
    void OpenGame() {
        OpenOffer();
        Tap("StartUnlockProcess");
        ASSERT_TRUE(Shown("MiniGame"));
        Wait(revealSeconds);
    }

    static std::string CardName(size_t card) { return "Card" + std::to_string(card); }
    // The face picture's object of a card.
    engine::GameObject& FaceObject(size_t card) { return *app->Find(CardName(card))->FindChild("Image"); }
    bool FaceUp(size_t card) {
        engine::GameObject* object = app->Find(CardName(card));
        return object && object->FindChild("Image")->ActiveSelf();
    }
    bool OnTheBoard(size_t card) { return Shown(CardName(card)); }
    std::string FaceOf(size_t card) { return FaceObject(card).GetComponent<engine::Image>()->GetSprite()->Name(); }
    // The pairs as a person with a perfect memory sees them while every card is face up: the cards that
    // show the same face, by their indexes.
    std::vector<std::pair<size_t, size_t>> MemorisePairs() {
        std::map<std::string, std::vector<size_t>> byFace;
        for (size_t card = 0; card < cardCount; ++card) {
            EXPECT_TRUE(FaceUp(card)) << CardName(card) << " is not face up";
            byFace[FaceOf(card)].push_back(card);
        }
        std::vector<std::pair<size_t, size_t>> pairs;
        for (const auto& [face, cards] : byFace) {
            EXPECT_EQ(cards.size(), 2u) << face;
            if (cards.size() == 2)
                pairs.emplace_back(cards[0], cards[1]);
        }
        return pairs;
    }
    // Taps both cards of a pair, then waits out the turn.
    void TapPair(std::pair<size_t, size_t> pair) {
        Tap(CardName(pair.first));
        Tap(CardName(pair.second));
        Wait(0.15);
    }
    // Opens the game, remembers the board and waits until the cards are turned down and the play begins;
    // returns the pairs remembered.
    std::vector<std::pair<size_t, size_t>> StartPlaying() {
        OpenGame();
        auto pairs = MemorisePairs();
        Wait(dealSeconds - revealSeconds);
        EXPECT_TRUE(Game().gameStarted);
        return pairs;
    }
    // Starts playing and finds every pair.
    void PlayToWin() {
        for (const auto& pair : StartPlaying())
            TapPair(pair);
    }

    // Every cell of every grid tab shows its preview untinted: no part is greyed as locked. The grid
    // binds its cells from the stored counters whenever a tab opens, so each tab is opened in turn.
    void ExpectNoLockedCell() {
        ui::TabViewController& tabs = *Hub().tabViewController;
        for (size_t tab = 0; tab < tabs.tabs.size(); ++tab) {
            tabs.ChangeTab(static_cast<int>(tab));
            app->Script().Frames(1);
            for (ui::TableCell* cell : tabs.tableViewController->cachePool) {
                if (cell->image->Object().ActiveSelf()) {
                    EXPECT_EQ(cell->image->GetColor(), engine::Color::White())
                        << tabs.tabs[tab]->title << " cell " << cell->currentNumber;
                }
            }
        }
    }
    void ExpectEveryPartUnlocked() {
        for (const auto& [title, layer] : Hub().layersDictionary)
            EXPECT_EQ(Settings().GetInt("unlocks-" + title, -1), layer->partsNum) << title;
    }

    std::unique_ptr<AppRun> app;
};

} // namespace apptest
