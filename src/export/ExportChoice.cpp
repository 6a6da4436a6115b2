/*
 * Carries the export options between the stored settings and the finished file: Stored and Store
 * translate them from and to integers, LayersOf filters what is composed, and Encode turns the
 * composed pixels into file bytes. Resized and Encode expect a 1024 x 1024 RGBA8 picture. Resizing
 * comes before encoding, so the JPEG step blends with white at the final side.
 */
#include "export/ExportChoice.h"

#include "engine/image/ImageCodec.h"
#include "engine/image/Resampler.h"
#include "engine/settings/Settings.h"
#include "model/Layer.h"

#include <algorithm>

namespace {

const std::string sizeKey = "ExportSize";
const std::string backgroundKey = "ExportBackground";
const std::string formatKey = "ExportFormat";
const std::string backgroundTitle = "background";
constexpr int composedSide = 1024;
constexpr int jpegQuality = 90;

} // namespace

bool ExportChoice::IsOfferedSize(int side) { return std::find(sizes.begin(), sizes.end(), side) != sizes.end(); }

ExportChoice ExportChoice::Stored(const engine::Settings& settings) {
    ExportChoice choice;
    // Each value is checked by itself: a stored size of 300 leaves 1024 in place without affecting
    // the other two.
    if (int side = settings.GetInt(sizeKey, choice.size); IsOfferedSize(side))
        choice.size = side;
    if (int background = settings.GetInt(backgroundKey, 1); background == 0 || background == 1)
        choice.background = background == 1;
    if (int format = settings.GetInt(formatKey, 0); format == 0 || format == 1)
        choice.format = format == 1 ? Format::Jpeg : Format::Png;
    return choice;
}

void ExportChoice::Store(engine::Settings& settings) const {
    settings.SetInt(sizeKey, size);
    settings.SetInt(backgroundKey, background ? 1 : 0);
    settings.SetInt(formatKey, format == Format::Jpeg ? 1 : 0);
}

std::string ExportChoice::Extension() const { return format == Format::Jpeg ? ".jpg" : ".png"; }

std::vector<model::Layer*> ExportChoice::LayersOf(const std::vector<model::Layer*>& loadedParts) const {
    // Works on a copy, so that the caller's list keeps its background layer.
    std::vector<model::Layer*> layers = loadedParts;
    if (!background)
        std::erase_if(layers, [](const model::Layer* layer) { return layer && layer->title == backgroundTitle; });
    return layers;
}

std::vector<uint8_t> ExportChoice::Resized(std::span<const uint8_t> rgba) const {
    if (size == composedSide)
        return {rgba.begin(), rgba.end()};
    return engine::Resampler::Resize(rgba, composedSide, composedSide, size, size);
}

std::vector<uint8_t> ExportChoice::Encode(std::span<const uint8_t> rgba) const {
    // The default picture goes to the encoder as it is, so that its file stays the one it always was.
    std::vector<uint8_t> resized = size == composedSide ? std::vector<uint8_t>() : Resized(rgba);
    // An empty `resized` stands for the default size; otherwise the span points into `resized`,
    // which has to live until the encoder returns.
    std::span<const uint8_t> picture = resized.empty() ? rgba : resized;
    if (format == Format::Jpeg)
        return EncodeJpegOnWhite(picture, size);
    return engine::ImageCodec::EncodePng(picture, size, size, true);
}

std::vector<uint8_t> ExportChoice::EncodeJpegOnWhite(std::span<const uint8_t> rgba, int side) {
    std::vector<uint8_t> onWhite(rgba.begin(), rgba.end());
    for (size_t i = 0; i + 3 < onWhite.size(); i += 4) {
        unsigned alpha = onWhite[i + 3];
        // Adding 127 rounds the division to the nearest: black at alpha 128 gives (0 + 32385 +
        // 127) / 255 = 127, and at alpha 0 it gives 255.
        for (size_t c = 0; c < 3; ++c)
            onWhite[i + c] = uint8_t((onWhite[i + c] * alpha + 255 * (255 - alpha) + 127) / 255);
        onWhite[i + 3] = 255;
    }
    return engine::ImageCodec::EncodeJpeg(onWhite, side, side, jpegQuality);
}
