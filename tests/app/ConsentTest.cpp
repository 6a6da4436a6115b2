// The consent question in the running app: who is asked (the region list, the device's region from
// --region or from the locale), that the ads wait for an answer, what each answer stores, that nothing
// passes the panel, asking again from the menu, the privacy link, and the panel on every screen and in
// every language.

#include "AppTestKit.h"

#include "ads/GDPR.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/io/FileIO.h"
#include "launch/LaunchOptions.h"
#include "localization/Local.h"
#include "model/Layers.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/SdlTextRasterizer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <sstream>

namespace {

using enginetest::ScopedVariable;

// The app in a region, on a phone; `adjust` may change more.
template <class Adjust = void (*)(launch::LaunchOptions&)>
auto InRegion(
    std::string region, Adjust adjust = [](launch::LaunchOptions&) {}) {
    // Region and adjust are copied into the returned function, so it can be used after InRegion
    // has returned. adjust runs last and can therefore override the region and the platform too.
    return [region, adjust](launch::LaunchOptions& options) {
        options.region = region;
        options.platform = engine::PlatformKind::Android;
        adjust(options);
    };
}

// Everything is looked up in the app again on each call and nothing is kept, so the same Consent
// goes on working after the app restarts.
struct Consent {
    apptest::AppRun& app;

    bool Asked() { return app.Find("panel") != nullptr; }
    bool AdsStarted() { return app.Find("Layers")->GetComponent<model::Layers>()->startAds; }
    // The flag above tells only whether the ads have started; counting the log lines tells how
    // often, which matters when a second answer starts them again.
    long AdStarts() {
        auto lines = app.LogLines();
        return std::count(lines.begin(), lines.end(), "Ads started");
    }
    // This reads the button's own active flag, so it can be asked while the menu is closed.
    bool PrivacySettingsOffered() { return app.Find("GDPR")->GetComponent<ads::GDPR>()->gdprButton->ActiveSelf(); }
    // The answer in the settings file on disk, not only in memory.
    std::optional<int> StoredAnswer() {
        // No settings file and a file without the NPA entry both count as no answer. A file that
        // isn't valid JSON throws and fails the test.
        auto text = engine::ReadFileText(app.Engine().GetSettings().File());
        if (!text)
            return std::nullopt;
        auto settings = nlohmann::json::parse(*text);
        return settings.contains("NPA") ? std::optional<int>(settings["NPA"].get<int>()) : std::nullopt;
    }
    void Run(const std::string& lines) {
        std::istringstream script(lines);
        std::ostringstream errors;
        // In a helper, ASSERT leaves only the helper: after a failed script the calling test is
        // marked as failed but runs on.
        ASSERT_EQ(app.Script().Run(script, "test", errors), 0) << errors.str();
    }
};

// The consent panel, the ads and the privacy settings have to agree: whoever is asked gets no ads
// yet but is offered the settings, and whoever isn't asked gets the ads once and no settings.
TEST(Consent, OnlyTheListedRegionsAreAskedAndADeviceWithoutARegionIs) {
    struct Case {
        const char* region; // --region; empty: the locale's
        const char* locale;
        bool asked;
    };
    // A region given as an option beats the locale in both directions: DE is asked despite en_US,
    // and US isn't despite de_DE. Without the option, de_AT supplies AT, while fr and C name no
    // region at all and are asked.
    const Case cases[] = {
        {"DE", "en_US.UTF-8", true}, {"GB", "C", true},  {"CH", "C", true},
        {"GI", "C", true},           {"AX", "C", true},  {"US", "de_DE.UTF-8", false},
        {"JP", "C", false},          {"RU", "C", false}, {"", "de_AT.UTF-8", true},
        {"", "en_US.UTF-8", false},  {"", "fr", true},   {"", "C", true},
    };
    // LANGUAGE is removed for the whole test so that LANG is the variable that changes from case
    // to case.
    ScopedVariable noLanguageList("LANGUAGE", std::nullopt);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.region) + " " + c.locale);
        // This has to be set before the app is created, which reads the locale, and it stays in
        // force until the app of this case is gone.
        ScopedVariable locale("LANG", c.locale);
        apptest::AppRun app(InRegion(c.region));
        app.Script().Frames(1);
        Consent consent{app};
        EXPECT_EQ(consent.Asked(), c.asked);
        EXPECT_EQ(consent.AdsStarted(), !c.asked);
        EXPECT_EQ(consent.AdStarts(), c.asked ? 0 : 1);
        EXPECT_EQ(consent.PrivacySettingsOffered(), c.asked);
        app.Script().Frames(1);
        // Neither showing the question nor skipping it may write an answer, even after a further
        // frame.
        EXPECT_EQ(consent.StoredAnswer(), std::nullopt);
    }
}

