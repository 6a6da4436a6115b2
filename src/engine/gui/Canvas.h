#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {

class SceneGraph;

// The root of a drawn interface. It sizes its object to the screen in canvas units, scaling canvas units
// to pixels from the reference resolution: the scale factor blends the width and height ratios
// logarithmically by `matchWidthOrHeight` (0 follows the width, 1 the height). The canvas must be on a
// root object; everything below it is drawn in hierarchy order.
class Canvas : public ComponentOf<Canvas> {
public:
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;
    float referencePixelsPerUnit = 100;
    Color clearColor = Color::Black();

    float ScaleFactor() const { return scaleFactor; }
    // Fits the root rectangle to the current screen.
    void FitToScreen();

protected:
    void OnCreate() override { FitToScreen(); }

private:
    float scaleFactor = 1;
};

// Fits every canvas to the screen; the engine calls it before the frame's work and before drawing.
void UpdateCanvases(SceneGraph& scene);

} // namespace engine
