/*
 * Sets its own object's visibility once, on the first frame, by the device language, and hides it
 * again after a press.
 */
#include "ads/VKButton.h"

#include "engine/Engine.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ads {

namespace {

constexpr std::array<std::string_view, 3> socialLanguages{"Russian", "Belarusian", "Ukrainian"};

} // namespace

void VKButton::OnFirstFrame() {
    const std::string& language = GetEngine().App().DeviceLanguage();
    // The match is exact, including case; any other language name hides the button.
    Object().SetActive(std::find(socialLanguages.begin(), socialLanguages.end(), language) != socialLanguages.end());
}

void VKButton::Click() {
    GetEngine().App().OpenUrl(socialPage);
    Object().SetActive(false);
}

} // namespace ads
