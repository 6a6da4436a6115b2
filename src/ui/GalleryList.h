#pragma once

#include "engine/image/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
} // namespace engine

namespace ui {

// The app's own list of the files to pick from the gallery (the pictures in the Pictures folder, the
// avatar files in the gallery), for a desktop without a file chooser: one button per file, named
// "GalleryItem", with the picture's thumbnail or the pictogram of its kind (its child "Thumbnail") and
// its file name, and a close button; a folder without files shows a message that names it instead. A
// press hides the list and answers the pick once. The thumbnails decode on the engine's worker thread,
// in the list's order, so that a long list of large photos never holds up a frame: each row shows a pale
// tile until its thumbnail arrives (one a frame at most), and keeps it when the file is no picture it
// can read, which the log says. Closing the list drops the decodes not yet done. The desktop gallery
// calls Show through the scene; the scene builds the panel (this component's object) with its title,
// item template, message and close button.
class GalleryList : public engine::ComponentOf<GalleryList> {
public:
    using Chosen = std::function<void(std::optional<std::filesystem::path>)>;

    // What one list shows: its title, the files, the message shown instead when there are none, and the
    // pictogram of every file's tile (none: each tile shows a thumbnail of its picture).
    struct Listing {
        std::string title;
        std::vector<std::filesystem::path> files;
        std::string emptyMessage;
        std::shared_ptr<engine::Sprite> fileIcon;
    };

    // The longer side of a decoded thumbnail, in pixels: sharp in a list row on every screen.
    static constexpr int thumbnailSide = 256;

    engine::Label* title = nullptr;
    engine::RectTransform* items = nullptr;
    engine::Button* itemPrefab = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Label* emptyMessage = nullptr;

    // Shows `listing`; a previous list still open is answered as closed first.
    void Show(const Listing& listing, Chosen chosen);
    void Close() { Finish(std::nullopt); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnCreate() override;

private:
    using Thumbnail = std::pair<engine::Image*, std::filesystem::path>;

    void Finish(std::optional<std::filesystem::path> file);
    engine::Task LoadThumbnails(std::vector<Thumbnail> thumbnails, std::shared_ptr<const std::atomic<bool>> dropped);

    Chosen pending;
    // Set when the list closes: the worker then skips the thumbnails this showing asked for.
    std::shared_ptr<std::atomic<bool>> thumbnailsDropped;
};

} // namespace ui
