#pragma once

#include "platform/services/GalleryAccessStatus.h"

#include <functional>
#include <string>

namespace platform {

// The native service that asks the user for read-write access to the photo gallery before the export
// saves a picture there. Each platform has its own; the desktop answers from a setting.
class GalleryPermission {
public:
    // The status and, when the request itself failed, an error text (empty otherwise).
    using Answer = std::function<void(GalleryAccessStatus, const std::string& error)>;

    virtual ~GalleryPermission() = default;
    // Asks for read-write access; with `prePermission` the platform first explains why it asks. Calls
    // `answer` on the main thread once the user has decided (possibly before returning).
    virtual void RequestReadWriteAccess(bool prePermission, Answer answer) = 0;
};

} // namespace platform
