#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// What a texture keeps of its pixels when encoded; decoded and drawn pixels are always RGBA8.
enum class TextureFormat { RGBA32, ARGB32, RGB24 };

// A picture in memory: 8-bit RGBA pixels, stored row by row from the top. The float pixel operations
// count rows from the bottom, as the export's arithmetic does, and saturate to 0..1 when writing.
// A texture made from a file decodes lazily: its size is read on first use, its pixels when first needed,
// so that probing and listing resources costs no decoding.
class Texture {
public:
    // Told why the picture of a texture made from a file cannot be read or decoded (the texture is then
    // empty): once, on the thread that first needs its size or pixels.
    using FailureReport = std::function<void(const std::string& reason)>;

    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    // A texture whose pixels come from an image file, decoded on first use.
    static std::shared_ptr<Texture> FromFile(std::filesystem::path file, FailureReport onFailure = {});

    int Width() const;
    int Height() const;
    TextureFormat Format() const { return format; }
    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }

    // The RGBA8 bytes, width x height x 4, top row first.
    std::span<const uint8_t> Bytes() const;
    std::span<uint8_t> MutableBytes();

    // All pixels as floats, row 0 at the bottom: index y x width + x.
    std::vector<Color> GetPixels() const;
    // GetPixels of RGBA8 bytes stored top row first, width x height x 4 of them.
    static std::vector<Color> PixelsOf(std::span<const uint8_t> rgba, int width, int height);
    // Writes all pixels (row 0 at the bottom), each channel saturated to 0..1; needs width x height colours.
    void SetPixels(std::span<const Color> pixels);
    Color GetPixel(int x, int yFromBottom) const;
    void SetPixel(int x, int yFromBottom, Color c);
    // Copies the RGBA8 bytes of another picture of the same size into this one.
    void SetBytes(std::span<const uint8_t> rgba);

    // Marks the pixels changed, so that the drawing backend uploads them again.
    void Apply() { ++revision; }
    uint64_t Revision() const { return revision; }

    // Resizes in place with bilinear filtering (the aspect ratio is not kept). Throws on a size of 0.
    void Resize(int newWidth, int newHeight);
    // Makes the texture a picture of this size with every pixel transparent black, in the memory it has
    // when that is large enough (a label drawing its text again); then Apply, as after any new pixels.
    // Throws on a negative size.
    void Reshape(int newWidth, int newHeight);

    // Replaces size and pixels by the decoded PNG or JPEG; throws ImageError on bad data or a picture
    // over the decode limits, leaving the texture as it was.
    void LoadImage(std::span<const uint8_t> encoded);
    std::vector<uint8_t> EncodeToPNG() const; // RGB without alpha when the format is RGB24
    std::vector<uint8_t> EncodeToJPG(int quality = 90) const;

    // The image file whose pixels are not decoded yet; empty once they are (or for a texture made in memory).
    const std::filesystem::path& PendingFile() const { return pendingFile; }

    // Drawing backends keep their upload of this texture here; it dies with the texture.
    mutable std::shared_ptr<void> backendCache;
    mutable uint64_t backendRevision = UINT64_MAX;

private:
    void EnsureSize() const;
    void EnsurePixels() const;
    // The file's bytes, or none after reporting why not.
    std::optional<std::vector<uint8_t>> ReadPendingFile(const std::filesystem::path& file) const;
    void ReportFailure(const std::string& reason) const;

    mutable int width = 0;
    mutable int height = 0;
    TextureFormat format;
    std::string name;
    mutable std::vector<uint8_t> pixels;
    mutable std::filesystem::path pendingFile; // set while the pixels are not decoded yet
    mutable FailureReport onFailure;
    uint64_t revision = 0;
};

} // namespace engine
