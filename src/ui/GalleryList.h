#pragma once

#include "engine/scene/Component.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Button;
class RectTransform;
} // namespace engine

namespace ui {

// The app's own list of the pictures in the Pictures folder, for a desktop without a file chooser: one
// button per file, named "GalleryItem" and labelled with the file name, and a close button. A press
// hides the list and answers the pick once. The desktop gallery calls Show; the scene builds the panel
// (this component's object) with its item template and close button.
class GalleryList : public engine::ComponentOf<GalleryList> {
public:
    using Chosen = std::function<void(std::optional<std::filesystem::path>)>;

    engine::RectTransform* items = nullptr;
    engine::Button* itemPrefab = nullptr;
    engine::Button* closeButton = nullptr;

    // Shows the pictures; a previous list still open is answered as closed first.
    void Show(const std::vector<std::filesystem::path>& pictures, Chosen chosen);
    void Close() { Finish(std::nullopt); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnCreate() override;

private:
    void Finish(std::optional<std::filesystem::path> file);

    Chosen pending;
};

} // namespace ui
