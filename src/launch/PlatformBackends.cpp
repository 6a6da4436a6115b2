#include "launch/PlatformBackends.h"

#include "engine/Engine.h"
#include "platform/headless/HeadlessDisplay.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixLocalClock.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlSystemServices.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/services/DesktopAlertDialog.h"
#include "platform/services/DesktopGalleryPermission.h"
#include "platform/services/DesktopGalleryPicker.h"
#include "platform/services/DesktopGallerySaver.h"
#include "platform/services/DesktopShareSheet.h"

namespace launch {

namespace {

// The subset fonts the build writes into the assets; a tree built without the generated assets falls
// back to the same families installed on the system.
platform::sdl::FontSet FontsFor(const LaunchOptions& options) {
    std::filesystem::path folder = options.assetsFolder / "fonts";
    if (std::filesystem::exists(folder / "NotoSans-Regular.ttf"))
        return platform::sdl::FontSet::InFolder(folder);
    return platform::sdl::FontSet::SystemNoto();
}

// The desktop gallery: the folder that --gallery-dir names, else the user's pictures, and the access
// that --gallery-access presets; the automation changes both later through the session.
void CreateDesktopGallery(const LaunchOptions& options, PlatformBackends& backends) {
    auto picker = std::make_unique<platform::DesktopGalleryPicker>(
        options.galleryFolder.empty() ? platform::DesktopGalleryPicker::DefaultPicturesFolder() : options.galleryFolder,
        options.headless ? platform::DesktopDialogs::Never : platform::DesktopDialogs::Allowed);
    picker->SetAccessAnswer(options.galleryAccess);
    auto access = std::make_unique<platform::DesktopGalleryPermission>();
    access->SetAnswer(options.galleryAccess);
    backends.desktopGallery = picker.get();
    backends.desktopGalleryAccess = access.get();
    backends.services.galleryPicker = std::move(picker);
    backends.services.galleryAccess = std::move(access);
}

} // namespace

PlatformBackends::PlatformBackends() = default;
PlatformBackends::PlatformBackends(PlatformBackends&&) noexcept = default;
PlatformBackends& PlatformBackends::operator=(PlatformBackends&&) noexcept = default;
PlatformBackends::~PlatformBackends() = default;

engine::EngineBackends PlatformBackends::ForEngine() const { return {*display, *text, *system, *files, *localClock}; }

PlatformBackends CreatePlatformBackends(const LaunchOptions& options) {
    PlatformBackends backends;
    backends.system = std::make_unique<platform::sdl::SdlSystemServices>();
    backends.files = std::make_unique<platform::posix::PosixFileSystem>();
    backends.localClock = std::make_unique<platform::posix::PosixLocalClock>();
    engine::ScreenMetrics metrics{options.screenWidth, options.screenHeight, options.screenDpi};
    if (options.headless)
        backends.display = std::make_unique<platform::headless::HeadlessDisplay>(metrics, options.headlessTiming);
    else
        backends.display = std::make_unique<platform::sdl::SdlDisplay>(metrics, "Avatar Maker");
    backends.text = std::make_unique<platform::sdl::SdlTextRasterizer>(FontsFor(options));

    CreateDesktopGallery(options, backends);
    backends.services.gallerySaver = std::make_unique<platform::DesktopGallerySaver>(
        options.galleryFolder.empty() ? platform::DesktopGallerySaver::DefaultFolder() : options.galleryFolder,
        *backends.files);
    // The desktop has no system share sheet or alert: it shows its own, inside the app.
    backends.services.shareSheet = [](engine::GameObject& canvas) -> platform::ShareSheet& {
        return platform::DesktopShareSheet::Create(canvas.GetEngine(), canvas);
    };
    backends.services.alertDialog = [](engine::GameObject& canvas) -> platform::AlertDialog& {
        return platform::DesktopAlertDialog::Create(canvas.GetEngine(), canvas);
    };
    return backends;
}

} // namespace launch
