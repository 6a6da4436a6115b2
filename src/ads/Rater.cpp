/*
 * Turns the buttons' presses into a stored time for the next question and a page to open, and
 * picks the web page that matches the platform when the object is created.
 */
#include "ads/Rater.h"

#include "engine/Engine.h"

#include <exception>

namespace ads {

void Rater::OnCreate() { GetEngine().App().SetStoreWebPage(StorePage()); }

const std::string& Rater::StorePage() const {
    switch (GetEngine().App().Platform()) {
    case engine::PlatformKind::Android:
        return ANDROIDstorePage;
    case engine::PlatformKind::Ios:
        return IOSstorePage;
    case engine::PlatformKind::Desktop:
        break;
    }
    // Reached by the desktop's break; without a default label, compilers can warn when a new
    // platform has no case.
    return DESKTOPstorePage;
}

void Rater::StoreShowTime(int delay) {
    engine::Settings& settings = GetEngine().GetSettings();
    // With currentUnixTime at 1700000000, a cancel stores 1700604800.
    settings.SetInt("showTime", currentUnixTime + delay);
    try {
        settings.Save();
    } catch (const std::exception& failure) {
        // The time stays set: the engine tries again at the end of the frame, and the panel still closes.
        Log(failure.what());
    }
}

void Rater::ClickOK() {
    // Stored before the store opens, because the user may not come back to the app afterwards.
    StoreShowTime(okDelay);
    if (panel)
        panel->SetActive(false);
    auto& app = GetEngine().App();
    app.OpenUrl(storeAddress + app.PackageIdentifier());
}

void Rater::ClickCancel() {
    StoreShowTime(cancelDelay);
    if (panel)
        panel->SetActive(false);
}

void Rater::OpenDeveloperPage() { GetEngine().App().OpenUrl(developerPage); }

} // namespace ads
