#pragma once

#include "launch/LaunchOptions.h"
#include "platform/services/NativeServices.h"

#include <memory>

namespace engine {
class Display;
class FileSystem;
class HttpClient;
class LocalClock;
class Network;
class SystemServices;
class TextRasterizer;
struct EngineBackends;
} // namespace engine

namespace platform {
class DesktopGalleryPermission;
class DesktopGalleryPicker;
class SimulatedAdvertisingSdk;
} // namespace platform

namespace launch {

// The implementations of the platform's interfaces for this desktop build, which CreatePlatformBackends
// picks, the only place that does. What the engine runs on: an SDL window or the headless display, the
// SDL text rasterizer with the fonts of the assets, the SDL system services, the POSIX files, the POSIX
// clock (headless, a clock that runs with the simulated frames), the desktop's network (its interfaces or the
// state --network simulates, and its ping), and the libcurl HTTP client (downloads are real, headless too).
// The native services that the scene hands to its components: the desktop gallery to pick from (whose
// dialogs a headless run never opens), the gallery the export saves into (the --gallery-dir folder, else the
// XDG Pictures folder's "avatar-maker") with its access request, the in-app share sheet and alert, and, for
// --platform android or ios, the simulated advertising SDK. The session owns them until the engine and its
// scene are gone.
struct PlatformBackends {
    PlatformBackends();
    PlatformBackends(PlatformBackends&&) noexcept;
    PlatformBackends& operator=(PlatformBackends&&) noexcept;
    ~PlatformBackends();

    // What the engine runs on; the engine must be gone before these backends.
    engine::EngineBackends ForEngine() const;

    std::unique_ptr<engine::SystemServices> system;
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::TextRasterizer> text;
    std::unique_ptr<engine::FileSystem> files;
    std::unique_ptr<engine::LocalClock> localClock;
    std::unique_ptr<engine::Network> network;
    std::unique_ptr<engine::HttpClient> web;
    platform::NativeServices services;
    // The desktop gallery behind services.galleryPicker and services.galleryAccess, which the automation
    // answers for the user (gallery-pick, gallery-access ...).
    platform::DesktopGalleryPicker* desktopGallery = nullptr;
    platform::DesktopGalleryPermission* desktopGalleryAccess = nullptr;
    // The simulated SDK behind services.advertising, which the session attaches to its engine and the
    // automation answers for the ad network (ads fill, ads close ...); null on the desktop.
    platform::SimulatedAdvertisingSdk* simulatedAds = nullptr;
};

PlatformBackends CreatePlatformBackends(const LaunchOptions& options);
// What the command-line renderer's engine runs on: a headless display of a few pixels that nothing is
// drawn on, files that go nowhere (DiscardingFileSystem: the hub's settings and autosave stay in memory),
// no network, and no native services.
PlatformBackends CreateRenderBackends();

} // namespace launch
