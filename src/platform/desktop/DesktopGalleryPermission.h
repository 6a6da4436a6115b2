#pragma once

#include "platform/services/GalleryPermission.h"

namespace platform {

// The desktop's gallery is a folder the user owns, so there is nobody to ask: the request answers at
// once with a preset status, authorised unless the launch options or automation set another
// (--gallery-access, "gallery-access denied").
class DesktopGalleryPermission final : public GalleryPermission {
public:
    void RequestReadWriteAccess(bool prePermission, Answer answer) override;

    void SetAnswer(GalleryAccessStatus status) { preset = status; }
    GalleryAccessStatus Preset() const { return preset; }

private:
    GalleryAccessStatus preset = GalleryAccessStatus::Authorised;
};

} // namespace platform
