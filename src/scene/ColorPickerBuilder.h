#pragma once

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace ui {
class ColorPicker;
}

namespace scene {

// Builds the colour-picker panel under `parent`, filling it (the editor's content area under the tab
// strip: about 1000 x 700 canvas units in portrait, wider in landscape; the caller may place the
// panel's rectangle anew, and its layout follows), and returns its control. Objects that the scene's
// fields refer to carry the fields' names; the others are named for scripts and tests:
//   "colorPicker"                 the panel's root, carrying the ColorPicker and its layout
//   "SVSquare" / "SVHandle"       the saturation/value square and its knob
//   "HueSlider" / "HueHandle"     the hue strip beside it and its knob
//   "Preview" / "Swatch"          the framed swatch of the current colour
//   "HexField"                    the "#RRGGBB" field (an InputField)
//   "showRGBButton", "hideRGBButton"  the toggle that shows and hides the RGB rows, one shown at a time
//   "RGB R", "RGB G", "RGB B"     the RGB rows, each with its "Slider" and its "Value" label
//   "ColorsView" / "colorsContainer"  the scrolling row that holds the palette's colour buttons
// The picker's rgbRows, showRGBButton, hideRGBButton and colorsContainer give the scene these objects
// for the tab bar (RGBS and its two buttons) and the palette tab (its colour-button container). The
// RGB rows start shown. The toggle buttons call nothing yet: the scene binds them to the tab bar.
ui::ColorPicker& BuildColorPicker(engine::Engine& engine, engine::GameObject& parent);

} // namespace scene
