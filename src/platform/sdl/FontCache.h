#pragma once

#include "platform/sdl/FontSet.h"

#include <cstdint>
#include <map>
#include <tuple>

struct _TTF_Font;

namespace platform::sdl {

enum class FontWeight { Regular, Bold };

// The opened fonts of one text rasterizer: a TTF_Font per face, weight and pixel size, opened on first
// use and closed with the cache. Each cache holds one reference on the font library, so several
// rasterizers (tests) can live side by side. SdlTextRasterizer owns one.
class FontCache {
public:
    explicit FontCache(FontSet fonts);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    size_t FaceCount() const { return fonts.faces.size(); }
    // The face at `pixelSize` pixels per em; null when its file cannot be opened. Bold comes from the
    // face's bold file, else the regular outlines are emboldened. The pointer stays valid until
    // kMaxOpenFonts other fonts have been opened since its last use.
    _TTF_Font* Get(size_t face, FontWeight weight, int pixelSize);
    // Whether the face has a glyph for `c`; false when its file cannot be opened.
    bool Has(size_t face, char32_t c);
    // The first face that opens: it draws what no face has (as the font's missing-glyph box).
    int FirstUsableFace();

    static constexpr size_t kMaxOpenFonts = 48;

private:
    using Key = std::tuple<size_t, FontWeight, int>;
    struct Entry {
        _TTF_Font* font = nullptr;
        uint64_t lastUse = 0;
    };

    _TTF_Font* Open(size_t face, FontWeight weight, int pixelSize) const;
    void EvictLeastRecentlyUsed();

    FontSet fonts;
    std::map<Key, Entry> opened;
    uint64_t useCounter = 0;
};

} // namespace platform::sdl
