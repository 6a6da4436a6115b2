#pragma once

#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/Label.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "model/Layer.h"
#include "model/LayerDictionary.h"
#include "model/PromotionalBanners.h"
#include "platform/services/BannerView.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace pugi {
class xml_node;
}

namespace platform {
class GalleryPicker;
}

namespace ui {
class ColorPicker;
class TabViewController;
} // namespace ui

namespace model {

class Advertising;
class RerollLocks;

// The hub of the editor scene. It reads the padding table at creation and, on its first frame, loads the
// catalogue: the layer tree, the parts of every layer, the unlock counters, the tabs, one container per
// drawn layer in depth order and every non-nullable layer's first part. The tab bar and the parts grid
// reach its operations through the delegates it hands them; other components hold it from the scene.
class Layers : public engine::ComponentOf<Layers> {
public:
    engine::Canvas* canvas = nullptr;
    Layer* currentLayer = nullptr;
    engine::Vec2 oldResolution{0, 0};
    LayerDictionary layersDictionary;
    engine::GameObject* partsContainer = nullptr;
    engine::GameObject* menuPanel = nullptr;
    engine::GameObject* UnlockPanel = nullptr;
    engine::GameObject* menuButton = nullptr;
    engine::GameObject* shareButton = nullptr;
    // The other buttons the scene lays over the avatar (undo, redo, the layer's lock), hidden with the
    // menu button while a save's preview is captured.
    std::vector<engine::GameObject*> avatarButtons;
    engine::Image* spriteTemplate = nullptr;
    engine::GameObject* containerTemplate = nullptr;
    std::vector<Layer*> loadedParts;
    std::map<std::string, std::shared_ptr<engine::Sprite>> previewsDictonary;
    engine::RectTransform* tabViewTransform = nullptr;
    ui::TabViewController* tabViewController = nullptr;
    ui::ColorPicker* colorPicker = nullptr;
    engine::RectTransform* colorsContainer = nullptr;
    engine::Button* colorPrefab = nullptr;
    engine::GameObject* exporter = nullptr;
    // The promotional banners, set by the scene.
    PromotionalBanners* offlineAds = nullptr;
    // The SDK banner, its promotional stand-in and the interstitials, set by the scene.
    Advertising* advertising = nullptr;
    std::string ANDROIDbannerId;
    std::string ANDROIDinterstitialId;
    std::string IOSbannerId;
    std::string IOSinterstitialId;
    // Part image placement by title + "_" + part index: (unused, distance from the canvas's right edge,
    // distance from its top edge). One table per process, filled when an editor's hub is created.
    static std::unordered_map<std::string, std::array<int, 3>> paddings;
    int16_t HasNewContent = -1;
    engine::GameObject* loadScreen = nullptr;
    engine::Label* loadProgress = nullptr;
    std::string progress;
    bool loadPreview = true;
    int currentLoadedLayer = 0;
    int currentLoadedPart = 0;
    std::string PaletteTag;
    engine::GameObject* ProgressBar = nullptr;
    engine::RectTransform* TransformProgressBar = nullptr;
    bool startAds = false;
    // The native gallery that the background's first cell picks a picture from; set by the scene.
    platform::GalleryPicker* galleryPicker = nullptr;
    // Told once when an edit of the avatar ends (a part pressed, a gallery picture, the random avatar,
    // clearing, resetting, a load, the start-up load included), once the avatar shows it; the operations
    // that run inside another tell nothing of their own. Colours are the picker's to tell. The scene
    // sets it for the undo history.
    std::function<void()> onAvatarEdited;
    // The layers that RandomAvatar keeps as they are; set by the scene (none: every layer is rolled).
    const RerollLocks* rerollLocks = nullptr;

    // Holds back onAvatarEdited while it lives: the edits made inside it are told once, as one, when the
    // outermost scope ends, and only when that one reports (an imported avatar does; the export's and
    // the undo's avatar put back are no edit).
    class EditScope {
    public:
        enum class Report { Yes, No };
        explicit EditScope(Layers& layers, Report report = Report::Yes) : layers(layers), report(report) {
            ++layers.editDepth;
        }
        ~EditScope();
        EditScope(const EditScope&) = delete;
        EditScope& operator=(const EditScope&) = delete;

    private:
        Layers& layers;
        Report report;
    };

    Layers() = default;
    // A copy takes what the scene sets; its layer tree is built on its own first frame.
    Layers(const Layers& other);

    Layer* ParseLayer(const pugi::xml_node& part);

