#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneGraph.h"

namespace engine {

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
    Color ClearColor() const { return clearColor; }
    void SetClearColor(Color color);
    float ScaleFactor() const { return scaleFactor; }
    // Fits the canvas's rectangle to the current screen, whatever the placement of its parents.
    void FitToScreen();

protected:
    void OnCreate() override { FitToScreen(); }

private:
    float scaleFactor = 1;
    Color clearColor = Color::Black();
};

// Calls visit(Canvas&) for every active canvas at or below `object` that has no canvas above it, in
// hierarchy order.
template <class Visit> void ForEachRootCanvasAt(GameObject& object, const Visit& visit) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed())
        return;
    if (auto* canvas = object.GetComponent<Canvas>()) {
        visit(*canvas);
        return;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i)
        ForEachRootCanvasAt(object.Child(i), visit);
}

// Calls visit(Canvas&) for every active canvas that has no canvas above it, in hierarchy order.
template <class Visit> void ForEachRootCanvas(SceneGraph& scene, const Visit& visit) {
    for (auto& root : scene.Roots())
        ForEachRootCanvasAt(*root, visit);
}
// Fits every root canvas to the screen; the engine calls it before the frame's work and before drawing.
void UpdateCanvases(SceneGraph& scene);

} // namespace engine
