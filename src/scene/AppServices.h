#pragma once

namespace platform {
class DesktopGalleryPicker;
class GalleryPermission;
class GallerySaver;
} // namespace platform

namespace scene {

// The native services the session made for this platform, handed to the scene, which wires them to
// its components. None of them is owned here; a missing one leaves its feature reporting that it is
// not available.
struct AppServices {
    platform::DesktopGalleryPicker* gallery = nullptr;
    // The gallery the export saves pictures into, and its request for read-write access.
    platform::GallerySaver* exportGallery = nullptr;
    platform::GalleryPermission* exportGalleryAccess = nullptr;
};

} // namespace scene
