#pragma once

#include "launch/LaunchOptions.h"
#include "platform/services/DesktopGalleryPicker.h"

#include <memory>

namespace engine {
class Display;
class FileSystem;
class LocalClock;
class SystemServices;
class TextRasterizer;
struct EngineBackends;
} // namespace engine

namespace platform {
class DesktopGalleryPermission;
class DesktopGallerySaver;
} // namespace platform

namespace launch {

// The implementations of the platform interfaces for this desktop build: an SDL window or the headless
// display, the SDL text rasterizer with the fonts of the assets, the SDL system services, the desktop
// gallery to pick from (whose dialogs a headless run never opens), and the gallery the export saves into
// (the --gallery-dir folder, else the XDG Pictures folder's "avatar-maker") with its access request.
// The only place outside platform/ that picks them.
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
    std::unique_ptr<platform::DesktopGalleryPicker> gallery;
    std::unique_ptr<platform::DesktopGallerySaver> exportGallery;
    std::unique_ptr<platform::DesktopGalleryPermission> exportGalleryAccess;
};

PlatformBackends CreatePlatformBackends(const LaunchOptions& options);

} // namespace launch
