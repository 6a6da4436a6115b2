#pragma once

#include "engine/backend/TextRasterizer.h"
#include "engine/gui/Graphic.h"
#include "engine/image/Texture.h"

#include <memory>
#include <string>

namespace engine {

// Where a label's text block sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A text label: UTF-8 text shaped and laid out by the engine's text rasterizer in every script, drawn in
// its colour inside its rectangle. With best fit, the font shrinks (down to `minSize`) until the text
// fits the rectangle, a word too wide for it included (only at the smallest size does it break between
// its letters). The picture of the text is made again only when what it shows changes.
class Label : public ComponentOf<Label, Graphic> {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string t) {
        if (t == text)
            return;
        text = std::move(t);
        RequestRedraw();
    }
    float FontSize() const { return fontSize; }
    void SetFontSize(float size) { Assign(fontSize, size); }
    bool Bold() const { return bold; }
    void SetBold(bool value) { Assign(bold, value); }
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor a) { Assign(alignment, a); }
    // Wrap long lines at the rectangle's width (else lines only break at "\n").
    void SetWrap(bool value) { Assign(wrap, value); }
    void SetBestFit(bool value, float minSize = 10) {
        Assign(bestFit, value);
        Assign(bestFitMin, minSize);
    }
    void SetLineSpacing(float spacing) { Assign(lineSpacing, spacing); }
    // True when the text drawn last did not fit the rectangle even at the smallest best-fit size; always
    // false without best fit. Valid once the label has been drawn with its current text and size.
    bool Overflowed() const { return overflowed; }

    void AppendDrawCommands(DrawContext& context) const override;

private:
    // How the text is laid out in pixels for one picture of it.
    struct Layout {
        float pixelSize = 0;
        float wrapWidth = 0;
        float boxHeight = 0;
        bool bold = false;
        TextAnchor alignment = TextAnchor::UpperLeft;
        float lineSpacing = 1;
        bool operator==(const Layout&) const = default;
    };
    // The picture last made, and the text and layout it shows; the coverage it was made from is kept for
    // its storage. A copy of the label (a clone) starts without them, since the picture is redrawn in
    // place when the text changes.
    struct Rendered {
        std::string text;
        Layout layout;
        std::shared_ptr<Texture> texture;
        TextImage coverage;
        Rendered() = default;
        Rendered(const Rendered&) {}
        Rendered& operator=(const Rendered&) { return *this; }
    };
    void Render(const Layout& wanted, float boxWidth) const;

    std::string text;
    float fontSize = 40;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool bestFit = false;
    float bestFitMin = 10;
    float lineSpacing = 1;
    mutable Rendered rendered;
    mutable bool overflowed = false;
};

} // namespace engine
