#include "platform/sdl/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform::sdl {

namespace {

// Sizes are given in pixels: at 72 dots per inch a point is a pixel.
constexpr unsigned kPixelDpi = 72;
// Glyph coverage does not depend on the size, so it is asked of the face at one size.
constexpr int kProbeSize = 16;

} // namespace

FontCache::FontCache(FontSet fonts) : fonts(std::move(fonts)) {
    // The font library counts its initialisations and shuts down on the last TTF_Quit.
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("the font library does not start: ") + TTF_GetError());
    }
}

FontCache::~FontCache() {
    for (auto& [key, entry] : opened) {
        if (entry.font != nullptr) {
            TTF_CloseFont(entry.font);
        }
    }
    TTF_Quit();
}

TTF_Font* FontCache::Get(size_t face, FontWeight weight, int pixelSize) {
    if (face >= fonts.faces.size()) {
        return nullptr;
    }
    const Key key{face, weight, std::max(pixelSize, 1)};
    auto found = opened.find(key);
    if (found == opened.end()) {
        if (opened.size() >= kMaxOpenFonts) {
            EvictLeastRecentlyUsed();
        }
        // A file that does not open is remembered as null, so that it is not tried on every call.
        found = opened.emplace(key, Entry{Open(face, weight, std::get<2>(key)), 0}).first;
    }
    found->second.lastUse = ++useCounter;
    return found->second.font;
}

bool FontCache::Has(size_t face, char32_t c) {
    TTF_Font* font = Get(face, FontWeight::Regular, kProbeSize);
    return font != nullptr && TTF_GlyphIsProvided32(font, c) != 0;
}

int FontCache::FirstUsableFace() {
    for (size_t face = 0; face < fonts.faces.size(); ++face) {
        if (Get(face, FontWeight::Regular, kProbeSize) != nullptr) {
            return static_cast<int>(face);
        }
    }
    return -1;
}

TTF_Font* FontCache::Open(size_t face, FontWeight weight, int pixelSize) const {
    const FontFace& source = fonts.faces[face];
    if (weight == FontWeight::Bold && !source.boldFile.empty()) {
        if (TTF_Font* bold =
                TTF_OpenFontIndexDPI(source.boldFile.c_str(), pixelSize, source.faceIndex, kPixelDpi, kPixelDpi)) {
            return bold;
        }
    }
    TTF_Font* font = TTF_OpenFontIndexDPI(source.file.c_str(), pixelSize, source.faceIndex, kPixelDpi, kPixelDpi);
    if (font != nullptr && weight == FontWeight::Bold) {
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    return font;
}

void FontCache::EvictLeastRecentlyUsed() {
    auto oldest = std::min_element(opened.begin(), opened.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    if (oldest->second.font != nullptr) {
        TTF_CloseFont(oldest->second.font);
    }
    opened.erase(oldest);
}

} // namespace platform::sdl
