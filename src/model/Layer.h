#pragma once

#include "engine/gui/Image.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"

#include <climits>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace model {

// One category of avatar parts, built from one catalogue element by the hub `Layers`, which owns it. It
// records the selected parts, owns the image objects that show them in its container on the avatar
// canvas, and keeps their colours by colour tag. A layer with children forwards its selection to them;
// only leaf layers own images and a container. The layer reaches its engine through its image template,
// of which every part image is a clone.
class Layer {
public:
    // The part index that stands for a picture from the gallery instead of a part.
    static constexpr int customImageMarker = INT_MIN;

    std::string title;
    int z;
    std::string tag;
    std::map<std::string, engine::Color> Colors;
    bool multiselect;
    bool nullable;
    bool colorize;
    bool colorizeManager;
    bool visible = false;
    int partsNum = 0;
    std::vector<Layer*> childs;
    engine::GameObject* container = nullptr;
    engine::Image* imagePrefab;
    std::list<engine::Image*> images;
    std::map<int, engine::Image*> imagesLinks;
    int unlockedImagesCount = 0;
    int imagesCount = 0;
    std::vector<int> currentParts;
    int lastSize = 1;

    Layer(std::string _title, int _z, std::string _tag, bool _multiselect, bool _nullable, bool _colorize,
          bool _colorizeManager, engine::Image* _imagePrefab);
    virtual ~Layer() = default;

    void SetPart(int num);
    // Leaves the layer as SetPart would for each of `presses` in turn (the children too), but creates and
    // destroys the images of the end selection only, so that a long list costs little per press: a file
    // that selects and unselects a part a million times changes one image, not a million.
    void SetParts(const std::vector<int>& presses);
    void OnAdd(int num);
    void OnSet(int oldId, int num);
    void OnRemove(int num);
    std::vector<int> GetCurrentParts() const { return currentParts; }
    bool IsSelected(int z) const;
    // Whether the layer shows part `part`: it is selected, or, while a parent's own selection is empty,
    // one of its children shows it. Start-up gives a parent's children part 0 directly and leaves the
    // parent's own list empty, which the avatar file keeps as it is.
    bool IsShown(int part) const;

    std::shared_ptr<engine::Sprite> LoadSprite(int num) const;
    void AddImageForPart(int num);
    void SetImageForPart(int oldId, int id);
    void RemoveImageForPart(int id);
    // Shows a gallery picture in the first image object; throws when the layer has none.
    void SetCustomImage(std::shared_ptr<engine::Texture> texture);
    std::shared_ptr<engine::Sprite> GetCustomImage() const;
    engine::Image* GetImage() const { return images.empty() ? nullptr : images.front(); }
    std::list<engine::Image*>& GetImages() { return images; }

    // Colours the images named `_tag`, or else, when `_tag` is the layer's own tag, every image, whose
    // own colour keys (a multi-select layer's per-part colours) then take `c` too; then the children.
    void SetColor(const std::string& _tag, engine::Color c);
    void SetColor(engine::Color c);
    engine::Color GetColor(const std::string& tag) const;

    bool isVisible() const;
    void ChangeVisible(bool _visible) { visible = _visible; }
    // Visibility follows the images; nothing needs refreshing.
    void UpdateVisible() {}
    void Reset();
    void Clear();
    void UnlockAll();
    virtual std::string ToString() const;

    const std::string& GetTitle() const { return title; }
    const std::string& GetTag() const { return tag; }
    int GetZ() const { return z; }
    bool isNullable() const { return nullable; }
    bool isMultiselect() const { return multiselect; }
    bool isColorize() const { return colorize; }
    bool isColorizeManager() const { return colorizeManager; }
    void setNullable(bool n) { nullable = n; }
    void setMultiselect(bool b) { multiselect = b; }
    void SetContainer(engine::GameObject* _container) { container = _container; }
    void AddChild(Layer* child) { childs.push_back(child); }
    int GetChildsCount() const { return static_cast<int>(childs.size()); }
    void AddPart() { ++partsNum; }
    int Size() const { return partsNum; }
    void SetUnlockedImagesCount(int count) { unlockedImagesCount = count; }
    void SetImagesCount(int count) { imagesCount = count; }

private:
    // What a press on a part did to a selection.
    struct Press {
        enum Change { Ignored, Added, Replaced, Removed } change;
        int replaced = 0; // the part that a replacing press took the place of
    };
    // SetPart's rule without images: changes `selection` as a press on `num` does, by the layer's flags.
    Press Select(std::vector<int>& selection, int num) const;
    engine::Engine& GetEngine() const { return imagePrefab->GetEngine(); }
    // Sizes the image to its sprite and puts its top-right corner (-x, -y) from the container's top-right
    // corner, as the padding table places the part on the 1024-pixel canvas.
    void Place(engine::Image& image, int num) const;
    void DestroyAllImages();
};

} // namespace model
