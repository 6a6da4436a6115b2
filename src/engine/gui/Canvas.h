#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

#include <functional>

namespace engine {

class SceneGraph;

// The root of a drawn interface. It sizes its object to the screen in canvas units. Scaled with the
// screen size, canvas units map to pixels from the reference resolution: the scale factor blends the
// width and height ratios logarithmically by `matchWidthOrHeight` (0 follows the width, 1 the height).
// At constant pixel size one unit is one pixel, for views that the platform lays over the app in pixels.
// A canvas with no canvas above it covers the whole screen wherever it sits in the scene; everything
// below it is drawn in hierarchy order.
class Canvas : public ComponentOf<Canvas> {
public:
    enum class ScaleMode { ScaleWithScreenSize, ConstantPixelSize };

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;
    float referencePixelsPerUnit = 100;
    // What the screen shows behind everything; the first root canvas in the scene gives it.
    Color clearColor = Color::Black();

    float ScaleFactor() const { return scaleFactor; }
    // Fits the canvas's rectangle to the current screen, whatever the placement of its parents.
    void FitToScreen();

protected:
    void OnCreate() override { FitToScreen(); }

private:
    float scaleFactor = 1;
};

// Calls `visit` for every active canvas that has no canvas above it, in hierarchy order.
void ForEachRootCanvas(SceneGraph& scene, const std::function<void(Canvas&)>& visit);
// Fits every root canvas to the screen; the engine calls it before the frame's work and before drawing.
void UpdateCanvases(SceneGraph& scene);

} // namespace engine
