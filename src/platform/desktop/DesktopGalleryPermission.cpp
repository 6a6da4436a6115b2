/*
 * Answers within the call itself, with the preset status and no error.
 */
#include "platform/desktop/DesktopGalleryPermission.h"

namespace platform {

void DesktopGalleryPermission::RequestReadWriteAccess(bool /*prePermission*/, Answer answer) {
    answer(preset, std::string());
}

} // namespace platform
