#include "ui/GalleryList.h"

#include "engine/Engine.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Label.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/Sprite.h"
#include "engine/io/FileIO.h"
#include "engine/scene/CloneMap.h"

#include <system_error>

namespace ui {

namespace {

// The thumbnail of a picture file, or null when it is too large to read or no picture this app decodes:
// its tile then stays blank.
std::shared_ptr<engine::Sprite> ThumbnailOf(const std::filesystem::path& file) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > engine::ImageCodec::kMaxDecodedBytes)
        return nullptr;
    std::optional<std::vector<uint8_t>> bytes = engine::ReadFileBytes(file);
    if (!bytes)
        return nullptr;
    try {
        engine::ImageCodec::Picture picture = engine::ImageCodec::DecodeThumbnail(*bytes, GalleryList::thumbnailSide);
        auto texture = std::make_shared<engine::Texture>(picture.width, picture.height);
        texture->SetBytes(picture.rgba);
        texture->SetName(file.stem().string());
        return engine::Sprite::OfWholeTexture(std::move(texture));
    } catch (const engine::ImageError&) {
        return nullptr;
    }
}

} // namespace

void GalleryList::OnCreate() {
    if (closeButton)
        closeButton->onClick.AddListener([this] { Close(); });
}

void GalleryList::Show(const Listing& listing, Chosen chosen) {
    Finish(std::nullopt);
    pending = std::move(chosen);
    if (title)
        title->SetText(listing.title);
    engine::GameObject& container = items->Object();
    for (size_t i = 0; i < container.ChildCount(); ++i)
        GetEngine().Destroy(container.Child(i));
    std::vector<Thumbnail> thumbnails;
    for (const std::filesystem::path& file : listing.files) {
        engine::Button& item = GetEngine().Instantiate(*itemPrefab, &container);
        item.Object().SetName("GalleryItem");
        item.Object().SetActive(true);
        if (auto* label = item.Object().GetComponentInChildren<engine::Label>(true))
            label->SetText(file.filename().string());
        if (engine::GameObject* thumbnail = item.Object().FindChild("Thumbnail")) {
            auto* image = thumbnail->GetComponent<engine::Image>();
            if (!listing.fileIcon)
                thumbnails.emplace_back(image, file);
            else if (image)
                image->SetSprite(listing.fileIcon);
        }
        item.onClick.AddListener([this, file] { Finish(file); });
    }
    if (emptyMessage) {
        emptyMessage->Object().SetActive(listing.files.empty());
        emptyMessage->SetText(listing.files.empty() ? listing.emptyMessage : std::string());
    }
    Object().SetActive(true);
    StartTask(LoadThumbnails(std::move(thumbnails)));
}

engine::Task GalleryList::LoadThumbnails(std::vector<Thumbnail> thumbnails) {
    for (auto& [image, file] : thumbnails) {
        co_await engine::NextFrame{};
        if (image && !image->Object().IsDestroyed())
            if (std::shared_ptr<engine::Sprite> sprite = ThumbnailOf(file)) {
                image->SetSprite(std::move(sprite));
                image->SetColor(engine::Color::White());
            }
    }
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
    map.Remap(title);
    map.Remap(items);
    map.Remap(itemPrefab);
    map.Remap(closeButton);
    map.Remap(emptyMessage);
}

} // namespace ui
