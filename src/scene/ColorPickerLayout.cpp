#include "scene/ColorPickerLayout.h"

#include "engine/gui/kit/Widgets.h"
#include "engine/scene/CloneMap.h"

#include <algorithm>

namespace scene {

void ColorPickerLayout::OnFrame() {
    if (Transform().GetRect().Size() != arrangedFor)
        Arrange();
}

void ColorPickerLayout::Arrange() {
    engine::Vec2 size = Transform().GetRect().Size();
    arrangedFor = size;
    const float pad = padding;
    float colorsHeight = std::clamp(size.y * 0.24f, minimumColorsHeight, std::max(minimumColorsHeight, 170.0f));
    // The square fills the height above the bottom line, as far as the column's width allows.
    auto topFor = [&](float colors) { return std::max(0.0f, size.y - colors - 3 * pad); };
    auto sideFor = [&](float top) {
        return std::max(0.0f, std::min(top, size.x - 3 * pad - hueWidth - minimumColumnWidth));
    };
    float top = topFor(colorsHeight);
    float side = sideFor(top);
    float columnWidth = size.x - pad - side - hueWidth - pad;

    // Below the field the rows share what is left of the top area, up to a finger's height each, so
    // that in a tall panel they stay together. When that leaves them short and the column is wide
    // enough (a tablet), they take a column of their own beside the swatch and the field; else (a
    // phone) they take the whole column, and the bottom line makes room for the field by taking its
    // least height.
    float belowField = swatchSize + pad / 2; // from the top area's top
    RowsPlace place = RowsPlace::BelowField;
    if ((top - belowField) / 3 < touchRowHeight)
        place =
            columnWidth >= minimumColumnWidth + pad + minimumRowsWidth ? RowsPlace::OwnColumn : RowsPlace::WholeColumn;
    if (place == RowsPlace::WholeColumn) {
        colorsHeight = minimumColorsHeight;
        top = topFor(colorsHeight);
        side = sideFor(top);
        columnWidth = size.x - pad - side - hueWidth - pad;
    }
    float rowsTop = place == RowsPlace::BelowField ? belowField : 0;
    float rowHeight = std::clamp((top - rowsTop) / 3, 0.0f, touchRowHeight);
    // What the top area holds may be shorter than the room for it (a square held back by the width):
    // the panel's parts then stay together, centred from top to bottom.
    float shift = (top - std::max(side, rowsTop + 3 * rowHeight)) / 2;
    float y = pad + shift;
    engine::Widgets::PlaceTopLeft(square, pad, y, side, side);
    engine::Widgets::PlaceTopLeft(hue, pad + side, y - hueEndInset, hueWidth, side + 2 * hueEndInset);

    float columnX = pad + side + hueWidth;
    float rowsX = columnX, rowsWidth = columnWidth;
    if (place == RowsPlace::OwnColumn) {
        rowsX = columnX + minimumColumnWidth + pad;
        rowsWidth = columnWidth - minimumColumnWidth - pad;
        columnWidth = minimumColumnWidth;
    }
    for (size_t i = 0; i < rows.size(); ++i)
        engine::Widgets::PlaceTopLeft(rows[i], rowsX, y + rowsTop + rowHeight * static_cast<float>(i), rowsWidth,
                                      rowHeight);

    if (place != RowsPlace::WholeColumn) {
        // A narrow column keeps the field wide enough for its code: the swatch, pressed by no finger,
        // shrinks.
        float swatchSide = std::clamp(columnWidth - pad - minimumHexWidth, swatchSize / 2, swatchSize);
        engine::Widgets::PlaceTopLeft(swatch, columnX, y + (swatchSize - swatchSide) / 2, swatchSide, swatchSide);
        engine::Widgets::PlaceTopLeft(hex, columnX + swatchSide + pad, y, columnWidth - swatchSide - pad, swatchSize);
    }
    PlaceBottomLine(size, size.y - pad - colorsHeight - shift, colorsHeight, place == RowsPlace::WholeColumn);
}

void ColorPickerLayout::PlaceBottomLine(engine::Vec2 size, float colorsY, float colorsHeight, bool withField) {
    const float pad = padding;
    float toggleX = size.x - pad - toggleWidth;
    for (engine::RectTransform* toggle : toggles)
        engine::Widgets::PlaceTopLeft(toggle, toggleX, colorsY, toggleWidth, colorsHeight);
    float colorsEnd = toggleX - pad;
    // Beside the field the swatch would hide the last colour buttons, so that nothing shows that the
    // row scrolls; it stays out, as the knobs show the colour too.
    if (swatch)
        swatch->Object().SetActive(!withField);
    if (withField) {
        float hexX = colorsEnd - minimumHexWidth;
        engine::Widgets::PlaceTopLeft(hex, hexX, colorsY + (colorsHeight - swatchSize) / 2, minimumHexWidth,
                                      swatchSize);
        colorsEnd = hexX - pad;
    }
    engine::Widgets::PlaceTopLeft(colors, pad, colorsY, std::max(0.0f, colorsEnd - pad), colorsHeight);
}

void ColorPickerLayout::RemapReferences(const engine::CloneMap& map) {
    square = map.Map(square);
    hue = map.Map(hue);
    swatch = map.Map(swatch);
    hex = map.Map(hex);
    for (auto*& toggle : toggles)
        toggle = map.Map(toggle);
    for (auto*& row : rows)
        row = map.Map(row);
    colors = map.Map(colors);
}

} // namespace scene
