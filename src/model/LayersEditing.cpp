// The hub's editing operations: the current layer, presses on the parts grid (the background's gallery
// cell included), the selection test, recolouring by tag, the random avatar, clearing, resetting and
// unlocking. The tab bar, the parts grid, the scene's buttons and the colour picker call them.

#include "model/Layers.h"

#include "engine/Engine.h"
#include "model/LockedLayers.h"
#include "platform/services/GalleryPicker.h"
#include "storage/AvatarFile.h"
#include "ui/TabViewController.h"
#include "ui/TableViewController.h"

#include <stdexcept>

namespace model {

namespace {

const std::string backgroundTitle = "background";

} // namespace

// Only the scope that brings the depth back to 0 can report. RandomAvatar raises it to 1 and its
// ClearAvatar to 2; the inner scope ends at 1 and stays silent, the outer one ends at 0 and tells
// the listener once. The outermost scope's own `report` decides, whatever the inner ones asked
// for.
Layers::EditScope::~EditScope() {
    if (--layers.editDepth > 0 || report == Report::No || !layers.onAvatarEdited)
        return;
    // The scope may end while an operation unwinds: a listener's fault must not escape from here.
    try {
        layers.onAvatarEdited();
    } catch (const std::exception& error) {
        layers.Log(std::string("An edit could not be recorded: ") + error.what());
    }
}

// The result of Find is stored as it is; the operations on the current layer test it for null
// before using it.
void Layers::changeLayer(const std::string& layer) { currentLayer = layersDictionary.Find(layer); }

void Layers::ChangePart(int z) {
    if (!currentLayer)
        return;
    EditScope edit(*this);
    // A layer without a stored counter counts as having 0 unlocked parts.
    int counter = GetEngine().GetSettings().GetInt("unlocks-" + currentLayer->title, 0);
    bool background = currentLayer->title == backgroundTitle;
    if (background && z == 0) {
        PickBackgroundFromGallery();
        return;
    }
    // The background's grid has the gallery in cell 0, so its parts sit one cell later. With a
    // counter of 5, background cell 5 is part 4 and is set, while cell 6 is part 5 and opens the
    // unlock panel. In other layers cell 5 is already part 5.
    int part = background ? z - 1 : z;
    if (part < counter)
        currentLayer->SetPart(part);
    else if (UnlockPanel)
        UnlockPanel->SetActive(true);
}

void Layers::PickBackgroundFromGallery() {
    if (!galleryPicker) {
        Log("No photo gallery is available here");
        return;
    }
    galleryPicker->RequestReadAccess(true, [this](platform::GalleryAccessStatus status, const std::string&) {
        Log("Request for gallery access finished.");
        Log("Gallery access status: " + platform::GalleryAccessStatusName(status));
        if (status != platform::GalleryAccessStatus::Authorised)
            return;
        // Reached only once access is granted. A pick without a picture leaves the avatar
        // untouched; one with a picture goes to CustomBackgroundSelected, which opens an edit
        // scope of its own.
        galleryPicker->PickImage(true, [this](const platform::GalleryPick& pick) {
            if (!pick.picture) {
                Log("Select image from gallery failed with error. Error: " + pick.error);
                return;
            }
            Log("Select image from gallery finished successfully.");
            CustomBackgroundSelected(pick.picture);
        });
    });
}

// Uses the same cell numbering as ChangePart: for the background, cell 0 stands for the gallery
// picture's marker and cell 3 for part 2.
bool Layers::IsSelectedPart(int z) const {
    if (!currentLayer)
        return false;
    // The mark follows what the avatar shows, which a parent's own selection does not yet hold on a
    // first start.
    if (currentLayer->title == backgroundTitle)
        return currentLayer->IsShown(z == 0 ? Layer::customImageMarker : z - 1);
    return currentLayer->IsShown(z);
}

void Layers::CustomBackgroundSelected(std::shared_ptr<engine::Texture> _image) {
    EditScope edit(*this);
    Layer* background = layersDictionary.Find(backgroundTitle);
    try {
        // A missing picture and a missing background layer both take the catch below, so every
        // outcome goes on to the autosave and the refreshed marks.
        if (!_image)
            throw std::invalid_argument("The gallery gave no picture");
        _image->Resize(1024, 1024);
        _image->Apply();
        if (!background)
            throw std::logic_error("The catalogue has no background layer");
        background->SetCustomImage(std::move(_image));
    } catch (const std::exception& error) {
        Log(std::string("The gallery picture cannot be shown: ") + error.what());
        // The background itself may be what is missing, hence the test before falling back to part
        // 0.
        if (background)
            background->SetPart(0);
    }
    SaveAvatar("");
    UpdateSelectionMarks();
}

void Layers::changeColor(engine::Color c) {
    // An empty tag means that there is nothing to recolour.
    if (!PaletteTag.empty())
        changeColor(PaletteTag, c);
}

// Hands the tag and colour to every layer; nothing is filtered here.
void Layers::changeColor(const std::string& tag, engine::Color c) {
    for (const auto& [title, layer] : layersDictionary)
        layer->SetColor(tag, c);
}

void Layers::RandomAvatar() {
    EditScope edit(*this);
    // The locked layers must be taken before ClearAvatar, which clears every layer, locked ones
    // included.
    LockedLayers locked = rerollLocks ? LockedLayers::Take(*this, *rerollLocks) : LockedLayers{};
    ShowInterstitial();
    ClearAvatar();
    for (const auto& [title, layer] : layersDictionary)
        RollLayer(*layer);
    // The loop rolls locked layers too, and each rolled colour is handed to all layers, so the
    // kept ones can only be put back after the last roll.
    locked.PutBack(*this);
    HideMenu();
    UpdateSelectionMarks();
}

void Layers::RandomLayer() {
    if (!currentLayer)
        return;
    EditScope edit(*this);
    currentLayer->Clear();
    RollLayer(*currentLayer);
    GetEngine().GetResources().ReleaseUnused();
    HideMenu();
    UpdateSelectionMarks();
}

// The colour goes through changeColor by tag and so is offered to every layer, even when
// RandomLayer rolls just one. A layer with no parts gets part 0 without a draw, which spares the
// generator an empty range.
void Layers::RollLayer(Layer& layer) {
    auto& random = GetEngine().GetRandom();
    layer.ChangeVisible(true);
    layer.SetPart(layer.partsNum > 0 ? random.Range(0, layer.partsNum) : 0);
    if (layer.colorize) {
        float red = random.Value();
        float green = random.Value();
        float blue = random.Value();
        changeColor(layer.tag, {red, green, blue, 1});
    }
}

// Also runs inside RandomAvatar and a manual LoadAvatar, where its scope is an inner one and tells
// nothing. It leaves the menu as it is, unlike ResetAvatar.
void Layers::ClearAvatar() {
    EditScope edit(*this);
    for (const auto& [title, layer] : layersDictionary) {
        layer->Clear();
        Log(layer->ToString() + " reseted");
    }
    // Released once after the loop, when all layers have been cleared, rather than layer by layer.
    GetEngine().GetResources().ReleaseUnused();
    UpdateSelectionMarks();
}

void Layers::ResetAvatar() {
    EditScope edit(*this);
    for (const auto& [title, layer] : layersDictionary) {
        layer->Reset();
        Log(layer->ToString() + " cleared");
    }
    GetEngine().GetResources().ReleaseUnused();
    HideMenu();
    UpdateSelectionMarks();
}

void Layers::ResetLayer() {
    EditScope edit(*this);
    // Without a current layer only the reset is skipped; the menu still closes and the marks are
    // refreshed.
    if (currentLayer)
        currentLayer->Reset();
    GetEngine().GetResources().ReleaseUnused();
    HideMenu();
    UpdateSelectionMarks();
}

void Layers::UnlockAll() {
    for (const auto& [title, layer] : layersDictionary)
        layer->UnlockAll();
    // The grid is told last, when every layer has already been unlocked.
    if (tabViewController && tabViewController->tableViewController)
        tabViewController->tableViewController->OnAllUnlocked();
}

std::string Layers::PrintArray(const std::vector<int>& array) { return storage::AvatarFile::PartList(array); }

// The banner comes back with the menu closed, as when the menu button closes it.
void Layers::HideMenu() {
    // With the menu already closed the banner is left alone, so callers can use this without
    // checking first.
    if (!menuPanel || !menuPanel->ActiveSelf())
        return;
    menuPanel->SetActive(false);
    ShowBanner();
}

void Layers::UpdateSelectionMarks() {
    if (tabViewController)
        tabViewController->updateSelected();
}

} // namespace model
