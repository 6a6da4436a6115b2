#include "ui/GalleryList.h"

#include "engine/Engine.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/scene/CloneMap.h"

namespace ui {

void GalleryList::OnCreate() {
    if (closeButton)
        closeButton->onClick.AddListener([this] { Close(); });
}

void GalleryList::Show(const std::vector<std::filesystem::path>& pictures, Chosen chosen) {
    Finish(std::nullopt);
    pending = std::move(chosen);
    engine::GameObject& container = items->Object();
    for (size_t i = 0; i < container.ChildCount(); ++i)
        GetEngine().Destroy(container.Child(i));
    for (const std::filesystem::path& picture : pictures) {
        engine::Button& item = GetEngine().Instantiate(*itemPrefab, &container);
        item.Object().SetName("GalleryItem");
        item.Object().SetActive(true);
        if (auto* label = item.Object().GetComponentInChildren<engine::Label>(true))
            label->SetText(picture.filename().string());
        item.onClick.AddListener([this, picture] { Finish(picture); });
    }
    Object().SetActive(true);
}

void GalleryList::Finish(std::optional<std::filesystem::path> file) {
    Object().SetActive(false);
    // The answer may open another list: it must find this one finished.
    Chosen answer = std::move(pending);
    pending = nullptr;
    if (answer)
        answer(std::move(file));
}

void GalleryList::RemapReferences(const engine::CloneMap& map) {
    map.Remap(items);
    map.Remap(itemPrefab);
    map.Remap(closeButton);
}

} // namespace ui
