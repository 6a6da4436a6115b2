/*
 * Checks what the desktop services take from their surroundings: language and region from the
 * locale variables, the data folder from XDG_DATA_HOME, HOME or the user's account, and the
 * clipboard from SDL's video system. Each table sets the surroundings for one case and asks a
 * service object that was built before, so answers must be worked out at each call and not kept
 * from construction. The store address test instead changes a setting of the object itself between
 * cases.
 */
#include "platform/sdl/SdlSystemServices.h"

#include "engine/EngineTestKit.h"
#include "platform/sdl/SdlDisplay.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace platform::sdl {
namespace {

using enginetest::ScopedVariable;

TEST(SdlSystemServices, NamesTheUsersLocaleLanguageInEnglishWithItsRegion) {
    struct Case {
        std::optional<std::string> lang;
        const char* language;
        const char* region;
    };
    // Language and region are found independently: the unknown "xx" falls back to English but
    // keeps its region YY, and "fr" has a language without a region. Encoding and variant, as in
    // "sr_RS@latin", belong to neither.
    const Case cases[] = {
        {"de_DE.UTF-8", "German", "DE"},
        {"uk_UA", "Ukrainian", "UA"},
        {"pt_BR", "Portuguese", "BR"},
        {"zh_CN.UTF-8", "Chinese", "CN"},
        {"sr_RS@latin", "Serbo-Croatian", "RS"},
        {"fr", "French", ""},
        {"xx_YY", "English", "YY"},
        {"C", "English", ""},
        {std::nullopt, "English", ""},
    };
    // SDL reads LANG, then LANGUAGE for further preferences.
    ScopedVariable noLanguageList("LANGUAGE", std::nullopt);
    SdlSystemServices services;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang.value_or("LANG unset"));
        // Set after the services object was made, so a language read once at construction would
        // fail from the second case on.
        ScopedVariable lang("LANG", c.lang);
        EXPECT_EQ(services.DeviceLanguage(), c.language);
        EXPECT_EQ(services.DeviceRegion(), c.region);
    }
}

TEST(SdlSystemServices, DataFolderIsUnderXdgDataHomeOrTheHomeFolder) {
    struct Case {
        const char* name;
        std::optional<std::string> dataHome;
        const char* folder;
    };
    // An empty or a relative XDG_DATA_HOME counts as unset. Taking "data" as it stands would place
    // the folder wherever the program happened to be started.
    const Case cases[] = {
        {"XDG_DATA_HOME set", "/srv/data", "/srv/data/avatar-maker"},
        {"XDG_DATA_HOME unset", std::nullopt, "/home/tester/.local/share/avatar-maker"},
        {"XDG_DATA_HOME empty", "", "/home/tester/.local/share/avatar-maker"},
        {"relative XDG_DATA_HOME is invalid and ignored", "data", "/home/tester/.local/share/avatar-maker"},
    };
    ScopedVariable home("HOME", "/home/tester");
    SdlSystemServices services;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(services.DefaultDataFolder(), std::filesystem::path(c.folder));
    }
}

TEST(SdlSystemServices, WithoutHomeVariableTheAccountsHomeFolderIsUsed) {
    ScopedVariable home("HOME", std::nullopt);
    ScopedVariable dataHome("XDG_DATA_HOME", std::nullopt);
    std::filesystem::path folder = SdlSystemServices().DefaultDataFolder();
    // The account's home differs from machine to machine, so only the shape of the path is
    // checked: absolute, and ending in the usual folders.
    EXPECT_TRUE(folder.is_absolute()) << folder;
    EXPECT_EQ(folder.filename(), "avatar-maker");
    EXPECT_EQ(folder.parent_path().filename(), "share");
}

TEST(SdlSystemServices, ClipboardNeedsTheVideoSystem) {
    SdlSystemServices services;
    // A precondition, not a result: if an earlier test had left SDL's video running, the refusal
    // below would prove nothing.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_FALSE(services.SetClipboardText("headless"));

    // Only now may video start, after the refusal was seen. The display has to stay alive while
    // the clipboard is used.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SdlDisplay display({300, 200, 160}, "test");
    EXPECT_TRUE(services.SetClipboardText("copied"));
    // SDL hands out a copy that the caller owns and has to release with SDL_free.
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "copied");
    SDL_free(text);
}

// What the browser is given; nothing is opened here.
TEST(SdlSystemServices, TheStoreAppsAddressOfAnAppOpensTheStoresWebPageForIt) {
    struct Case {
        const char* name;
        const char* page;
        const char* url;
        const char* opened;
    };
    const Case cases[] = {
        {"the store app's address", "https://store.invalid/apps?id=", "market://details?id=app.avatarmaker.studio",
         "https://store.invalid/apps?id=app.avatarmaker.studio"},
        {"with more in the query", "https://store.invalid/apps?id=", "market://details?id=app.one&hl=de",
         "https://store.invalid/apps?id=app.one&hl=de"},
        {"no web page set", "", "market://details?id=app.one", "market://details?id=app.one"},
        {"another store address", "https://store.invalid/apps?id=", "market://search?q=avatar",
         "market://search?q=avatar"},
        {"a web address", "https://store.invalid/apps?id=", "https://example.invalid/privacy",
         "https://example.invalid/privacy"},
        {"the prefix inside another address", "https://store.invalid/apps?id=",
         "https://example.invalid/?next=market://details?id=app.one",
         "https://example.invalid/?next=market://details?id=app.one"},
    };
    SdlSystemServices services;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, as the object keeps the page of the case before.
        services.SetStoreWebPage(c.page);
        EXPECT_EQ(services.BrowserAddress(c.url), c.opened);
    }
}

} // namespace
} // namespace platform::sdl
