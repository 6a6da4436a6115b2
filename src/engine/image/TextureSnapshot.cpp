/*
 * Captures a texture's picture so that it can be read or encoded later without the texture. A
 * snapshot holds either a copy of the pixels or, if they were not decoded yet, just the file path,
 * and WithPixels hides the difference from the readers. File pixels are not kept after use, so
 * each read of such a snapshot decodes again.
 */
#include "engine/image/TextureSnapshot.h"

#include "engine/image/ImageCodec.h"
#include "engine/io/FileIO.h"

namespace engine {

TextureSnapshot TextureSnapshot::Of(const Texture& texture) {
    TextureSnapshot snapshot;
    snapshot.format = texture.Format();
    // The path must be checked before Bytes is called, since that would decode the file and clear
    // it.
    snapshot.file = texture.PendingFile();
    if (snapshot.file.empty()) {
        std::span<const uint8_t> bytes = texture.Bytes();
        snapshot.decoded = {{bytes.begin(), bytes.end()}, texture.Width(), texture.Height()};
    }
    return snapshot;
}

TextureSnapshot::Decoded TextureSnapshot::DecodeFile() const {
    // A file that cannot be read or decoded yields an empty 0 x 0 picture, without a report.
    auto bytes = ReadFileBytes(file);
    if (!bytes)
        return {};
    try {
        ImageCodec::Picture picture = ImageCodec::Decode(*bytes);
        return {std::move(picture.rgba), picture.width, picture.height};
    } catch (const ImageError&) {
        return {};
    }
}

template <class Use> auto TextureSnapshot::WithPixels(const Use& use) const {
    if (file.empty())
        return use(decoded);
    return use(DecodeFile());
}

std::vector<Color> TextureSnapshot::GetPixels() const {
    return WithPixels(
        [](const Decoded& pixels) { return Texture::PixelsOf(pixels.rgba, pixels.width, pixels.height); });
}

ImageCodec::Picture TextureSnapshot::GetPicture() const {
    if (file.empty())
        return {decoded.width, decoded.height, decoded.rgba};
    // The decoded bytes belong to this call alone and can be moved out, unlike the snapshot's own,
    // which are copied above.
    Decoded read = DecodeFile();
    return {read.width, read.height, std::move(read.rgba)};
}

std::vector<uint8_t> TextureSnapshot::EncodeToPNG() const {
    return WithPixels([this](const Decoded& pixels) {
        return ImageCodec::EncodePng(pixels.rgba, pixels.width, pixels.height, format != TextureFormat::RGB24);
    });
}

std::vector<uint8_t> TextureSnapshot::EncodeToJPG(int quality) const {
    return WithPixels([quality](const Decoded& pixels) {
        return ImageCodec::EncodeJpeg(pixels.rgba, pixels.width, pixels.height, quality);
    });
}

} // namespace engine
