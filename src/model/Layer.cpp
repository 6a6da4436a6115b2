/*
 * Turns presses on part numbers into a selection and keeps the image objects in step with it.
 * SetPart lets Select change `currentParts` and hands the outcome to OnAdd, OnSet or OnRemove,
 * which press the same part on the children or, in a leaf, create, reuse or destroy an image. A
 * leaf needs its container first, because new images are cloned into it. Colours are stored in
 * `Colors` apart from the images, so images created later can pick them up.
 */
#include "model/Layer.h"

#include "engine/Engine.h"
#include "model/Layers.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>

namespace model {

using engine::Color;

Layer::Layer(std::string _title, int _z, std::string _tag, bool _multiselect, bool _nullable, bool _colorize,
             bool _colorizeManager, engine::Image* _imagePrefab)
    : title(std::move(_title)), z(_z), tag(std::move(_tag)), multiselect(_multiselect), nullable(_nullable),
      colorize(_colorize), colorizeManager(_colorizeManager), imagePrefab(_imagePrefab) {
    Colors[tag] = Color::White();
}

// A nullable layer toggles: pressing a selected part removes it. If it is multi-select too, it
// takes at most four parts: with {1, 2, 3, 4} selected, a press on 5 is ignored and a press on 2
// leaves {1, 3, 4}. Otherwise one part is held and a new one takes its place.
Layer::Press Layer::Select(std::vector<int>& selection, int num) const {
    auto selected = std::find(selection.begin(), selection.end(), num);
    if (nullable) {
        if (selected != selection.end()) {
            selection.erase(selected);
            return {Press::Removed};
        }
        if (multiselect) {
            if (num < 0 || selection.size() > 3)
                return {Press::Ignored};
            selection.push_back(num);
            return {Press::Added};
        }
    }
    // No press adds a negative number, so customImageMarker enters a selection through
    // SetCustomImage and not from here.
    if (num < 0)
        return {Press::Ignored};
    if (selection.empty()) {
        selection.push_back(num);
        return {Press::Added};
    }
    // Pressing the shown part of a layer that is not nullable also lands here, and the part is
    // reported as replaced by itself.
    int replaced = selection.front();
    selection = {num};
    return {Press::Replaced, replaced};
}

void Layer::SetPart(int num) {
    Press press = Select(currentParts, num);
    switch (press.change) {
    case Press::Added:
        OnAdd(num);
        break;
    case Press::Replaced:
        OnSet(press.replaced, num);
        break;
    case Press::Removed:
        OnRemove(num);
        break;
    case Press::Ignored:
        break;
    }
}

// Plays the presses on a copy first. With {1, 2} selected on a multi-select leaf, the presses 1,
// 3, 1 end in {2, 3, 1} and mark 1 as having left. The image of 1 is then destroyed and images for
// 3 and 1 are created in that order, as single presses would leave them.
void Layer::SetParts(const std::vector<int>& presses) {
    std::vector<int> selection = currentParts;
    std::vector<int> forwarded;
    std::set<int> left;
    for (int num : presses) {
        Press press = Select(selection, num);
        if (press.change == Press::Ignored)
            continue;
        forwarded.push_back(num);
        if (press.change == Press::Removed)
            left.insert(num);
        else if (press.change == Press::Replaced)
            left.insert(press.replaced);
    }
    if (!childs.empty()) {
        // The children decide by their own flags what the forwarded presses do to them.
        currentParts = std::move(selection);
        for (Layer* child : childs)
            child->SetParts(forwarded);
        return;
    }
    if (!multiselect) {
        // One press of the last part: it replaces, adds or (pressing the part shown) removes the image.
        if (selection != currentParts)
            SetPart(selection.empty() ? currentParts.front() : selection.front());
        return;
    }
    // The parts that stayed selected throughout keep their images; those that left at some press go, and
    // the parts selected at the end that are not yet come back, in the order of the end selection.
    for (int part : std::vector<int>(currentParts))
        if (left.contains(part))
            SetPart(part);
    for (int part : selection)
        if (!IsSelected(part))
            SetPart(part);
}

void Layer::OnAdd(int num) {
    if (childs.empty()) {
        AddImageForPart(num);
        return;
    }
    for (Layer* child : childs)
        child->SetPart(num);
}

void Layer::OnSet(int oldId, int num) {
    if (childs.empty()) {
        SetImageForPart(oldId, num);
        return;
    }
    for (Layer* child : childs)
        child->SetPart(num);
}

void Layer::OnRemove(int num) {
    if (childs.empty()) {
        RemoveImageForPart(num);
        return;
    }
    for (Layer* child : childs)
        child->SetPart(num);
}

bool Layer::IsSelected(int part) const {
    return std::find(currentParts.begin(), currentParts.end(), part) != currentParts.end();
}

bool Layer::IsShown(int part) const {
    if (!currentParts.empty() || childs.empty())
        return IsSelected(part);
    return std::any_of(childs.begin(), childs.end(), [part](const Layer* child) { return child->IsShown(part); });
}

std::shared_ptr<engine::Sprite> Layer::LoadSprite(int num) const {
    return GetEngine().GetResources().LoadSprite("images/" + title + "_" + std::to_string(num));
}

// With the table line "hat_3 512 40 16", part 3 of the layer "hat" goes to (-40, -16); the first
// number is not used here. A part without an entry stands at (0, 0).
void Layer::Place(engine::Image& image, int num) const {
    image.SetNativeSize();
    std::array<int, 3> padding{0, 0, 0};
    if (auto entry = Layers::paddings.find(title + "_" + std::to_string(num)); entry != Layers::paddings.end())
        padding = entry->second;
    image.Transform().SetAnchoredPosition({-float(padding[1]), -float(padding[2])});
}

void Layer::AddImageForPart(int num) {
    auto sprite = LoadSprite(num);
    if (!sprite)
        return;
    engine::Image& image = GetEngine().Instantiate(*imagePrefab, container);
    // SetColor later finds a single part's image by this object name. A colour stored under the
    // name comes before the colour of the layer's tag, and white is used when neither is stored.
    image.Object().SetName(sprite->Name());
    if (auto named = Colors.find(sprite->Name()); named != Colors.end())
        image.SetColor(named->second);
    else
        image.SetColor(GetColor(tag));
    image.Transform().SetLocalScale(engine::Vec3::One());
    image.Transform().SetOffsetMin({0, 0});
    image.Transform().SetOffsetMax({0, 0});
    image.SetSprite(std::move(sprite));
    images.push_back(&image);
    imagesLinks[num] = &image;
    image.SetEnabled(true);
    Place(image, num);
}

// Reuses the first image object, which keeps its name and colour, instead of creating one. If the
// new part has no sprite, the old part's image is removed.
void Layer::SetImageForPart(int oldId, int id) {
    if (images.empty()) {
        OnAdd(id);
        return;
    }
    auto sprite = LoadSprite(id);
    if (!sprite) {
        OnRemove(oldId);
        return;
    }
    engine::Image* image = images.front();
    images.pop_front();
    // The old link goes before the new one is written, because both ids are equal when the shown
    // part is pressed again.
    imagesLinks.erase(oldId);
    image->SetSprite(std::move(sprite));
    Place(*image, id);
    images.push_back(image);
    imagesLinks[id] = image;
}

void Layer::RemoveImageForPart(int id) {
    auto link = imagesLinks.find(id);
    if (link == imagesLinks.end())
        return;
    engine::Image* image = link->second;
    images.remove(image);
    imagesLinks.erase(link);
    GetEngine().Destroy(image->Object());
}

// `texture` must not be null. The check comes before any change, so a throw leaves the layer as it
// was. The links are cleared because the image no longer stands for a part; SetImageForPart takes
// it from the list instead.
void Layer::SetCustomImage(std::shared_ptr<engine::Texture> texture) {
    if (images.empty())
        throw std::logic_error("The layer " + title + " has no image to show a picture in");
    imagesLinks.clear();
    currentParts = {customImageMarker};
    engine::Rect whole{0, 0, float(texture->Width()), float(texture->Height())};
    images.front()->SetSprite(std::make_shared<engine::Sprite>(texture, whole, engine::Vec2{0.5f, 0.5f}, 100.0f));
}

std::shared_ptr<engine::Sprite> Layer::GetCustomImage() const {
    engine::Image* image = GetImage();
    return image ? image->GetSprite() : nullptr;
}

// An image name wins over the layer's own tag. The own tag's colour is stored even while there are
// no images, so that a part added later takes it.
void Layer::SetColor(const std::string& _tag, Color c) {
    bool named =
        std::any_of(images.begin(), images.end(), [&](engine::Image* image) { return image->Object().Name() == _tag; });
    if (named) {
        Colors[_tag] = c;
        for (engine::Image* image : images)
            if (image->Object().Name() == _tag)
                image->SetColor(c);
    } else if (_tag == tag) {
        Colors[_tag] = c;
        for (engine::Image* image : images) {
            image->SetColor(c);
            // A part's own colour key would bring back a colour the image no longer shows when the
            // avatar is saved and loaded again.
            if (auto own = Colors.find(image->Object().Name()); own != Colors.end())
                own->second = c;
        }
    }
    for (Layer* child : childs)
        child->SetColor(_tag, c);
}

void Layer::SetColor(Color c) {
    Colors.clear();
    for (engine::Image* image : images)
        image->SetColor(c);
}

Color Layer::GetColor(const std::string& key) const {
    auto found = Colors.find(key);
    return found == Colors.end() ? Color::White() : found->second;
}

bool Layer::isVisible() const {
    if (!nullable)
        return true;
    if (std::any_of(childs.begin(), childs.end(), [](const Layer* child) { return child->isVisible(); }))
        return true;
    if (childs.empty() && !images.empty())
        return true;
    return visible;
}

void Layer::DestroyAllImages() {
    imagesLinks.clear();
    for (engine::Image* image : images)
        GetEngine().Destroy(image->Object());
    images.clear();
}

// A nullable layer ends up empty, and any other goes back to part 0, whereas Clear leaves the
// latter's current part in place.
void Layer::Reset() {
    if (nullable)
        currentParts.clear();
    else
        SetPart(0);
    if (!childs.empty()) {
        for (Layer* child : childs)
            child->Reset();
    } else if (nullable) {
        DestroyAllImages();
    }
    SetColor(tag, Color::White());
}

void Layer::Clear() {
    if (nullable)
        currentParts.clear();
    if (!childs.empty()) {
        for (Layer* child : childs)
            child->Clear();
    } else if (nullable) {
        DestroyAllImages();
    }
    SetColor(tag, Color::White());
}

void Layer::UnlockAll() { GetEngine().GetSettings().SetInt("unlocks-" + title, imagesCount); }

std::string Layer::ToString() const { return title + " (" + std::to_string(partsNum) + ")"; }

} // namespace model
