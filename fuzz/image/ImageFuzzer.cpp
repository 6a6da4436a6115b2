// Decodes the input as the app decodes every picture it did not make itself (part images, slot
// previews, gallery backgrounds, banner pictures): the header's size, the whole picture, and the
// gallery's thumbnail, which a JPEG decodes at a reduced scale. The codecs pick PNG or JPEG by the
// signature. A picture that cannot be decoded must be refused with an ImageError, nothing else.

#include "engine/image/ImageCodec.h"
#include "ui/GalleryList.h"

#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> encoded(data, size);
    try {
        engine::ImageCodec::ReadSize(encoded);
    } catch (const engine::ImageError&) {
    }
    try {
        engine::ImageCodec::Decode(encoded);
    } catch (const engine::ImageError&) {
    }
    try {
        engine::ImageCodec::DecodeThumbnail(encoded, ui::GalleryList::thumbnailSide);
    } catch (const engine::ImageError&) {
    }
    return 0;
}
