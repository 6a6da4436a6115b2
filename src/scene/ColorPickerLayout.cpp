#include "scene/ColorPickerLayout.h"

#include "engine/scene/CloneMap.h"

#include <algorithm>

namespace scene {

namespace {

// Places a rectangle by its top-left corner, in units from the top-left corner of its parent.
void PlaceTopLeft(engine::RectTransform* rect, float x, float y, float width, float height) {
    if (!rect)
        return;
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({x, -y});
    rect->SetSizeDelta({std::max(width, 0.0f), std::max(height, 0.0f)});
}

} // namespace

void ColorPickerLayout::OnFrame() {
    if (Transform().GetRect().Size() != arrangedFor)
        Arrange();
}

void ColorPickerLayout::Arrange() {
    engine::Vec2 size = Transform().GetRect().Size();
    arrangedFor = size;
    const float pad = padding;
    float colorsHeight = std::clamp(size.y * 0.24f, 120.0f, 170.0f);
    float top = size.y - colorsHeight - 3 * pad;
    float side = std::max(0.0f, std::min(top, size.x - 5 * pad - hueWidth - minimumColumnWidth));
    PlaceTopLeft(square, pad, pad, side, side);
    PlaceTopLeft(hue, pad + side + pad, pad - hueEndInset, hueWidth, side + 2 * hueEndInset);

    float columnX = pad + side + pad + hueWidth + pad;
    float columnWidth = size.x - columnX - pad;
    PlaceTopLeft(swatch, columnX, pad, swatchSize, swatchSize);
    PlaceTopLeft(hex, columnX + swatchSize + pad, pad, columnWidth - swatchSize - pad, swatchSize);
    float toggleY = pad + swatchSize + pad;
    for (engine::RectTransform* toggle : toggles)
        PlaceTopLeft(toggle, columnX, toggleY, toggleWidth, toggleHeight);
    // The rows share what is left of the square's height below the toggle.
    float rowsY = toggleY + toggleHeight + pad / 2;
    float rowHeight = std::max(0.0f, (pad + std::max(side, top) - rowsY) / 3);
    for (size_t i = 0; i < rows.size(); ++i)
        PlaceTopLeft(rows[i], columnX, rowsY + rowHeight * static_cast<float>(i), columnWidth, rowHeight);

    PlaceTopLeft(colors, pad, size.y - pad - colorsHeight, size.x - 2 * pad, colorsHeight);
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
