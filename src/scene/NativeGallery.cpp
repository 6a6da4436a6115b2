/*
 * Polls the gallery picker once a frame, when one is set.
 */
#include "scene/NativeGallery.h"

#include "platform/services/GalleryPicker.h"

namespace scene {

void NativeGallery::OnFrame() {
    if (picker)
        picker->Poll();
}

} // namespace scene
