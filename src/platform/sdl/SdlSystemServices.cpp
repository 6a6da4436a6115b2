/*
 * Answers the engine's requests about the desktop by asking SDL and the process environment anew
 * on each call. The one piece of state is the store's web page, which BrowserAddress reads when
 * OpenUrl passes an address through it. The two locale queries share a helper that copies the
 * first entry out of SDL's list, and the data folder is built from environment variables, then
 * from the user database.
 */
#include "platform/sdl/SdlSystemServices.h"

#include "platform/locale/LocaleNames.h"

#include <SDL.h>

#include <cstdlib>
#include <pwd.h>
#include <string_view>
#include <unistd.h>

namespace platform::sdl {

namespace {

constexpr const char* kAppFolderName = "avatar-maker";
constexpr std::string_view storeAppAddress = "market://details?id=";

struct PreferredLocale {
    std::string language;
    std::string country;
};

PreferredLocale FirstPreferredLocale() {
    PreferredLocale first;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales)
        return first;
    // A null language marks the end of SDL's list, so an empty list leaves both strings empty. The
    // country may be null by itself, and a std::string must not be built from null.
    if (locales[0].language) {
        first.language = locales[0].language;
        first.country = locales[0].country ? locales[0].country : "";
    }
    // Both strings are copied before this call because they belong to the list it releases.
    SDL_free(locales);
    return first;
}

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    // An unset or empty HOME falls through to the user's entry in the password database.
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir)
        return user->pw_dir;
    return {};
}

} // namespace

bool SdlSystemServices::OpenUrl(const std::string& url) {
    std::string address = BrowserAddress(url);
    return !address.empty() && SDL_OpenURL(address.c_str()) == 0;
}

std::string SdlSystemServices::BrowserAddress(const std::string& url) const {
    if (storeWebPage.empty() || !url.starts_with(storeAppAddress))
        return url;
    return storeWebPage + url.substr(storeAppAddress.size());
}

std::string SdlSystemServices::DeviceLanguage() { return EnglishLanguageName(FirstPreferredLocale().language); }

std::string SdlSystemServices::DeviceRegion() { return RegionCode(FirstPreferredLocale().country); }

std::filesystem::path SdlSystemServices::DefaultDataFolder() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return std::filesystem::path(dataHome) / kAppFolderName;
    return HomeFolder() / ".local" / "share" / kAppFolderName;
}

bool SdlSystemServices::SetClipboardText(const std::string& text) {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
}

} // namespace platform::sdl
