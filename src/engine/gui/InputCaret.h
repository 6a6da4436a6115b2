#pragma once

#include "engine/gui/Graphic.h"

#include <string>

namespace engine {

class InputField;

// Draws the caret of an InputField: a thin bar in its colour at the caret's place in the field's text
// label, while the field is focused and the caret's blink is on; while the whole text is selected, a
// see-through band of its colour over the text instead. It measures the text with the engine's
// text rasterizer, so it stands where the label draws the characters. The scene puts it on an object
// of its own (not a raycast target) above the text.
class InputCaret : public ComponentOf<InputCaret, Graphic> {
public:
    InputField* field = nullptr;
    // The bar's width in canvas units.
    float width = 4;
    // The opacity of the selection band, times the colour's.
    float selectionOpacity = 0.3f;

    void AppendDrawCommands(DrawContext& context) const override;
    void RemapReferences(const CloneMap& map) override;

protected:
    // The caret follows the field and the time, which no setter reports: a change asks for a redraw.
    void OnAfterFrame() override;

private:
    // What the caret draws, apart from the text, whose label reports its own changes.
    struct Look {
        bool selection = false;
        bool visible = false;
        size_t caret = 0;
        bool operator==(const Look&) const = default;
    };

    // The x of the caret from the start of the line and the line's width, in screen pixels.
    struct Measured {
        std::string text;
        size_t caret = 0;
        float pixelSize = 0;
        bool bold = false;
        float caretX = 0;
        float lineWidth = 0;
    };
    const Measured& Measure(const std::string& text, size_t caret, float pixelSize, bool bold) const;

    mutable Measured measured;
    Look shown;
};

} // namespace engine
