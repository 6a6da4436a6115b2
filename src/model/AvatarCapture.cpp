#include "model/AvatarCapture.h"

#include "engine/image/Sprite.h"
#include "model/Layers.h"
#include "storage/AvatarFile.h"
#include "ui/TabViewController.h"

#include <algorithm>
#include <exception>
#include <map>
#include <utility>

namespace model {

namespace {

const std::string backgroundTitle = "background";

std::shared_ptr<engine::Texture> GalleryPicture(const Layer* background) {
    if (!background || background->currentParts.empty() || background->currentParts.front() != Layer::customImageMarker)
        return nullptr;
    std::shared_ptr<engine::Sprite> sprite = background->GetCustomImage();
    return sprite ? sprite->GetTexture() : nullptr;
}

// The colours by tag that the leaf layers `taken` takes hold (of several layers with a tag, the later in
// depth order wins), in the order a saved file gives them, so that a capture put back colours as a
// reloaded save does.
std::vector<storage::AvatarState::TagColor> ColorsOf(const std::vector<Layer*>& leaves,
                                                     bool (*taken)(const Layer& layer)) {
    std::map<std::string, engine::Color> byTag;
    for (const Layer* layer : leaves)
        if (taken(*layer))
            for (const auto& [tag, color] : layer->Colors)
                byTag.insert_or_assign(tag, color);
    std::vector<storage::AvatarState::TagColor> colors;
    for (const auto& [tag, color] : byTag)
        colors.push_back({tag, color});
    std::stable_sort(colors.begin(), colors.end(),
                     [](const auto& a, const auto& b) { return storage::AvatarFile::TagLess(a.tag, b.tag); });
    return colors;
}

} // namespace

storage::AvatarState AvatarCapture::Capture(const Layers& layers) {
    storage::AvatarState avatar;
    for (const auto& [title, layer] : layers.layersDictionary)
        if (layer->isVisible())
            avatar.layers.push_back({title, layer->GetCurrentParts()});
    avatar.colors = ColorsOf(layers.loadedParts, [](const Layer& layer) { return layer.colorize; });
    avatar.unsavedColors = ColorsOf(layers.loadedParts, [](const Layer& layer) { return !layer.colorize; });
    // A tag that a recolourable layer holds too comes back with the saved colours.
    std::erase_if(avatar.unsavedColors, [&](const storage::AvatarState::TagColor& unsaved) {
        return std::any_of(avatar.colors.begin(), avatar.colors.end(),
                           [&](const storage::AvatarState::TagColor& saved) { return saved.tag == unsaved.tag; });
    });
    avatar.galleryBackground = GalleryPicture(layers.layersDictionary.Find(backgroundTitle));
    return avatar;
}

void AvatarCapture::Apply(Layers& layers, const storage::AvatarState& avatar) {
    for (const storage::AvatarState::LayerEntry& entry : avatar.layers) {
        Layer* layer = layers.layersDictionary.Find(entry.title);
        if (!layer)
            continue;
        // The parts between two gallery pictures go to the layer at once, which keeps a long list cheap.
        std::vector<int> presses;
        for (int part : entry.parts) {
            if (entry.title != backgroundTitle || part != Layer::customImageMarker) {
                presses.push_back(part);
            } else if (avatar.galleryBackground) {
                layer->SetParts(std::exchange(presses, {}));
                layer->SetCustomImage(avatar.galleryBackground);
            }
        }
        layer->SetParts(presses);
    }
    for (const auto& colors : {&avatar.colors, &avatar.unsavedColors})
        for (const auto& [tag, color] : *colors)
            layers.changeColor(tag, color);
}

void AvatarCapture::Restore(Layers& layers, const storage::AvatarState& avatar) {
    Layers::EditScope quiet(layers, Layers::EditScope::Report::No);
    try {
        layers.ClearAvatar();
        Apply(layers, avatar);
    } catch (const std::exception& error) {
        layers.Log(std::string("The avatar could not be restored: ") + error.what());
        return;
    }
    if (layers.tabViewController)
        layers.tabViewController->updateSelected();
}

} // namespace model
