/*
 * Runs one showing of the list at a time, each with its own pending answer and drop flag. Show
 * ends the previous showing through Finish, rebuilds the rows and starts LoadThumbnails, which
 * hands the decodes to the worker and puts each result on its row back in the coroutine. A row
 * press and Close both end in Finish, which raises the flag, hides the list and then gives the
 * answer. The flag is the only state shared with the worker.
 */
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

using engine::ImageCodec::Picture;

// The thumbnail of a picture file, decoded on the worker thread; nothing once the list that asked for it
// has closed. Throws, with the reason, when the file is too large to read or no picture this app decodes.
class ThumbnailDecoding {
public:
    ThumbnailDecoding(std::filesystem::path file, std::shared_ptr<const std::atomic<bool>> dropped)
        : file(std::move(file)), dropped(std::move(dropped)) {}

    // Runs on the worker. An exception thrown here comes out at the co_await in LoadThumbnails,
    // which logs it. The flag is read once, before any file access, so a decode already under way
    // runs to its end.
    std::optional<Picture> operator()() const {
        if (*dropped)
            return std::nullopt;
        std::error_code error;
        // The error_code overload reports a failure instead of throwing, so a missing file gets
        // the same kind of message as the other failures.
        std::uintmax_t size = std::filesystem::file_size(file, error);
        if (error)
            throw engine::ImageError("it cannot be read: " + error.message());
        // The size is checked before the read, so an oversized file is never loaded into memory.
        if (size > engine::ImageCodec::kMaxDecodedBytes)
            throw engine::ImageError("the file is larger than " +
                                     std::to_string(engine::ImageCodec::kMaxDecodedBytes / (1024 * 1024)) + " MB");
        std::optional<std::vector<uint8_t>> bytes = engine::ReadFileBytes(file);
        if (!bytes)
            throw engine::ImageError("it cannot be read");
        return engine::ImageCodec::DecodeThumbnail(*bytes, GalleryList::thumbnailSide);
    }

private:
    std::filesystem::path file;
    std::shared_ptr<const std::atomic<bool>> dropped;
};

// Called from the coroutine with a finished picture, not from the decoding job. The texture takes
// the file's name without its extension: "cat.png" gives "cat".
std::shared_ptr<engine::Sprite> SpriteOf(const Picture& picture, const std::filesystem::path& file) {
    auto texture = std::make_shared<engine::Texture>(picture.width, picture.height);
    texture->SetBytes(picture.rgba);
    texture->SetName(file.stem().string());
    return engine::Sprite::OfWholeTexture(std::move(texture));
}

} // namespace

void GalleryList::OnCreate() {
    if (closeButton)
        closeButton->onClick.AddListener([this] { Close(); });
}

void GalleryList::Show(const Listing& listing, Chosen chosen) {
    // The previous caller gets its empty answer before `pending` is replaced; in the other order
    // the new caller would be answered at once. Finish also hides the object, hence the
    // SetActive(true) further down.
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
        // The path is captured by value, because the listing is only borrowed for the length of
        // this call while the row stays on screen.
        item.onClick.AddListener([this, file] { Finish(file); });
    }
    if (emptyMessage) {
        emptyMessage->Object().SetActive(listing.files.empty());
        emptyMessage->SetText(listing.files.empty() ? listing.emptyMessage : std::string());
    }
    Object().SetActive(true);
    // Each showing gets a fresh flag. Jobs of an earlier showing keep their own, which stays true,
    // so reopening the list does not revive them.
    thumbnailsDropped = std::make_shared<std::atomic<bool>>(false);
    StartTask(LoadThumbnails(std::move(thumbnails), thumbnailsDropped));
}

// The parameters are taken by value because the coroutine goes on after Show has returned.
engine::Task GalleryList::LoadThumbnails(std::vector<Thumbnail> thumbnails,
                                         std::shared_ptr<const std::atomic<bool>> dropped) {
    // Every decode is queued at once, so that the worker goes from one to the next while frames pass.
    std::vector<engine::BackgroundJob<std::optional<Picture>>> decodes;
    decodes.reserve(thumbnails.size());
    for (const auto& [image, file] : thumbnails)
        decodes.push_back(GetEngine().Worker().Run(ThumbnailDecoding(file, dropped)));
    for (size_t i = 0; i < thumbnails.size(); ++i) {
        // Waiting a frame before each result spreads the texture creation out: 30 finished decodes
        // take at least 30 frames to appear.
        co_await engine::NextFrame{};
        auto& [image, file] = thumbnails[i];
        std::optional<Picture> picture;
        try {
            picture = co_await decodes[i];
        } catch (const std::exception& failure) {
            Log("The thumbnail of " + file.filename().string() + " cannot be shown: " + failure.what());
        }
        // The picture is empty after a failure or a drop, the image is null when the row's
        // "Thumbnail" has none, and a later Show may have destroyed the row during the wait.
        if (picture && image && !image->Object().IsDestroyed()) {
            image->SetSprite(SpriteOf(*picture, file));
            image->SetColor(engine::Color::White());
        }
    }
}

void GalleryList::Finish(std::optional<std::filesystem::path> file) {
    if (thumbnailsDropped)
        *thumbnailsDropped = true;
    Object().SetActive(false);
    // The answer may open another list: it must find this one finished.
    Chosen answer = std::move(pending);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly. A second
    // Finish then finds nothing to answer.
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