TEST(Consent, TheAdsWaitForAnAnswerWhichIsStoredAtOnceAndKeptForLaterLaunches) {
    struct Case {
        const char* button;
        int stored;
    };
    // The stored number is 0 for yes and 1 for no, so a stored 0 is an answer and differs from
    // having none.
    for (const Case c : {Case{"gdpryes", 0}, Case{"gdprno", 1}}) {
        SCOPED_TRACE(c.button);
        apptest::AppRun app(InRegion("DE"));
        Consent consent{app};
        // Neither a press beside the window, nor one where the menu button lies under the shade, nor the
        // back key answers: the question stays and so does the app.
        consent.Run("wait 1\ntap 10 10\ntap-object menuButton\nkey escape\nwait 1\n");
        EXPECT_TRUE(consent.Asked());
        EXPECT_FALSE(app.Find("menuPanel"));
        EXPECT_FALSE(app.Engine().App().QuitRequested());
        EXPECT_FALSE(consent.AdsStarted());
        EXPECT_EQ(consent.AdStarts(), 0);

        consent.Run(std::string("tap-object ") + c.button + "\n");
        EXPECT_FALSE(consent.Asked());
        EXPECT_TRUE(consent.AdsStarted());
        EXPECT_EQ(consent.AdStarts(), 1);
        // The file is read straight after the tap, with the app still running, so the answer can't
        // be waiting for the app to close.
        EXPECT_EQ(consent.StoredAnswer(), c.stored);

        // The second launch finds the stored answer: it doesn't ask and starts the ads at once,
        // but goes on offering the settings so that the answer can be changed.
        app.Restart();
        app.Script().Frames(1);
        EXPECT_FALSE(consent.Asked());
        EXPECT_TRUE(consent.AdsStarted());
        EXPECT_TRUE(consent.PrivacySettingsOffered());
        EXPECT_EQ(consent.StoredAnswer(), c.stored);
    }
}

TEST(Consent, ThePrivacySettingsAskAgainOverTheMenuAndTheNewAnswerStartsTheAdsAgain) {
    apptest::AppRun app(InRegion("DE"));
    Consent consent{app};
    // The first yes starts the ads once. Only then can the menu be reached, and its button brings
    // the question back on top of it.
    consent.Run("wait 1\ntap-object gdpryes\ntap-object menuButton\nwait 0.5\ntap-object gdprButton\nwait 0.2\n");
    EXPECT_TRUE(consent.Asked());
    // Back leaves the question and the menu under it as they are.
    consent.Run("key escape\nwait 0.2\n");
    EXPECT_TRUE(consent.Asked());
    EXPECT_TRUE(app.Find("menuPanel"));

    consent.Run("tap-object gdprno\nwait 0.2\n");
    EXPECT_FALSE(consent.Asked());
    EXPECT_TRUE(app.Find("menuPanel"));
    EXPECT_EQ(consent.StoredAnswer(), 1);
    // One start belongs to the first answer and one to the new one; opening the question again
    // adds none by itself.
    EXPECT_EQ(consent.AdStarts(), 2);
}

TEST(Consent, TheLinkOpensThePrivacyInformationAndLeavesTheQuestion) {
    // The scene value replaces the link, so the test knows exactly which address has to turn up in
    // the log. Following the link is not an answer, so the ads must still wait.
    apptest::AppRun app(InRegion("FR", [](launch::LaunchOptions& options) {
        options.sceneValues.push_back("GDPR.GDPRLink=https://example.invalid/privacy-fr");
    }));
    Consent consent{app};
    consent.Run("wait 1\ntap-object gdprlink\nwait 0.2\n");
    EXPECT_TRUE(app.Logged("Open URL: https://example.invalid/privacy-fr"));
    EXPECT_TRUE(consent.Asked());
    EXPECT_FALSE(consent.AdsStarted());
}

TEST(Consent, AGermanPhoneAsksInGermanAndNoStoresOne) {
    // Language and region are separate options: the region decides that the question is asked, the
    // language decides its words.
    apptest::AppRun app(InRegion("DE", [](launch::LaunchOptions& options) { options.language = "German"; }));
    Consent consent{app};
    consent.Run("wait 1\n");
    EXPECT_EQ(app.LabelText("gdpr"), "Deine Privatsphäre ist uns wichtig");
    EXPECT_EQ(app.LabelText("gdpryes"), "Ja, passende Werbung");
    EXPECT_EQ(app.LabelText("gdprno"), "Nein, weniger passende Werbung");
    EXPECT_EQ(app.LabelText("gdprlink"), "Datenschutzerklärung");
    consent.Run("tap-object gdprno\n");
    EXPECT_EQ(consent.StoredAnswer(), 1);
}

