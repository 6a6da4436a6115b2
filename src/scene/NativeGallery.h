#pragma once

#include "engine/scene/Component.h"

namespace platform {
class GalleryPicker;
}

namespace scene {

// Delivers the native gallery's answers (access, picked pictures) on the main thread: it polls the
// platform's gallery once a frame. GalleryPanelBuilder puts it on the editor's canvas object, which
// stays active while the editor runs.
class NativeGallery : public engine::ComponentOf<NativeGallery> {
public:
    platform::GalleryPicker* picker = nullptr;

protected:
    void OnFrame() override;
};

} // namespace scene
