#pragma once

namespace platform {

class AlertDialog;
class GalleryPermission;
class GallerySaver;
class ShareSheet;

// The native services the export talks to, as the scene hands them over; none of them is owned here.
// A missing service makes its step report that it is not available.
struct NativeServices {
    GalleryPermission* galleryAccess = nullptr;
    GallerySaver* gallery = nullptr;
    ShareSheet* shareSheet = nullptr;
    AlertDialog* alertDialog = nullptr;
};

} // namespace platform
