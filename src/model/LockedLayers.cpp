#include "model/LockedLayers.h"

#include "model/AvatarCapture.h"
#include "model/Layers.h"
#include "model/RerollLocks.h"

#include <set>

namespace model {

namespace {

// The colour keys that a layer's images or own tag hold: the colours that belong to it.
void AddColorKeys(const Layer& layer, std::set<std::string>& keys) {
    if (layer.childs.empty())
        for (const auto& [key, color] : layer.Colors)
            keys.insert(key);
    for (const Layer* child : layer.childs)
        AddColorKeys(*child, keys);
}

} // namespace

LockedLayers LockedLayers::Take(const Layers& layers, const RerollLocks& locks) {
    LockedLayers locked;
    std::set<std::string> titles, colorKeys;
    for (const auto& [title, layer] : layers.layersDictionary)
        if (locks.IsLocked(title)) {
            locked.taken.push_back({layer, layer->visible});
            titles.insert(title);
            AddColorKeys(*layer, colorKeys);
        }
    if (locked.taken.empty())
        return locked;
    storage::AvatarState shown = AvatarCapture::Capture(layers);
    auto otherLayer = [&](const storage::AvatarState::LayerEntry& entry) { return !titles.contains(entry.title); };
    auto otherColor = [&](const storage::AvatarState::TagColor& color) { return !colorKeys.contains(color.tag); };
    std::erase_if(shown.layers, otherLayer);
    std::erase_if(shown.colors, otherColor);
    std::erase_if(shown.unsavedColors, otherColor);
    if (!titles.contains("background"))
        shown.galleryBackground = nullptr;
    locked.avatar = std::move(shown);
    return locked;
}

void LockedLayers::PutBack(Layers& layers) const {
    if (taken.empty())
        return;
    for (const Taken& layer : taken)
        layer.layer->Clear();
    AvatarCapture::Apply(layers, avatar);
    // A nullable layer shown empty keeps the flag it had, so that it saves as it did.
    for (const Taken& layer : taken)
        layer.layer->ChangeVisible(layer.visible);
}

} // namespace model
