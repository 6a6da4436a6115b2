#pragma once

#include "engine/gui/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "export/ExportChoice.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Application;
class DebugLog;
class FileSystem;
class Texture;
} // namespace engine

namespace platform {
class AlertDialog;
class GalleryPermission;
class GallerySaver;
class ShareSheet;
struct GallerySaveResult;
enum class GalleryAccessStatus;
} // namespace platform

namespace model {
class Layer;
class Layers;
} // namespace model

// The avatar's export: composes the layers into one transparent 1024 x 1024 picture without reading the
// screen, then saves it to the photo gallery (ending in an alert) or hands it to the share sheet. The
// scene puts one component in the editor, which carries the native services and the share text's store
// addresses, and hands its ExportAvatar and ShareAvatar to the hub, whose menu buttons call them; the
// task runs on the hub's component.
class TransparencyCapture : public engine::ComponentOf<TransparencyCapture> {
public:
    static constexpr int canvasSide = 1024;

    // The hub of the export that ran last; the alert's button and the share step move its progress bar.
    model::Layers* _layers = nullptr;
    // Path of the most recent avatar picture (SaveTexture's file, or the name chosen for the export).
    static std::string lastGirlPath;

    // The store pages that the share text names, one per platform, each followed by the package
    // identifier; and the mark in the `addtext` text that the address replaces.
    std::string ANDROIDstoreLink = "https://example.invalid/store/apps/details?id=";
    std::string IOSstoreLink = "https://example.invalid/app/details?id=";
    std::string DESKTOPstoreLink = "https://example.invalid/apps/details?id=";
    std::string addtextPlaceholder = "{0}";
    // The native services the export talks to, set by the scene; a missing one makes its step report
    // that it is not available.
    platform::GalleryPermission* galleryAccess = nullptr;
    platform::GallerySaver* gallery = nullptr;
    platform::ShareSheet* shareSheet = nullptr;
    platform::AlertDialog* alertDialog = nullptr;
    // Every progress value the export hands to Layers.UpdateProgress, in order (a progress text, tests).
    engine::Event<float> progressChanged;
    // Raised when the person has answered the alert that reports a picture saved to the gallery: an
    // export has ended well (the scene's rating prompt counts them).
    engine::Event<> savedAlertAnswered;

    // The hub's export and share buttons: start Screenshot, or Share, on the hub's component with its
    // drawable layers, so that the export stops with the hub.
    void ExportAvatar(model::Layers& layers);
    void ShareAvatar(model::Layers& layers);
    // The export task: writes the autosave, composes `loadedParts` (the drawable layers in depth order),
    // then shares the picture (`share`) or saves it to the gallery as the export sheet's stored choice
    // says (ExportChoice: its size, its background, PNG or JPEG), puts back the avatar as it was saved
    // (from memory, not from the file) and hides the overlay. Sharing always hands over the whole
    // avatar at 1024 pixels as a JPEG.
    engine::Task Screenshot(model::Layers* layers, std::vector<model::Layer*> loadedParts, bool share);
    // Runs Screenshot in share mode as a nested task.
    engine::Task Share(model::Layers* layers, std::vector<model::Layer*> loadedParts);
    // Encodes `tex` as PNG and writes it to `path` through `files` (replacing a file of that name,
    // atomically); the path goes to `log` and to lastGirlPath.
    static void SaveTexture(const std::filesystem::path& path, const engine::Texture& tex, engine::FileSystem& files,
                            engine::DebugLog& log);
    // Hands the picture, as JPEG (encoded on the worker thread), and the share text to the share sheet;
    // the last export's hub shows the progress. The export awaits it as a nested task.
    engine::Task ShareImageAtPathUsingShareSheet(std::shared_ptr<engine::Texture> _texture);
    // Shows the alert that reports a saved avatar, with one "OK" button.
    void SaveImageToGalleryFinished();
    // The alert's button: hides the overlay, shows an interstitial and raises savedAlertAnswered.
    void OnButtonPressed();
    // The share text: `addtext` of the device language with the store page of this platform.
    std::string ShareText() const;