    // Editing operations (LayersEditing.cpp): the current layer, presses on the grid, colours, the random
    // avatar, clearing and resetting, unlocking.
    void changeLayer(const std::string& layer);
    void ChangePart(int z);
    bool IsSelectedPart(int z) const;
    void CustomBackgroundSelected(std::shared_ptr<engine::Texture> _image);
    void changeColor(engine::Color c);
    void changeColor(const std::string& tag, engine::Color c);
    void RandomAvatar();
    // A new random part, and colour when it takes colours, for the current layer alone.
    void RandomLayer();
    void ClearAvatar();
    void ResetAvatar();
    void ResetLayer();
    void UnlockAll();
    // The part list as avatar files write it (AvatarFile::PartList).
    static std::string PrintArray(const std::vector<int>& array);
    // Avatar files (LayersStorage.cpp): the avatar under a save name ("" is the autosave "autoSave"),
    // replaying a saved avatar, the preview task of a named save, and the export's progress bar.
    void SaveAvatar(const std::string& fileToSave);
    void LoadAvatar(bool manual, const std::string& file);
    engine::Task SaveAvatarImage(std::string path);
    void UpdateProgress(float x);

    // Advertising and the layout around it (LayersAdvertising.cpp). What has state forwards to
    // `advertising`; without it there is no banner and no interstitial.
    // Starts advertising; the consent step calls it each time it finishes, so again after a new answer.
    void StartAds();
    // Runs `request` once advertising has started: at once when it has, else at the first StartAds, after
    // the hub's own first requests. Every component that asks the advertising SDK for an ad makes its
    // first request through here, so that nothing is asked for before the consent step has ended and
    // every request carries its answer. What `request` refers to must last as long as this hub.
    void WhenAdsStarted(std::function<void()> request);
    void RequestBanner(platform::BannerPosition position);
    // Show or hide whichever banner is current; the menu hides it while its panel is open.
    void ShowBanner();
    void HideBanner();
    void RequestInterstitial();
    // True when an interstitial was shown: only one that has finished loading is. Asks for the next one.
    bool ShowInterstitial();
    void HandleOnAdOpening();
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad();
    // The banner height in screen pixels that the screen's size and density call for.
    int CalculateBannerHeight() const;
    // The banner's place for the screen's orientation: bottom left in landscape, bottom in portrait.
    platform::BannerPosition GetAdPosition() const;
    PromotionalBanners::AdPosition GetOfflineAdPosition() const;
    // Reserves the strip under the tab view that the current banner needs, whether it shows or not.
    void SetOffsetMin();
    // Anchors the tab view for the screen's orientation, leaving the avatar's square free beside it: the
    // placement step of the layout check, which the scene also takes once at its start, so that the
    // editor has its shape before the first frame.
    void PlaceTabView();
    // Screen pixels per canvas unit, vertically: the scale of the canvas's rectangle.
    float CanvasScale() const;
    // The avatar's square beside the tab view takes at most this share of the screen's long side, so that
    // the tab bar, the parts grid and the colour picker keep room for finger-sized controls on phones, and
    // any room at all on tablets and square windows.
    static constexpr float maxSquareShare = 0.45f;

    // Image export (LayersExport.cpp): the menu's export and share buttons call ExportAvatar and
    // ShareAvatar, which hand this hub to the export that the scene sets here. The export sits above the
    // hub, which reaches it only through these; without them the buttons do nothing.
    std::function<void(Layers&)> exportAvatarFunction;
    std::function<void(Layers&)> shareAvatarFunction;
    void ExportAvatar();
    void ShareAvatar();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    // The banner timers and the layout check (LayersAdvertising.cpp).
    void OnAfterFrame() override;
    // Writes the autosave (LayersStorage.cpp).
    void OnDestroy() override;

private:
    void ReadPaddings();
    void LoadTopLevelLayer(const pugi::xml_node& element);
    // Probes "p/" + title + "_" + i through the resource index; returns the preview paths, in order.
    std::vector<std::string> DiscoverParts(Layer& layer);
    void InitUnlockCounter(Layer& layer);
    void AddTabs(Layer& layer, std::vector<std::string> gridList);
    void AddChildLayers(const pugi::xml_node& element, Layer& layer);
    void CreateContainers();
    void SelectFirstTab();

    // Advertising helpers (LayersAdvertising.cpp).
    // Lays the editor out for a new screen size: the tab view's anchors, the cells per row, a new banner.
    void CheckLayout();

    // Editing helpers (LayersEditing.cpp).
    // Asks for gallery access, then for a picture, and shows it behind the avatar; the answers arrive later.
    void PickBackgroundFromGallery();
    // The random avatar's draws for one layer: a part, then a colour when it takes colours.
    void RollLayer(Layer& layer);
    void HideMenu();
    void UpdateSelectionMarks();

    // Avatar file helpers (LayersStorage.cpp).
    void SaveCustomBackground(const engine::Texture& picture, const std::filesystem::path& file);
    void ShowSaveHiddenButtons(bool shown);
    // The avatar's square in screen pixels, origin at the bottom left, inside the screen.
    engine::RectInt AvatarSquareOnScreen() const;

    std::vector<std::unique_ptr<Layer>> ownedLayers;
    int editDepth = 0;
    // The first requests that wait for StartAds.
    std::vector<std::function<void()>> requestsAfterAdsStart;
};

} // namespace model
