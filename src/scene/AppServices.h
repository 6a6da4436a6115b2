#pragma once

namespace platform {
class DesktopGalleryPicker;
}

namespace scene {

// The native services the session made for this platform, handed to the scene, which wires them to
// its components. None of them is owned here; a missing one leaves its feature reporting that it is
// not available.
struct AppServices {
    platform::DesktopGalleryPicker* gallery = nullptr;
};

} // namespace scene
