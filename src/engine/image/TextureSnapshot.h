#pragma once

#include "engine/image/ImageCodec.h"
#include "engine/image/Texture.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// A texture's pixels taken on the main thread, so that a worker thread can read or encode them while
// the main thread goes on using (and drawing) the texture: the image file when it is not decoded yet,
// else a copy of the decoded bytes. It shares nothing with the texture. The export hands its part
// pictures and its finished picture to the engine's worker this way.
class TextureSnapshot {
public:
    // Main thread.
    static TextureSnapshot Of(const Texture& texture);

    // Any thread, each as the texture itself would give it (GetPixels, EncodeToPNG, EncodeToJPG); a file
    // that cannot be read or decoded gives no pixels.
    std::vector<Color> GetPixels() const;
    // The RGBA8 pixels, top row first, with their size, as Texture::Bytes gives them.
    ImageCodec::Picture GetPicture() const;
    std::vector<uint8_t> EncodeToPNG() const;
    std::vector<uint8_t> EncodeToJPG(int quality = 90) const;

private:
    struct Decoded {
        std::vector<uint8_t> rgba;
        int width = 0;
        int height = 0;
    };
    Decoded DecodeFile() const;
    // use(const Decoded&) with the copied pixels, or with those decoded now from the file.
    template <class Use> auto WithPixels(const Use& use) const;

    std::filesystem::path file;
    Decoded decoded;
    TextureFormat format = TextureFormat::RGBA32;
};

} // namespace engine
