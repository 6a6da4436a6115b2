/*
 * Blends the avatar's layers in memory into one canvas and delivers the result to the gallery or
 * the share sheet. ExportAvatar and ShareAvatar both end up in Screenshot, which awaits Compose
 * and turns an exception into a logged failure. Compose finds a base layer or starts clear, merges
 * images with pauses between them, and has the picture encoded on the worker thread. Sharing is
 * awaited, while saving goes on through callbacks: access, save result, alert, button. Those steps
 * rely on `_layers` and `lastGirlPath`, which Compose sets before it delivers anything.
 */
#include "export/TransparencyCapture.h"

#include "engine/Engine.h"
#include "engine/app/Application.h"
#include "engine/app/DebugLog.h"
#include "engine/backend/FileSystem.h"
#include "engine/gui/Image.h"
#include "engine/image/Texture.h"
#include "engine/image/TextureSnapshot.h"
#include "engine/io/FileIO.h"
#include "export/AvatarComposer.h"
#include "export/CanvasBand.h"
#include "export/PartPixels.h"
#include "export/PixelBlend.h"
#include "localization/Local.h"
#include "model/AvatarCapture.h"
#include "model/Layers.h"
#include "platform/services/AlertDialog.h"
#include "platform/services/GalleryPermission.h"
#include "platform/services/GallerySaver.h"
#include "platform/services/ShareSheet.h"
#include "storage/ExportName.h"

#include <algorithm>
#include <cstdint>
#include <exception>

using engine::Color;

namespace {

constexpr int64_t side = TransparencyCapture::canvasSide;
constexpr size_t canvasLength = static_cast<size_t>(side * side);

// A size of zero or less is refused without a log line; a wrong canvas or a short part is
// reported. A part may hold more pixels than the square needs, but not fewer.
bool CanMerge(std::span<const Color> canvas, std::span<const Color> part, int size, engine::DebugLog& log) {
    if (size <= 0)
        return false;
    if (!TransparencyCapture::IsCanvas(canvas, log))
        return false;
    // Widened before multiplying: a size of 65536 gives 2^32, which a 32-bit int cannot hold.
    uint64_t needed = uint64_t(size) * uint64_t(size);
    if (part.size() < needed) {
        log.Write("Export skipped an image: its texture holds " + std::to_string(part.size()) + " pixels, fewer than " +
                  std::to_string(size) + " x " + std::to_string(size));
        return false;
    }
    return true;
}

// The part's rows as they lie in its pixels, `size` to a row.
CanvasBand::PartRow RowsOf(std::span<const Color> part, int size) {
    // The span is copied but not its pixels, so the part must outlive the returned function. With
    // a size of 512, row 3 starts at pixel 1536.
    return [part, size](int64_t v) { return part.data() + size_t(v) * size_t(size); };
}

} // namespace

bool TransparencyCapture::IsCanvas(std::span<const Color> pixels, engine::DebugLog& log) {
    // The length must match exactly, 1024 * 1024 = 1048576 pixels. The message below spells the
    // side out, so a change of `canvasSide` has to reach it too.
    if (pixels.size() == canvasLength)
        return true;
    log.Write("Export skipped an image: the canvas holds " + std::to_string(pixels.size()) +
              " pixels instead of 1024 x 1024");
    return false;
}

std::span<Color> TransparencyCapture::colorize(std::span<Color> pixels, Color color) {
    PixelBlend::Multiply(pixels.data(), pixels.size(), color);
    return pixels;
}

std::span<Color> TransparencyCapture::Merge(std::span<Color> sourcePixels, std::span<const Color> destinationPixels,
                                            int finishX, int finishY, int size, engine::DebugLog& log) {
    return MergeColorized(sourcePixels, destinationPixels, Color::White(), finishX, finishY, size, log);
}

std::span<Color> TransparencyCapture::MergeColorized(std::span<Color> sourcePixels,
                                                     std::span<const Color> destinationPixels, Color color, int finishX,
                                                     int finishY, int size, engine::DebugLog& log) {
    if (!CanMerge(sourcePixels, destinationPixels, size, log))
        return sourcePixels;
    CanvasBand(sourcePixels, 0, canvasSide).Merge(finishX, finishY, size, color, RowsOf(destinationPixels, size), log);
    return sourcePixels;
}

