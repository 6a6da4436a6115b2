// The unlock offer in the running app: the editor's unlock button and its label, the offer's message and
// its start by video or by game, the video's outcomes, the consent on every rewarded request, the unlock
// of every part and the rule of the development environment on Windows.

#include "TableLanguages.h"
#include "UnlockFixture.h"

#include "engine/gui/Label.h"
#include "localization/Local.h"
#include "scene/EditorScene.h"

namespace {

using apptest::Unlocking;
using apptest::UnlockStart;
constexpr auto android = engine::PlatformKind::Android;

const char* const unlockAll = "Unlock all parts!";
const char* const unlockNew = "New parts have arrived! Unlock them!";
const char* const offerGame = "Win a one-minute memory game to unlock all parts!";
const char* const offerVideo = "Watch a short video to unlock all parts.";

TEST_F(Unlocking, TheButtonOffersEverythingOnAFirstStartNewPartsLaterAndHidesWithNothingLocked) {
    Start();
    Wait(0.9);
    EXPECT_FALSE(Shown("unlockButton")) << "the offer starts a second after its first frame";
    Wait(0.2);
    ASSERT_TRUE(Shown("unlockButton"));
    EXPECT_EQ(app->LabelText("unlockButton"), unlockAll) << "the first start creates the counters";

    app->Restart();
    Wait(1.1);
    ASSERT_TRUE(Shown("unlockButton"));
    EXPECT_EQ(app->LabelText("unlockButton"), unlockNew) << "a later start with locked parts";

    Hub().UnlockAll();
    app->Restart();
    Wait(1.1);
    EXPECT_FALSE(Shown("UnlockController")) << "nothing is locked any more";
    EXPECT_FALSE(Shown("unlockButton"));
}

TEST_F(Unlocking, APressedLockedPartOrTheUnlockButtonOpensTheOfferAndItsCloseButtonShutsIt) {
    Start();
    Wait(1.1);
    Hub().ChangePart(Hub().currentLayer->partsNum);
    app->Script().Frames(1);
    ASSERT_TRUE(Shown("UnlockPanel"));
    EXPECT_EQ(app->LabelText("UnlockText"), offerGame) << "the desktop has no video to offer";
    EXPECT_EQ(app->LabelText("StartUnlockProcess"), "OK");
    Tap("CloseUnlockPanel");
    EXPECT_FALSE(Shown("UnlockPanel"));
    OpenOffer();
    Run("key escape");
    EXPECT_FALSE(Shown("UnlockPanel")) << "back closes the offer";
    EXPECT_FALSE(app->Engine().App().QuitRequested());
}

TEST_F(Unlocking, WithoutALoadedVideoTheOfferStartsTheGame) {
    Start({.platform = android});
    Run("ads fail rewarded\nwait 2.5");
    OpenOffer();
    EXPECT_EQ(app->LabelText("UnlockText"), offerGame);
    Tap("StartUnlockProcess");
    EXPECT_FALSE(Shown("UnlockPanel"));
    EXPECT_TRUE(Shown("MiniGame"));
    EXPECT_FALSE(Shown("TestRewardedVideo"));
    Wait(3);
    EXPECT_EQ(CountLogged("ad request rewarded"), 2) << "one request each for the offer and the slots, no retry";
}

TEST_F(Unlocking, WithALoadedVideoTheOfferPlaysItAndARewardUnlocksEverythingForGood) {
    Start({.platform = android});
    Wait(1.5);
    EXPECT_EQ(Offer().UnlockText->Text(), offerGame) << "until the video has loaded";
    Wait(0.6);
    OpenOffer();
    EXPECT_EQ(app->LabelText("UnlockText"), offerVideo);
    Tap("StartUnlockProcess");
    EXPECT_FALSE(Shown("UnlockPanel"));
    EXPECT_TRUE(Shown("TestRewardedVideo"));
    EXPECT_FALSE(Shown("MiniGame"));
    long requests = CountLogged("ad request rewarded");

    Run("ads reward");
    app->Script().Frames(1);
    ExpectEveryPartUnlocked();
    EXPECT_EQ(CountLogged("ad request rewarded"), requests + 1) << "the next video is asked for at once";
    Run("ads close\nframes 2");
    EXPECT_FALSE(Shown("UnlockPanel")) << "a close after the reward is no failure";
    EXPECT_FALSE(Shown("UnlockController"));
    EXPECT_EQ(CountLogged("ad request rewarded"), requests + 2);
    ExpectNoLockedCell();

    app->Restart();
    Wait(1.1);
    ExpectEveryPartUnlocked();
    ExpectNoLockedCell();
    EXPECT_FALSE(Shown("UnlockController")) << "the unlock holds on the next start";
    EXPECT_NE(Offer().rewardBasedVideo, nullptr) << "the hidden offer still makes its video";
}

TEST_F(Unlocking, AVideoClosedBeforeItsRewardOpensTheOfferAgainWithTheGame) {
    Start({.platform = android});
    Wait(2.1);
    OpenOffer();
    Tap("StartUnlockProcess");
    ASSERT_TRUE(Shown("TestRewardedVideo"));
    Run("wait 2\nads close\nframes 2");
    EXPECT_TRUE(Shown("UnlockPanel"));
    EXPECT_EQ(app->LabelText("UnlockText"), offerGame);
    EXPECT_EQ(Settings().GetInt("unlocks-hair", 0), Hub().layersDictionary.Find("hair")->partsNum / 2);
    Wait(1);
    EXPECT_EQ(app->LabelText("UnlockText"), offerVideo) << "the next video has loaded";
}

// Where users are asked for consent, neither the offer nor the slot reward asks for a video before the
// answer; both ask once it is given, and carry it. So does the offer that has hidden itself because
// nothing is locked.
TEST_F(Unlocking, TheVideosWaitForTheConsentAnswer) {
    auto requestsSoFar = [this] {
        auto lines = app->LogLines();
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.starts_with("ad request"); });
    };
    Start({.platform = android, .region = "DE"});
    Wait(3);
    ASSERT_TRUE(Shown("gdprno"));
    EXPECT_EQ(requestsSoFar(), 0) << "nothing is asked for before the answer";
    Tap("gdprno");
    EXPECT_EQ(CountLogged("ad request rewarded npa=1"), 2);
    EXPECT_EQ(CountLogged("ad request rewarded"), 0);
    Wait(1.1);
    OpenOffer();
    EXPECT_EQ(app->LabelText("UnlockText"), offerVideo);

    Hub().UnlockAll();
    Settings().SetInt("NPA", -1);
    app->Restart();
    const long before = CountLogged("ad request rewarded npa=1");
    Wait(2);
    ASSERT_FALSE(Shown("UnlockController")) << "nothing is locked";
    EXPECT_EQ(CountLogged("ad request rewarded npa=1"), before);
    Tap("gdprno");
    EXPECT_EQ(CountLogged("ad request rewarded npa=1"), before + 2);
    Wait(1.1);
    EXPECT_TRUE(Offer().rewardBasedVideo->IsLoaded());
}

