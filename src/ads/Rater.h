#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace ads {

// Behind the rate-the-app panel: its OK opens the app's page in the store app and asks again in 30 days,
// its cancel closes it and asks again in 7, by the stored "showTime" that the scene reads before it
// shows the panel; and the menu's way to the maker's other apps opens the developer page. The scene
// builds the panel, decides when it shows and sets `currentUnixTime` as it does; buttons call the rest.
class Rater : public engine::ComponentOf<Rater> {
public:
    static constexpr int okDelay = 2592000;    // 30 days, in seconds
    static constexpr int cancelDelay = 604800; // 7 days
    // The store app's address of an app, followed by its package identifier.
    static constexpr const char* storeAddress = "market://details?id=";

    engine::GameObject* panel = nullptr;
    // Seconds since 1970-01-01 UTC from which "showTime" counts.
    int currentUnixTime = 0;
    // The maker's page in the store, listing its other apps.
    std::string developerPage = "https://example.invalid/store/apps/developer?id=avatarmaker";
    // The store's web page of an app, followed by its package identifier, per platform: what a device
    // without the store app (the desktop) opens for the store app's address.
    std::string ANDROIDstorePage = "https://example.invalid/store/apps/details?id=";
    std::string IOSstorePage = "https://example.invalid/app/details?id=";
    std::string DESKTOPstorePage = "https://example.invalid/apps/details?id=";

    // Stores "showTime" = currentUnixTime + 30 days, hides the panel and opens the app in the store.
    void ClickOK();
    // Stores "showTime" = currentUnixTime + 7 days and hides the panel.
    void ClickCancel();
    void OpenDeveloperPage();

protected:
    // Tells the system which web page stands for the store app's addresses on this platform.
    void OnCreate() override;

private:
    void StoreShowTime(int delay);
    const std::string& StorePage() const;
};

} // namespace ads
