#pragma once

#include "platform/services/AdvertisingSdk.h"
#include "platform/services/AlertDialog.h"
#include "platform/services/GalleryPermission.h"
#include "platform/services/GalleryPicker.h"
#include "platform/services/GallerySaver.h"
#include "platform/services/ShareSheet.h"

#include <functional>
#include <memory>

namespace engine {
class GameObject;
}

namespace platform {

// Gives a service that may show inside the app: a platform without a system dialog for it (the desktop's
// share sheet and alert) builds the dialog's objects on `canvas`; one with a system dialog returns that.
// The scene calls it once, where the objects belong in the drawing order, and keeps the answer.
template <class Service> using SceneServiceFactory = std::function<Service&(engine::GameObject& canvas)>;

// The native services the app calls, one interface each: the photo gallery to pick a background from,
// the export's request for read-write access to the gallery and its save there, the share sheet, the
// alert and the advertising SDK. launch::CreatePlatformBackends creates this platform's implementations,
// the session owns them for the whole run, and the scene hands them to the components that call them. A
// service left empty makes its feature report that it is not available.
struct NativeServices {
    std::unique_ptr<GalleryPicker> galleryPicker;
    std::unique_ptr<GalleryPermission> galleryAccess;
    std::unique_ptr<GallerySaver> gallerySaver;
    SceneServiceFactory<ShareSheet> shareSheet;
    SceneServiceFactory<AlertDialog> alertDialog;
    // Only on Android and iOS: the desktop shows no SDK ads, only the app's own promotional banners.
    std::unique_ptr<AdvertisingSdk> advertising;
};

} // namespace platform
