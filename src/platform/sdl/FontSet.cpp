/*
 * Builds the lists of font faces that FontCache opens: Latin first, then Arabic, Thai and CJK.
 * Only paths are put together here; a missing file shows when the cache tries to open it.
 */
#include "platform/sdl/FontSet.h"

namespace platform::sdl {

FontSet FontSet::InFolder(const std::filesystem::path& folder) {
    // Each entry is the regular file, the face index and the bold file. The order matters, since
    // FontCache::FirstUsableFace takes the first face that opens.
    return {{
        {folder / "NotoSans-Regular.ttf", 0, folder / "NotoSans-Bold.ttf"},
        {folder / "NotoSansArabic-Regular.ttf", 0, folder / "NotoSansArabic-Bold.ttf"},
        {folder / "NotoSansThai-Regular.ttf", 0, folder / "NotoSansThai-Bold.ttf"},
        {folder / "NotoSansCJK-Regular.otf", 0, folder / "NotoSansCJK-Bold.otf"},
    }};
}

FontSet FontSet::SystemNoto() {
    const std::filesystem::path core = "/usr/share/fonts/truetype/noto";
    // Face 0 of the collection is the Japanese one; it covers kana, kanji and Hangul.
    return {{
        {core / "NotoSans-Regular.ttf", 0, core / "NotoSans-Bold.ttf"},
        {core / "NotoSansArabic-Regular.ttf", 0, core / "NotoSansArabic-Bold.ttf"},
        {core / "NotoSansThai-Regular.ttf", 0, core / "NotoSansThai-Bold.ttf"},
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0,
         "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"},
    }};
}

} // namespace platform::sdl
