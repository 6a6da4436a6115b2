#pragma once

#include <filesystem>
#include <vector>

namespace platform::sdl {

// One font of the fallback chain: a file (a face of it, for font collections) and, optionally, the
// file of its bold weight, a collection with its faces in the same order. Without one, bold text is
// emboldened from the regular outlines.
struct FontFace {
    std::filesystem::path file;
    long faceIndex = 0;
    std::filesystem::path boldFile;
};

// The fonts of the text rasterizer in fallback order: a character is drawn with the first face that
// has it. The first face sets the line height and the baseline.
struct FontSet {
    std::vector<FontFace> faces;

    // The fonts the build subsets into the assets, each with its bold weight: Latin, Greek and Cyrillic,
    // then Arabic, Thai, and the CJK font for kana, kanji and Hangul.
    static FontSet InFolder(const std::filesystem::path& folder);
    // The same families as Debian's fonts-noto-core and fonts-noto-cjk install them, whole.
    static FontSet SystemNoto();
};

} // namespace platform::sdl
