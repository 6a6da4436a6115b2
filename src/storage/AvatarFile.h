#pragma once

#include "engine/math/Color.h"
#include "storage/AvatarState.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

// The avatar file: the text form of a saved avatar (the part list of every visible layer and the colour
// of every colour tag) and its lenient reading. It writes an AvatarState and hands what it reads to a
// Target, in file order; this class touches no file and no scene.
class AvatarFile {
public:
    // The part index that makes the background show its gallery picture instead of a part.
    static constexpr int customImageMarker = -2147483647 - 1;

    // What a read file is applied to, in file order.
    class Target {
    public:
        virtual ~Target() = default;
        virtual bool HasLayer(const std::string& title) = 0;
        virtual void SetPart(const std::string& title, int part) = 0;
        // The background entry holds the gallery-picture marker.
        virtual void SetCustomBackground() = 0;
        virtual void ChangeColor(const std::string& tag, engine::Color color) = 0;
    };

    // A file that cannot be applied further; what was applied before the fault stays applied.
    class Fault : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // The whole text of `avatar` (its gallery picture is a file of its own, its unsaved colours are in
    // none): the layers in the order
    // given, the colours in ascending tag order, a colour component that is not a finite number as 0.
    // Titles and tags are written verbatim, so they must hold no double quote, backslash or control
    // character.
    static std::string Write(const AvatarState& avatar);
    // A part list as the file writes it: the indices in decimal, joined by ", " ("" for none).
    static std::string PartList(const std::vector<int>& parts);
    // Tag order as a person reads it: letters compare without case first, lower case before upper case
    // on a tie.
    static bool TagLess(const std::string& a, const std::string& b);

    // Parses any JSON layout and applies it to `target`: the part lists of the layers it knows, then the
    // colours, whose components read as 0 where they are not finite ("NaN", "Infinity") or beyond a
    // float's range ("1e-50"). Throws Fault at the first entry that cannot be applied, and for text
    // that is no JSON.
    static void Read(std::string_view text, Target& target);
};

} // namespace storage