std::string TransparencyCapture::PaddingKey(const std::string& title, int part) {
    return title + "_" + std::to_string(part);
}

std::string TransparencyCapture::GetImageFileName(const std::tm& localTime) {
    return storage::ExportName::For(localTime, ".png");
}

std::filesystem::path TransparencyCapture::GetImageFullPath(const std::filesystem::path& dataFolder,
                                                            engine::Application& app,
                                                            std::chrono::system_clock::time_point when) {
    return dataFolder / GetImageFileName(app.LocalTime(std::chrono::system_clock::to_time_t(when)));
}

// One path for the whole program, not one per component: the static SaveTexture writes it as well
// as Compose.
std::string TransparencyCapture::lastGirlPath;

namespace {

// The encodings of the finished picture, as work for the worker thread: the saved file as the person
// chose it, and the shared JPEG.
auto EncodingFor(const engine::Texture& picture, ExportChoice choice) {
    // The bytes are copied into the closure, so the worker never reads the texture itself and
    // Compose may drop it.
    std::span<const uint8_t> bytes = picture.Bytes();
    return [rgba = std::vector<uint8_t>(bytes.begin(), bytes.end()), choice] { return choice.Encode(rgba); };
}
auto EncodingToJpeg(const engine::Texture& picture) {
    return [snapshot = engine::TextureSnapshot::Of(picture)] { return snapshot.EncodeToJPG(); };
}

using model::Layer;
using model::Layers;

std::string StoreLinkFor(const TransparencyCapture& capture, engine::PlatformKind platform) {
    switch (platform) {
    case engine::PlatformKind::Android:
        return capture.ANDROIDstoreLink;
    case engine::PlatformKind::Ios:
        return capture.IOSstoreLink;
    case engine::PlatformKind::Desktop:
        // Leaves the switch for the return below, which also serves a value outside the named
        // platforms.
        break;
    }
    return capture.DESKTOPstoreLink;
}

} // namespace

void TransparencyCapture::Progress(Layers& layers, float x) {
    layers.UpdateProgress(x);
    progressChanged.Invoke(x);
}

void TransparencyCapture::ExportAvatar(Layers& layers) {
    // The task gets its own copy of the list, so a change to the hub's list during a pause does
    // not disturb the loops. The layers themselves are still shared through their pointers.
    layers.StartTask(Screenshot(&layers, layers.loadedParts, false));
}

void TransparencyCapture::ShareAvatar(Layers& layers) { layers.StartTask(Share(&layers, layers.loadedParts)); }

engine::Task TransparencyCapture::Share(Layers* layers, std::vector<Layer*> loadedParts) {
    co_await Screenshot(layers, std::move(loadedParts), true);
}

engine::Task TransparencyCapture::Screenshot(Layers* layers, std::vector<Layer*> loadedParts, bool share) {
    bool failed = false;
    // Sharing keeps its one picture: the share sheet takes a JPEG of the whole avatar.
    ExportChoice choice = share ? ExportChoice{} : ExportChoice::Stored(layers->GetEngine().GetSettings());
    try {
        // An exception thrown at any step of Compose, even after a pause, comes out at this
        // co_await, so one handler covers the whole export.
        co_await Compose(layers, std::move(loadedParts), share, choice);
    } catch (const std::exception& failure) {
        // A fault ends the export, but the overlay must not stay over the editor.
        layers->Log(std::string("Export failed: ") + failure.what());
        failed = true;
    }
    if (failed)
        Progress(*layers, 1);
}

