#include "launch/PlatformBackends.h"

#include "engine/Engine.h"
#include "localization/DesktopStrings.h"
#include "platform/desktop/DesktopAlertDialog.h"
#include "platform/desktop/DesktopGalleryPermission.h"
#include "platform/desktop/DesktopGalleryPicker.h"
#include "platform/desktop/DesktopGallerySaver.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/headless/DiscardingFileSystem.h"
#include "platform/headless/HeadlessDisplay.h"
#include "platform/headless/HeadlessLocalClock.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/DesktopNetwork.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixLocalClock.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlSystemServices.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/simulated/SimulatedAdvertisingSdk.h"

namespace launch {

namespace {

// Where pings go over TCP when the kernel gives no ICMP datagram sockets: the ping's target is a name
// server, which takes TCP on the DNS port, and any other host answers there too (with a refusal).
constexpr uint16_t pingFallbackPort = 53;

// The subset fonts the build writes into the assets; a tree built without the generated assets falls
// back to the same families installed on the system.
platform::sdl::FontSet FontsFor(const LaunchOptions& options) {
    std::filesystem::path folder = options.assetsFolder / "fonts";
    if (std::filesystem::exists(folder / "NotoSans-Regular.ttf"))
        return platform::sdl::FontSet::InFolder(folder);
    return platform::sdl::FontSet::SystemNoto();
}

// Where the gallery saver writes: the folder that --gallery-dir names, else the app's pictures folder.
std::filesystem::path GallerySaverFolder(const LaunchOptions& options) {
    return options.galleryFolder.empty() ? platform::DesktopGallerySaver::DefaultFolder() : options.galleryFolder;
}

// The desktop gallery: the folder that --gallery-dir names, else the user's pictures, with avatar files
// picked from where the gallery saver puts them, and the access that --gallery-access presets; the
// automation changes both later through the session.
void CreateDesktopGallery(const LaunchOptions& options, PlatformBackends& backends) {
    auto picker = std::make_unique<platform::DesktopGalleryPicker>(
        options.galleryFolder.empty() ? platform::DesktopGalleryPicker::DefaultPicturesFolder() : options.galleryFolder,
        options.headless ? platform::DesktopDialogs::Never : platform::DesktopDialogs::Allowed, GallerySaverFolder(options));
    picker->SetAccessAnswer(options.galleryAccess);
    auto access = std::make_unique<platform::DesktopGalleryPermission>();
    access->SetAnswer(options.galleryAccess);
    backends.desktopGallery = picker.get();
    backends.desktopGalleryAccess = access.get();
    backends.services.galleryPicker = std::move(picker);
    backends.services.galleryAccess = std::move(access);
}

// Android and iOS run on the desktop with the simulated SDK; the desktop itself has none.
void CreateAdvertisingSdk(const LaunchOptions& options, PlatformBackends& backends) {
    if (options.platform == engine::PlatformKind::Desktop)
        return;
    auto sdk = std::make_unique<platform::SimulatedAdvertisingSdk>();
    backends.simulatedAds = sdk.get();
    backends.services.advertising = std::move(sdk);
}

// The share sheet's words from the desktop's own string table of the device language.
platform::DesktopShareSheet::Words ShareSheetWords(engine::Engine& engine) {
    using Key = localization::DesktopStrings::Key;
    localization::DesktopStrings strings(engine);
    return {strings.getText(Key::share), strings.getText(Key::copytext), strings.getText(Key::openfolder),
            strings.getText(Key::close), strings.RightToLeft()};
}

} // namespace

PlatformBackends::PlatformBackends() = default;
PlatformBackends::PlatformBackends(PlatformBackends&&) noexcept = default;
PlatformBackends& PlatformBackends::operator=(PlatformBackends&&) noexcept = default;
PlatformBackends::~PlatformBackends() = default;

engine::EngineBackends PlatformBackends::ForEngine() const {
    return {*display, *text, *system, *files, *localClock, *network, *web};
}

PlatformBackends CreatePlatformBackends(const LaunchOptions& options) {
    PlatformBackends backends;
    backends.system = std::make_unique<platform::sdl::SdlSystemServices>();
    backends.files = std::make_unique<platform::posix::PosixFileSystem>();
    backends.network = std::make_unique<platform::net::DesktopNetwork>(options.network, pingFallbackPort);
    backends.web = std::make_unique<platform::net::CurlHttpClient>();
    engine::ScreenMetrics metrics{options.screenWidth, options.screenHeight, options.screenDpi};
    if (options.headless) {
        auto display = std::make_unique<platform::headless::HeadlessDisplay>(metrics, options.headlessTiming);
        // The clock runs with the simulated frames, so that waits on the device's clock are scripted too.
        backends.localClock = std::make_unique<platform::headless::HeadlessLocalClock>(*display);
        backends.display = std::move(display);
    } else {
        backends.display = std::make_unique<platform::sdl::SdlDisplay>(metrics, "Avatar Maker");
        backends.localClock = std::make_unique<platform::posix::PosixLocalClock>();
    }
    backends.text = std::make_unique<platform::sdl::SdlTextRasterizer>(FontsFor(options));

    CreateDesktopGallery(options, backends);
    backends.services.gallerySaver = std::make_unique<platform::DesktopGallerySaver>(GallerySaverFolder(options),
                                                                                      *backends.files);
    // The desktop has no system share sheet or alert: it shows its own, inside the app.
    backends.services.shareSheet = [](engine::GameObject& canvas) -> platform::ShareSheet& {
        return platform::DesktopShareSheet::Create(canvas.GetEngine(), canvas, ShareSheetWords(canvas.GetEngine()));
    };
    backends.services.alertDialog = [](engine::GameObject& canvas) -> platform::AlertDialog& {
        return platform::DesktopAlertDialog::Create(canvas.GetEngine(), canvas);
    };
    CreateAdvertisingSdk(options, backends);
    return backends;
}

PlatformBackends CreateRenderBackends() {
    PlatformBackends backends;
    backends.system = std::make_unique<platform::sdl::SdlSystemServices>();
    backends.files = std::make_unique<platform::headless::DiscardingFileSystem>();
    backends.network =
        std::make_unique<platform::net::DesktopNetwork>(engine::NetworkReachability::NotReachable, pingFallbackPort);
    backends.web = std::make_unique<platform::net::CurlHttpClient>();
    auto display = std::make_unique<platform::headless::HeadlessDisplay>(engine::ScreenMetrics{16, 16, 160});
    backends.localClock = std::make_unique<platform::headless::HeadlessLocalClock>(*display);
    backends.display = std::move(display);
    backends.text = std::make_unique<platform::sdl::SdlTextRasterizer>(platform::sdl::FontSet::SystemNoto());
    return backends;
}

} // namespace launch