TEST(Consent, ThePanelFitsEveryScreenAndAFingerHitsItsButtonsOnThePhones) {
    struct Screen {
        int width;
        int height;
        float dpi;
        bool phone;
    };
    const Screen screens[] = {{720, 1280, 320, true},   {1080, 1920, 480, true},  {1440, 3120, 560, true},
                              {2048, 1536, 264, false}, {1536, 2048, 264, false}, {1920, 1080, 96, false},
                              {800, 800, 96, false}};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        // screen is captured by reference, which works because the app lives no longer than this
        // pass of the loop.
        apptest::AppRun app(InRegion("DE", [&](launch::LaunchOptions& options) {
            options.screenWidth = screen.width;
            options.screenHeight = screen.height;
            options.screenDpi = screen.dpi;
        }));
        app.Script().Frames(2);
        engine::Rect window = app.Find("GDPRWindow")->Transform().ScreenRect();
        EXPECT_GE(window.x, 0);
        EXPECT_GE(window.y, 0);
        EXPECT_LE(window.x + window.width, float(screen.width));
        EXPECT_LE(window.y + window.height, float(screen.height));
        // The rows are checked against the window and the window against the screen above, with
        // half a pixel of slack at the bottom for rounding.
        for (const char* key : {"gdpr", "gdprtip", "gdprlink", "gdpryes", "gdprno", "gdprtip2"}) {
            engine::Rect row = app.Find(key)->Transform().ScreenRect();
            EXPECT_GE(row.x, window.x) << key;
            EXPECT_LE(row.y + row.height, window.y + window.height + 0.5f) << key;
        }
        if (screen.phone) {
            // The minimum is 48 units of 1/160 inch, turned into pixels: 96 at 320 dpi, 144 at 480
            // and 168 at 560. The larger screens aren't held to it.
            for (const char* button : {"gdprlink", "gdpryes", "gdprno"})
                EXPECT_GE(app.Find(button)->Transform().ScreenRect().height, 48 * screen.dpi / 160) << button;
        }
    }
}

// The device languages of the shipped string tables.
const char* const tableLanguages[] = {
    "Arabic",   "Belarusian", "Bulgarian", "Czech",     "Dutch",    "English", "Finnish",   "French",
    "German",   "Greek",      "Hungarian", "Italian",   "Japanese", "Korean",  "Polish",    "Portuguese",
    "Romanian", "Russian",    "Slovak",    "Slovenian", "Spanish",  "Thai",    "Ukrainian",
};

// The app runs once and supplies the boxes and font sizes; the texts come from a separate engine
// for each language and are measured directly, without starting the app again for each of them.
TEST(Consent, EveryTextOfThePanelFitsItsBoxInEveryLanguage) {
    // On this screen a canvas unit is a pixel, so the boxes measure as the labels lay their text out.
    apptest::AppRun app(InRegion("DE"));
    app.Script().Frames(2);
    platform::sdl::SdlTextRasterizer text(
        platform::sdl::FontSet::InFolder(std::filesystem::path(AVATAR_ASSETS_DIR) / "fonts"));
    for (const char* language : tableLanguages) {
        // This engine serves only to load the string table of one language. It is created anew in
        // each pass, so no texts carry over.
        enginetest::TestEngine tables(AVATAR_ASSETS_DIR, language);
        localization::Local& local = localization::Local::getInstance(*tables);
        for (const char* key : {"gdpr", "gdprtip", "gdprlink", "gdpryes", "gdprno", "gdprtip2"}) {
            auto* label = app.Find(key)->GetComponentInChildren<engine::Label>();
            engine::Rect box = label->Transform().ScreenRect();
            // Best fit shrinks a label's text down to half its size.
            engine::TextRequest request{.text = local.getText(key),
                                        .pixelSize = std::floor(label->FontSize() / 2),
                                        .bold = label->Bold(),
                                        .wrapWidth = box.width};
            // Wrapping at the width of the box turns long texts into more lines, so the height is
            // what a long translation uses up first. The size is rounded down: a font size of 45
            // is measured at 22.
            engine::Vec2 size = text.Measure(request);
            EXPECT_LE(size.y, box.height) << language << " " << key;
            EXPECT_LE(size.x, box.width) << language << " " << key;
        }
    }
}

// Lower and mixed case are accepted and turned into capitals. Anything but exactly two letters,
// such as an empty value, three letters or a digit, is refused with an OptionError.
TEST(Consent, TheRegionOptionTakesTwoLettersInAnyCase) {
    EXPECT_EQ(launch::LaunchOptions::Parse({"--region", "de"}).region, "DE");
    EXPECT_EQ(launch::LaunchOptions::Parse({"--region", "Gi"}).region, "GI");
    for (const char* wrong : {"", "D", "DEU", "Germany", "1E", "D-"})
        EXPECT_THROW(launch::LaunchOptions::Parse({"--region", wrong}), launch::OptionError) << wrong;
}

} // namespace