engine::Task TransparencyCapture::Compose(Layers* layers, std::vector<Layer*> loadedParts, bool share,
                                          ExportChoice choice) {
    engine::Engine& engine = layers->GetEngine();
    engine::DebugLog& log = engine.Log();
    _layers = layers;
    Progress(*layers, 0);
    auto texture = std::make_shared<engine::Texture>(canvasSide, canvasSide, engine::TextureFormat::ARGB32);
    AvatarComposer composer(choice.LayersOf(loadedParts), log);
    // The pictures are decoded on the worker thread, each while the export pauses before it.
    PartPixels parts(engine.Worker());
    std::vector<Color> pixels;
    const size_t size = composer.Size();
    float progress = 0;
    // Every layer adds the same share whichever loop handles it: four layers add 0.225 each, 0.9
    // together. No layers would mean a division by zero.
    const float delta = size == 0 ? 0 : 0.9f / float(size);

    size_t i = 0;
    if (!choice.background)
        composer.StartClear();
    // Looks for the first layer that can serve as the base, and does not run when the composer
    // already has a canvas. The break skips ++i, so if layer 0 is refused and layer 1 taken, the
    // second loop starts at layer 1.
    for (; !composer.HasCanvas() && i < size; ++i) {
        co_await parts.Read(composer, i, 0, pixels);
        // Giving the buffer away is fine even when the layer is refused, because Read clears
        // `pixels` before filling it again.
        if (composer.TakeBase(i, std::move(pixels)))
            break;
        // Started before the wait, so that the decoding uses the pause.
        if (i + 1 < size)
            parts.Prefetch(composer.PictureOf(i + 1, 0));
        co_await engine::WaitSeconds{0.1};
        progress += delta;
        Progress(*layers, progress);
    }
    // Checked before the avatar is captured and saved, so this early end has nothing to put back.
    if (!composer.HasCanvas()) {
        layers->Log("Export found no drawable layer: no picture is made");
        Progress(*layers, 1);
        co_return;
    }
    // The avatar as the autosave now holds it, put back after the export without reading the file again.
    storage::AvatarState avatar = model::AvatarCapture::Capture(*layers);
    parts.Prefetch(composer.PictureOf(i, 0));
    layers->SaveAvatar("");

    for (; i < size; ++i) {
        // A layer that is not taken merges nothing, but it still counts towards the progress
        // below.
        if (composer.Taken(i)) {
            // The count is read again after every pause: the layer may have changed meanwhile.
            for (size_t j = 0; j < composer.ImageCount(i); ++j) {
                co_await parts.Read(composer, i, j, pixels);
                // Only an image that was really merged earns a pause; otherwise the loop goes
                // straight to the next one. Prefetch ignores a null picture, so the last image
                // needs no special case.
                if (composer.MergeImage(i, j, pixels)) {
                    parts.Prefetch(composer.PictureAfter(i, j));
                    co_await engine::WaitSeconds{0.5};
                }
            }
        }
        engine.GetResources().ReleaseUnused();
        progress += delta;
        Progress(*layers, progress);
    }

    Progress(*layers, 0.8f);
    std::vector<Color>& firstLayer = composer.Canvas();
    texture->SetPixels(firstLayer);
    texture->Apply();
    // Swapping with an empty vector gives the memory back at once, where clear() would keep the
    // capacity. At 16 bytes a pixel the canvas takes 16 MiB, and it must stay filled until
    // SetPixels has read it.
    std::vector<Color>().swap(firstLayer);
    Progress(*layers, 0.83f);
    const std::filesystem::path& data = engine.App().DataFolder();
    // Set before delivery because OnGalleryAccess takes the gallery's file name from it. The
    // generated name ends in .png until the choice's extension replaces that.
    lastGirlPath = share ? (data / "shared-avatar.png").string()
                         : GetImageFullPath(data, engine.App()).replace_extension(choice.Extension()).string();
    if (share) {
        co_await ShareImageAtPathUsingShareSheet(texture);
    } else if (!galleryAccess || !gallery) {
        layers->Log("The gallery is not available: the picture is not saved");
    } else {
        // Encoded on the worker thread; the gallery's callbacks keep the bytes until the save is done.
        // (The job is made apart from the co_await: GCC 12 destroys temporaries of an awaited
        // expression twice.)
        auto encoding = engine.Worker().Run(EncodingFor(*texture, choice));
        std::vector<uint8_t> picture = co_await encoding;
        // Returns without waiting for the person's answer, so the avatar may be restored and the
        // progress reach 1 before the picture is saved. Shared ownership keeps the bytes alive
        // beyond this task.
        RequestGalleryAccess(std::make_shared<const std::vector<uint8_t>>(std::move(picture)));
    }
    Progress(*layers, 0.9f);
    texture.reset();
    Progress(*layers, 0.91f);
    model::AvatarCapture::Restore(*layers, avatar);
    Progress(*layers, 0.92f);
    Progress(*layers, 1);
}

