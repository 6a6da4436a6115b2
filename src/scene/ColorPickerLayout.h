#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace scene {

// Places the parts of the colour-picker panel in its rectangle whenever the rectangle's size changes:
// the square (as large as fits) at the top left with the hue strip beside it, the swatch and the hex
// field at the top of the right column with the three RGB rows below them, and along the bottom the row
// of the palette's colour buttons with the RGB toggle at its end. Built for a panel of about 1000 x 700
// canvas units (the editor's content area in portrait); in a wider landscape panel the right column
// grows, and in a short, wide one (a tablet in portrait) the RGB rows move to a column of their own.
// What a finger presses (the hex field, the toggle, the colour buttons, the hue strip's place and each
// RGB row) is at least 144 units, 48 dp on a phone. A phone's column is too short for the field above
// three such rows, so there the rows take the whole column and the field moves to the bottom line,
// between the colour buttons and the toggle, without the swatch. In a narrow column the swatch gives the field
// room for its code. BuildColorPicker puts it on the panel's root and sets its references.
class ColorPickerLayout : public engine::ComponentOf<ColorPickerLayout> {
public:
    float padding = 24;
    // The hue slider's place, wider than the strip it draws, so that a finger finds it; the place's
    // sides are the gaps to the square and the column.
    float hueWidth = 144;
    float swatchSize = 144;      // also the hex field's height
    float minimumHexWidth = 240; // "#RRGGBB" in the field's bold text
    float toggleWidth = 180;
    float minimumColorsHeight = 150; // the colour buttons are 144 units
    float minimumColumnWidth = 380;
    float minimumRowsWidth = 320; // for the RGB rows in a column of their own
    float minimumRowHeight = 72;
    float touchRowHeight = 144; // what a row's slider needs to be pressed with ease, and its most
    // The hue slider's end inset: its strip spans the square's height, its hit area reaches this much
    // beyond both ends.
    float hueEndInset = 0;

    engine::RectTransform* square = nullptr;
    engine::RectTransform* hue = nullptr;
    engine::RectTransform* swatch = nullptr;
    engine::RectTransform* hex = nullptr;
    std::array<engine::RectTransform*, 2> toggles{};
    std::array<engine::RectTransform*, 3> rows{};
    engine::RectTransform* colors = nullptr;

    // Places everything for the current size.
    void Arrange();
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override { Arrange(); }
    void OnFrame() override;

private:
    // Where the RGB rows go: below the field, in a column of their own, or filling the column while
    // the field moves to the bottom line.
    enum class RowsPlace { BelowField, OwnColumn, WholeColumn };
    void PlaceBottomLine(engine::Vec2 size, float colorsY, float colorsHeight, bool withField);

    engine::Vec2 arrangedFor{-1, -1};
};

} // namespace scene