TEST_F(Unlocking, EveryRewardedRequestCarriesTheStoredConsent) {
    struct Case {
        std::optional<int> npa;
        std::string request;
    };
    for (const Case& c : {Case{std::nullopt, "ad request rewarded"}, Case{0, "ad request rewarded"},
                          Case{1, "ad request rewarded npa=1"}, Case{-1, "ad request rewarded"}}) {
        Start({.platform = android});
        if (c.npa)
            Settings().SetInt("NPA", *c.npa);
        Wait(2.1);
        OpenOffer();
        Tap("StartUnlockProcess");
        Run("ads reward\nads close\nframes 2");
        // The offer's and the slots' first requests, the offer's after the reward and after the close.
        EXPECT_EQ(CountLogged(c.request), 4) << c.request;
        for (const std::string& line : app->LogLines()) {
            if (line.starts_with("ad request rewarded")) {
                EXPECT_EQ(line, c.request);
            }
        }
    }
}

// Every text of the offer and of the slot reward fits its box at the smallest size its label shrinks to,
// in every language, on the phone whose canvas is drawn with the fewest pixels.
TEST_F(Unlocking, EveryTextFitsItsBoxInEveryLanguage) {
    using localization::Keys;
    for (const char* language : apptest::tableLanguages) {
        Start({.platform = android, .width = 720, .height = 1280, .dpi = 320, .language = language});
        app->Script().Frames(1);
        Offer().Button->SetActive(true);
        Hub().UnlockPanel->SetActive(true);
        Menu().saveLoadWindow->SetActive(true);
        engine::Label& title = *app->Find("unlockall")->GetComponentInChildren<engine::Label>();
        engine::Label& caption = *app->Find("okbutton")->GetComponent<engine::Label>();
        const std::pair<engine::Label*, Keys> texts[] = {
            {Offer().ButtonText, Keys::unlockall},
            {Offer().ButtonText, Keys::unlocknew},
            {&title, Keys::unlockall},
            {Offer().UnlockText, Keys::unlockgame},
            {Offer().UnlockText, Keys::unlockads},
            {&caption, Keys::okbutton},
            {SlotReward().MoreSlotsText, Keys::getmoreslots},
            {SlotReward().MoreSlotsText, Keys::getmoreslotslocked},
        };
        for (const auto& [label, key] : texts) {
            label->SetText(localization::Local::getInstance(app->Engine()).getText(key));
            app->Script().Frames(1);
            EXPECT_FALSE(label->Overflowed()) << language << ": " << label->Text();
        }
    }
}

// The rule of the development environment on Windows unlocks everything a second after the start; it
// needs both facts, so it never fires on this desktop.
TEST(UnlockInTheDevelopmentEnvironment, OnWindowsEverythingIsUnlockedASecondAfterTheStart) {
    struct Case {
        bool developmentEnvironment;
        bool windowsHost;
        bool unlocked;
    };
    for (Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        enginetest::TestEngine fakes;
        engine::EngineOptions options;
        options.assetsFolder = AVATAR_ASSETS_DIR;
        options.facts.dataFolder = fakes.data.path;
        options.facts.developmentEnvironment = c.developmentEnvironment;
        options.facts.windowsHost = c.windowsHost;
        engine::Engine engine(options, fakes.Backends());
        engine.Log().SetEcho(false);
        engine::GameObject& root = engine.CreateObject("Scene");
        root.SetActive(false);
        engine::SceneValues values;
        scene::EditorScene editor = scene::EditorScene::Build(engine, root, values);
        root.SetActive(true);
        for (int frame = 0; frame < 70; ++frame)
            engine.RunFrame();
        // A layer with one part has it unlocked from the first start.
        for (const auto& [title, layer] : editor.layers->layersDictionary)
            if (layer->partsNum > 1) {
                EXPECT_EQ(engine.GetSettings().GetInt("unlocks-" + title) == layer->partsNum, c.unlocked)
                    << title << " " << c.developmentEnvironment << c.windowsHost;
            }
        EXPECT_EQ(engine.Scene().FindActive("UnlockController") == nullptr, c.unlocked);
    }
}

} // namespace