void TransparencyCapture::SaveTexture(const std::filesystem::path& path, const engine::Texture& tex,
                                      engine::FileSystem& files, engine::DebugLog& log) {
    // Encoded first, so an exception here leaves `lastGirlPath` as it was.
    std::vector<uint8_t> png = tex.EncodeToPNG();
    lastGirlPath = path.string();
    log.Write(path.string());
    files.WriteAtomically(path, png);
}

std::string TransparencyCapture::ShareText() const {
    engine::Engine& engine = GetEngine();
    std::string text = localization::Local::getInstance(engine).getText(localization::Keys::addtext);
    std::string address = StoreLinkFor(*this, engine.App().Platform()) + engine.App().PackageIdentifier();
    // An empty placeholder counts as not found, since find would match it at position 0 and put
    // the address in front of the text. Only the first mark is replaced: "Get it: {0}" becomes
    // "Get it: " and the address.
    if (size_t at = addtextPlaceholder.empty() ? std::string::npos : text.find(addtextPlaceholder);
        at != std::string::npos)
        text.replace(at, addtextPlaceholder.size(), address);
    return text;
}

engine::Task TransparencyCapture::ShareImageAtPathUsingShareSheet(std::shared_ptr<engine::Texture> _texture) {
    // Compose sets the hub before it awaits this task; with no hub there is no progress bar or log
    // to use, so nothing is shared.
    if (!_layers)
        co_return;
    Layers& layers = *_layers;
    if (!shareSheet) {
        layers.Log("The share sheet is not available: nothing is shared");
        co_return;
    }
    platform::ShareContent content;
    content.text = ShareText();
    Progress(layers, 0.84f);
    auto encoding = GetEngine().Worker().Run(EncodingToJpeg(*_texture));
    content.jpeg = co_await encoding;
    Progress(layers, 0.86f);
    Progress(layers, 0.88f);
    shareSheet->Show(std::move(content));
}

void TransparencyCapture::RequestGalleryAccess(std::shared_ptr<const std::vector<uint8_t>> picture) {
    // The callback shares ownership of the bytes but holds this component by plain pointer, so the
    // component must still exist when the answer comes.
    galleryAccess->RequestReadWriteAccess(true,
                                          [this, picture](platform::GalleryAccessStatus status, const std::string&) {
                                              OnGalleryAccess(*picture, status);
                                          });
}

void TransparencyCapture::OnGalleryAccess(const std::vector<uint8_t>& picture, platform::GalleryAccessStatus status) {
    // Any answer but Authorised ends the save without a message. The gallery is tested again
    // because the answer may come long after Compose tested it.
    if (status != platform::GalleryAccessStatus::Authorised || !_layers || !gallery)
        return;
    std::string fileName = std::filesystem::path(lastGirlPath).filename().string();
    gallery->SaveImageToGallery(picture, fileName,
                                [this](const platform::GallerySaveResult& result) { OnImageSaved(result); });
}

void TransparencyCapture::OnImageSaved(const platform::GallerySaveResult& result) {
    // The alert depends on `saved` alone, while the log also looks at the error text: a stored
    // picture that comes with an error shows the alert and is logged as a failure.
    if (result.saved)
        SaveImageToGalleryFinished();
    if (!_layers)
        return;
    // A save that did not store the picture is a failure even when the service gave no reason.
    if (!result.error.empty() || !result.saved)
        _layers->Log("Save image to gallery failed with error. Error: " +
                     (result.error.empty() ? std::string("the picture was not stored") : result.error));
    else
        _layers->Log("Save image to gallery finished successfully.");
}

void TransparencyCapture::SaveImageToGalleryFinished() {
    // Without an alert there is no button to press, so neither the interstitial nor
    // `savedAlertAnswered` follows.
    if (!_layers || !alertDialog)
        return;
    auto& local = localization::Local::getInstance(_layers->GetEngine());
    alertDialog->Show(local.getText(localization::Keys::avatarsaved), local.getText(localization::Keys::saved),
                      {{"OK", [this] { OnButtonPressed(); }}});
}

void TransparencyCapture::OnButtonPressed() {
    if (!_layers)
        return;
    // The overlay goes before the interstitial is requested, and listeners hear of the answer
    // last.
    Progress(*_layers, 1);
    _layers->ShowInterstitial();
    savedAlertAnswered.Invoke();
}
