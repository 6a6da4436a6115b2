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
    float top = size.y - colorsHeight - 3 * pad;
    float side = std::max(0.0f, std::min(top, size.x - 5 * pad - hueWidth - minimumColumnWidth));
    engine::Widgets::PlaceTopLeft(square, pad, pad, side, side);
    engine::Widgets::PlaceTopLeft(hue, pad + side + pad, pad - hueEndInset, hueWidth, side + 2 * hueEndInset);

    float columnX = pad + side + pad + hueWidth + pad;
    float columnWidth = size.x - columnX - pad;
    float bottom = pad + std::max(side, top);
    // Below the toggle the rows share what is left of the top area, up to a comfortable height each,
    // so that in a tall panel they stay together. When that leaves them cramped (a short, wide panel)
    // and there is room, they take a column of their own beside the swatch and the field.
    float rowsY = pad + swatchSize + pad / 2;
    float rowHeight = (bottom - rowsY) / 3;
    float rowsX = columnX, rowsWidth = columnWidth;
    if (rowHeight < minimumRowHeight && columnWidth >= minimumColumnWidth + pad + minimumRowsWidth) {
        rowsX = columnX + minimumColumnWidth + pad;
        rowsWidth = columnWidth - minimumColumnWidth - pad;
        columnWidth = minimumColumnWidth;
        rowsY = pad;
        rowHeight = (bottom - rowsY) / 3;
    }
    rowHeight = std::clamp(rowHeight, 0.0f, maximumRowHeight);
    for (size_t i = 0; i < rows.size(); ++i)
        engine::Widgets::PlaceTopLeft(rows[i], rowsX, rowsY + rowHeight * static_cast<float>(i), rowsWidth, rowHeight);

    // A narrow column keeps the field wide enough for its code: the swatch, pressed by no finger, shrinks.
    float swatchSide = std::clamp(columnWidth - pad - minimumHexWidth, swatchSize / 2, swatchSize);
    engine::Widgets::PlaceTopLeft(swatch, columnX, pad + (swatchSize - swatchSide) / 2, swatchSide, swatchSide);
    engine::Widgets::PlaceTopLeft(hex, columnX + swatchSide + pad, pad, columnWidth - swatchSide - pad, swatchSize);

    float colorsY = size.y - pad - colorsHeight;
    engine::Widgets::PlaceTopLeft(colors, pad, colorsY, size.x - 3 * pad - toggleWidth, colorsHeight);
    for (engine::RectTransform* toggle : toggles)
        engine::Widgets::PlaceTopLeft(toggle, size.x - pad - toggleWidth, colorsY, toggleWidth, colorsHeight);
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
