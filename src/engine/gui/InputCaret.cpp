/*
 * Draws the text cursor or the selection band of an input field as one untextured rectangle.
 * Drawing reads the field's state and the label's screen rectangle, then works out where the line
 * starts from its measured width and the label's alignment. After each frame the state is compared
 * with what was last noted, and a redraw is requested only on a difference.
 */
#include "engine/gui/InputCaret.h"

#include "engine/Engine.h"
#include "engine/backend/TextRasterizer.h"
#include "engine/gui/InputField.h"
#include "engine/scene/CloneMap.h"

#include <cmath>

namespace engine {

namespace {

// The share of the free width put before the line, and of the free height above it, as the label does.
Vec2 AlignmentFractions(TextAnchor anchor) {
    int index = static_cast<int>(anchor);
    // The enum's values must run in rows of three: index 5 gives 1 and 0.5, all the free width
    // before the line and half the free height above it.
    return {(index % 3) * 0.5f, (index / 3) * 0.5f};
}

} // namespace

const InputCaret::Measured& InputCaret::Measure(const std::string& text, size_t caret, float pixelSize,
                                                bool bold) const {
    // Only the last measurement is kept, so a blinking caret over unchanged text costs no new
    // measuring. The returned reference is overwritten by the next call with other arguments.
    if (measured.text == text && measured.caret == caret && measured.pixelSize == pixelSize && measured.bold == bold)
        return measured;
    TextRasterizer& rasterizer = GetEngine().Text();
    TextRequest request;
    request.pixelSize = pixelSize;
    request.bold = bold;
    // The caret counts bytes of the string and must not exceed its length, or substr throws.
    request.text = text.substr(0, caret);
    float caretX = request.text.empty() ? 0 : rasterizer.Measure(request).x;
    request.text = text;
    float lineWidth = text.empty() ? 0 : rasterizer.Measure(request).x;
    measured = {text, caret, pixelSize, bold, caretX, lineWidth};
    return measured;
}

void InputCaret::AppendDrawCommands(DrawContext& context) const {
    bool selection = field && field->HasSelection();
    // CaretVisible is false while text is selected, so the selection needs its own test.
    if (!field || !field->textComponent || !(selection || field->CaretVisible()))
        return;
    const Label& label = *field->textComponent;
    float scale = std::abs(context.mapping.scale.y);
    float pixelSize = std::round(label.FontSize() * scale);
    if (pixelSize < 1)
        return;
    // The caret lives in the label's rectangle, whatever object carries this graphic.
    Rect box = label.Transform().ScreenRect();
    const Measured& m = Measure(field->Text(), field->Caret(), pixelSize, label.Bold());
    Vec2 fractions = AlignmentFractions(label.Alignment());
    float height = std::round(pixelSize * 1.15f);
    // With a box 200 wide, a line of 120 and a fraction of 0.5, the line starts 40 pixels in.
    float lineX = box.x + (box.width - m.lineWidth) * fractions.x;
    float y = std::round(box.y + (box.height - height) * fractions.y);
    if (selection) {
        Color band = DrawColor();
        band.a *= selectionOpacity;
        context.list.commands.push_back(
            {nullptr, {}, {std::round(lineX), y, std::round(m.lineWidth), height}, band, context.clip});
        return;
    }
    float barWidth = std::max(1.0f, std::round(width * scale));
    // Centred on the caret's place: a line at 40, a caret 60 into it and a bar of 4 give x 98.
    float x = std::round(lineX + m.caretX - barWidth / 2);
    context.list.commands.push_back({nullptr, {}, {x, y, barWidth, height}, DrawColor(), context.clip});
}

void InputCaret::OnAfterFrame() {
    // Without a field this stays at its defaults, so losing the field while something was shown
    // asks for one more redraw.
    Look now;
    if (field)
        now = {field->HasSelection(), field->CaretVisible(), field->Caret()};
    if (now == shown)
        return;
    shown = now;
    RequestRedraw();
}

void InputCaret::RemapReferences(const CloneMap& map) { map.Remap(field); }

} // namespace engine