    // Where a part image sits: the distances of its square from the canvas's right and top edges.
    struct Placement {
        int finishX = 0;
        int finishY = 0;
    };

    // Whether `pixels` can be the canvas (exactly 1024 x 1024); when not, the image is reported to `log`
    // as skipped. The export asks it of the base layer's pixels before composing onto them.
    static bool IsCanvas(std::span<const engine::Color> pixels, engine::DebugLog& log);

    // Multiplies every pixel of `pixels` in place, channel by channel (alpha included), by `color`;
    // returns the same pixels.
    static std::span<engine::Color> colorize(std::span<engine::Color> pixels, engine::Color color);

    // Blends the part `destinationPixels`, a square of `size` x `size` pixels with row 0 at the bottom,
    // into the canvas `sourcePixels` (1024 x 1024, row 0 at the bottom) in place; the part's square
    // lies `finishX` pixels from the canvas's right edge and `finishY` from its top edge. Pixels
    // outside the canvas are clipped without moving the rest. An applied pixel among the canvas's last
    // nine has its index written to `log` first. A canvas that is not 1024 x 1024 or a part with fewer
    // than `size` x `size` pixels changes nothing and is reported to `log`. Returns the canvas.
    static std::span<engine::Color> Merge(std::span<engine::Color> sourcePixels,
                                          std::span<const engine::Color> destinationPixels, int finishX, int finishY,
                                          int size, engine::DebugLog& log);
    // Merge of the part multiplied by `color`, in one pass and without changing the part: the canvas
    // ends exactly as after colorize and Merge.
    static std::span<engine::Color> MergeColorized(std::span<engine::Color> sourcePixels,
                                                   std::span<const engine::Color> destinationPixels,
                                                   engine::Color color, int finishX, int finishY, int size,
                                                   engine::DebugLog& log);

    // The padding-table key of a part: title, "_" and the part number in decimal.
    static std::string PaddingKey(const std::string& title, int part);
    // The placement of a part from the padding table (a map from key to three integers, of which the
    // second and third are used); a part without an entry sits at the top-right corner, 0 and 0.
    template <class Paddings>
    static Placement GetPlacement(const Paddings& paddings, const std::string& title, int part);

    // "avatar-MM.dd.yyyy-hh.mm.ss.png" for a local time, the hour on the 12-hour clock without a marker.
    static std::string GetImageFileName(const std::tm& localTime);
    // The picture's path in the data folder, named after the local time that `when` has on the device's
    // clock, which the app gives.
    static std::filesystem::path
    GetImageFullPath(const std::filesystem::path& dataFolder, engine::Application& app,
                     std::chrono::system_clock::time_point when = std::chrono::system_clock::now());

private:
    // The steps of Screenshot, making the picture as `choice` says; a failure inside ends the export
    // with the overlay hidden.
    engine::Task Compose(model::Layers* layers, std::vector<model::Layer*> loadedParts, bool share,
                         ExportChoice choice);
    void Progress(model::Layers& layers, float x);
    // Asks for gallery access; once granted, saves the encoded picture, which the callbacks keep.
    void RequestGalleryAccess(std::shared_ptr<const std::vector<uint8_t>> picture);
    void OnGalleryAccess(const std::vector<uint8_t>& picture, platform::GalleryAccessStatus status);
    void OnImageSaved(const platform::GallerySaveResult& result);
};

template <class Paddings>
TransparencyCapture::Placement TransparencyCapture::GetPlacement(const Paddings& paddings, const std::string& title,
                                                                 int part) {
    auto entry = paddings.find(PaddingKey(title, part));
    if (entry == paddings.end() || std::size(entry->second) < 3)
        return {};
    return {static_cast<int>(entry->second[1]), static_cast<int>(entry->second[2])};
}
