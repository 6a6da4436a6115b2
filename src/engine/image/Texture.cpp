/*
 * Holds an RGBA8 picture that is either made in memory or loaded from a file on demand. The
 * pending path is the state that drives loading: while it is set, asking for the size reads just
 * the dimensions, and the pixel accessors decode the file and clear the path. Pixels lie top row
 * first, so the float operations flip rows on the way in and out. Resize and LoadImage raise the
 * revision themselves; after the other writes the caller must call Apply.
 */
#include "engine/image/Texture.h"

#include "engine/image/ImageCodec.h"
#include "engine/image/PixelRows.h"
#include "engine/io/FileIO.h"

#include <stdexcept>
#include <utility>

namespace engine {

Texture::Texture(int width, int height, TextureFormat format) : width(width), height(height), format(format) {
    if (width < 0 || height < 0)
        throw std::invalid_argument("a texture cannot have a negative size");
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
}

std::shared_ptr<Texture> Texture::FromFile(std::filesystem::path file, FailureReport onFailure) {
    // The zero width is what EnsureSize takes as a size not read yet.
    auto texture = std::make_shared<Texture>(0, 0);
    texture->pendingFile = std::move(file);
    texture->onFailure = std::move(onFailure);
    return texture;
}

std::optional<std::vector<uint8_t>> Texture::ReadPendingFile(const std::filesystem::path& file) const {
    try {
        return ReadWholeFile(file);
    } catch (const FileReadError& error) {
        ReportFailure(error.what());
        return std::nullopt;
    }
}

void Texture::ReportFailure(const std::string& reason) const {
    // The callback is taken out before it runs, so it fires at most once even if it calls back
    // into this texture.
    if (FailureReport report = std::exchange(onFailure, nullptr))
        report(reason);
}

void Texture::EnsureSize() const {
    if (pendingFile.empty() || width > 0)
        return;
    auto bytes = ReadPendingFile(pendingFile);
    if (!bytes) {
        // Forgetting the path stops later calls from trying the unreadable file again; the texture
        // stays 0 x 0.
        pendingFile.clear();
        return;
    }
    try {
        // On success the path stays set, because the pixels are still to be decoded; EnsurePixels
        // then reads the file again.
        ImageCodec::Size size = ImageCodec::ReadSize(*bytes);
        width = size.width;
        height = size.height;
    } catch (const ImageError& error) {
        pendingFile.clear();
        ReportFailure(error.what());
    }
}

void Texture::EnsurePixels() const {
    if (pendingFile.empty())
        return;
    std::filesystem::path file = std::move(pendingFile);
    // A moved-from path has no guaranteed value, so it is cleared explicitly. Doing this before
    // decoding means the file is tried once, whatever the outcome.
    pendingFile.clear();
    auto bytes = ReadPendingFile(file);
    if (!bytes)
        return;
    try {
        ImageCodec::Picture picture = ImageCodec::Decode(*bytes);
        width = picture.width;
        height = picture.height;
        pixels = std::move(picture.rgba);
    } catch (const ImageError& error) {
        // The size may already have been read from the header, so it is reset to agree with the
        // empty pixels.
        width = height = 0;
        pixels.clear();
        ReportFailure(error.what());
    }
    // No load can follow, so the callback and whatever it captured are released.
    onFailure = nullptr;
}

int Texture::Width() const {
    EnsureSize();
    return width;
}

int Texture::Height() const {
    EnsureSize();
    return height;
}

std::span<const uint8_t> Texture::Bytes() const {
    EnsurePixels();
    return pixels;
}

// The span points into the pixel storage, so Resize, Reshape or LoadImage can leave it dangling.
std::span<uint8_t> Texture::MutableBytes() {
    EnsurePixels();
    return pixels;
}

std::vector<Color> Texture::GetPixels() const {
    EnsurePixels();
    return PixelsOf(pixels, width, height);
}

std::vector<Color> Texture::PixelsOf(std::span<const uint8_t> rgba, int width, int height) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return {};
    std::vector<Color> out(static_cast<size_t>(width) * static_cast<size_t>(height));
    // Output row 0 is the bottom one: with height 3, y = 0 reads stored row 2 and y = 2 reads
    // stored row 0.
    for (int y = 0; y < height; ++y)
        PixelRows::ToColors(rgba.data() + static_cast<size_t>(height - 1 - y) * width * 4,
                            out.data() + static_cast<size_t>(y) * width, width);
    return out;
}

