#pragma once

namespace engine {
class GameObject;
}

namespace model {
class Layers;
}

namespace platform {
class AlertDialog;
struct NativeServices;
} // namespace platform

namespace saveload {
class AvatarFileTransfer;
}

namespace scene {

class InterfaceArt;
class MenuPanelBuilder;

// The avatar files in the editor: the menu's rows `ExportAvatarFile` and `ImportAvatarFile` (labelled by
// the keys "exportavatarfile" and "importavatarfile") and the AvatarFileTransfer they call, on an object
// of its own, with the gallery's services and the alert that the export shows. EditorScene builds it
// after the export, whose alert it shares and whose rows it follows.
class AvatarFileBuilder {
public:
    static saveload::AvatarFileTransfer& Build(engine::GameObject& canvas, InterfaceArt& art, model::Layers& layers,
                                               const platform::NativeServices& services,
                                               platform::AlertDialog* alertDialog, MenuPanelBuilder& menu);
};

} // namespace scene
