/*
 * Adds avatar file export and import to the editor: one object carries the AvatarFileTransfer, and
 * two menu rows call it. The component gets its services before the rows are added, so a press
 * finds it fully wired.
 */
#include "scene/AvatarFileBuilder.h"

#include "engine/Engine.h"
#include "platform/services/NativeServices.h"
#include "saveload/AvatarFileTransfer.h"
#include "scene/InterfaceArt.h"
#include "scene/MenuPanelBuilder.h"

namespace scene {

saveload::AvatarFileTransfer& AvatarFileBuilder::Build(engine::GameObject& canvas, InterfaceArt& art,
                                                       model::Layers& layers, const platform::NativeServices& services,
                                                       platform::AlertDialog* alertDialog, MenuPanelBuilder& menu) {
    engine::GameObject& object = canvas.GetEngine().CreateObject("AvatarFileTransfer", &canvas);
    auto& transfer = object.AddComponent<saveload::AvatarFileTransfer>();
    transfer.layers = &layers;
    // The transfer gets plain pointers and owns none of these services; they have to outlive it.
    transfer.galleryAccess = services.galleryAccess.get();
    transfer.gallery = services.gallerySaver.get();
    transfer.galleryPicker = services.galleryPicker.get();
    transfer.alertDialog = alertDialog;
    // The menu closes first, so that the alert or the list of files shows over the bare editor.
    engine::GameObject* menuPanel = menu.menuPanel;
    // The handler runs after Build has returned, so it copies the local menuPanel pointer and
    // refers to the component itself, which lives on in the scene.
    menu.AddButton("ExportAvatarFile", "exportavatarfile", "Export avatar file", art.Get("icon_file_export"),
                   [&transfer, menuPanel] {
                       menuPanel->SetActive(false);
                       transfer.ExportAvatarFile();
                   });
    menu.AddButton("ImportAvatarFile", "importavatarfile", "Import avatar file", art.Get("icon_file_import"),
                   [&transfer, menuPanel] {
                       menuPanel->SetActive(false);
                       transfer.ImportAvatarFile();
                   });
    return transfer;
}

} // namespace scene