void Texture::SetPixels(std::span<const Color> colors) {
    EnsurePixels();
    if (colors.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        throw std::invalid_argument("SetPixels needs exactly width x height colours");
    for (int y = 0; y < height; ++y)
        PixelRows::ToBytes(colors.data() + static_cast<size_t>(y) * width,
                           pixels.data() + static_cast<size_t>(height - 1 - y) * width * 4, width);
}

Color Texture::GetPixel(int x, int yFromBottom) const {
    EnsurePixels();
    if (x < 0 || yFromBottom < 0 || x >= width || yFromBottom >= height)
        return Color::Clear();
    // In a 4 x 3 picture, pixel (1, 0) lies in stored row 2, at byte (2 * 4 + 1) * 4 = 36.
    const uint8_t* p = pixels.data() + (static_cast<size_t>(height - 1 - yFromBottom) * width + x) * 4;
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Texture::SetPixel(int x, int yFromBottom, Color c) {
    EnsurePixels();
    if (x < 0 || yFromBottom < 0 || x >= width || yFromBottom >= height)
        return;
    uint8_t* p = pixels.data() + (static_cast<size_t>(height - 1 - yFromBottom) * width + x) * 4;
    p[0] = Color::ToByte(c.r);
    p[1] = Color::ToByte(c.g);
    p[2] = Color::ToByte(c.b);
    p[3] = Color::ToByte(c.a);
}

void Texture::SetBytes(std::span<const uint8_t> rgba) {
    EnsurePixels();
    if (rgba.size() != pixels.size())
        throw std::invalid_argument("SetBytes needs exactly width x height x 4 bytes");
    std::copy(rgba.begin(), rgba.end(), pixels.begin());
}

void Texture::Resize(int newWidth, int newHeight) {
    EnsurePixels();
    if (newWidth <= 0 || newHeight <= 0)
        throw std::invalid_argument("a texture cannot be resized to an empty size");
    // An empty picture has nothing to sample, so the new one starts transparent black.
    if (width == 0 || height == 0) {
        pixels.assign(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight) * 4, 0);
    } else {
        pixels = ImageCodec::ResizeBilinear(pixels, width, height, newWidth, newHeight);
    }
    width = newWidth;
    height = newHeight;
    Apply();
}

void Texture::Reshape(int newWidth, int newHeight) {
    if (newWidth < 0 || newHeight < 0)
        throw std::invalid_argument("a texture cannot have a negative size");
    // The old file is dropped undecoded; otherwise the next pixel access would load it over the
    // new picture.
    pendingFile.clear();
    width = newWidth;
    height = newHeight;
    pixels.assign(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight) * 4, 0);
}

void Texture::LoadImage(std::span<const uint8_t> encoded) {
    // Decoding into a local first keeps the texture untouched if it throws.
    ImageCodec::Picture picture = ImageCodec::Decode(encoded);
    pendingFile.clear();
    width = picture.width;
    height = picture.height;
    pixels = std::move(picture.rgba);
    // A former RGB24 format would make EncodeToPNG drop the new picture's alpha.
    format = TextureFormat::RGBA32;
    Apply();
}

std::vector<uint8_t> Texture::EncodeToPNG() const {
    EnsurePixels();
    return ImageCodec::EncodePng(pixels, width, height, format != TextureFormat::RGB24);
}

std::vector<uint8_t> Texture::EncodeToJPG(int quality) const {
    EnsurePixels();
    return ImageCodec::EncodeJpeg(pixels, width, height, quality);
}

} // namespace engine
