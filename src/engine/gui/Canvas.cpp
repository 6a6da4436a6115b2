/*
 * Sizes root canvases so that their rectangle times their scale covers the screen. UpdateCanvases
 * refits each root canvas, and FitToScreen works out the scale factor first, since size, scale and
 * position build on it.
 */
#include "engine/gui/Canvas.h"

#include "engine/Engine.h"

#include <cmath>

namespace engine {

void Canvas::FitToScreen() {
    Screen& screen = GetEngine().GetScreen();
    float width = static_cast<float>(screen.Width());
    float height = static_cast<float>(screen.Height());
    // Without a usable size the last fit stays; the logarithms and divisions below need positive
    // numbers.
    if (width <= 0 || height <= 0)
        return;
    if (scaleMode == ScaleMode::ConstantPixelSize) {
        scaleFactor = 1;
    } else {
        // For a 2160x1920 screen, reference 1080x1920 and match 0.5, the logarithms are 1 and 0,
        // so the factor is 2^0.5, about 1.41.
        float logWidth = std::log2(width / referenceResolution.x);
        float logHeight = std::log2(height / referenceResolution.y);
        scaleFactor = std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
    }

    // The parents' mapping is undone so that the canvas's centre lands on the screen's centre at the
    // canvas's own scale.
    RectTransform* parent = Transform().Parent();
    RectTransform::ScreenMapping above = parent ? parent->ToScreen() : RectTransform::ScreenMapping{{1, 1}, {0, 0}};
    // A parent scaled to zero counts as 1, which keeps the divisions below finite.
    Vec2 aboveScale{above.scale.x == 0 ? 1 : above.scale.x, above.scale.y == 0 ? 1 : above.scale.y};
    RectTransform& rect = Transform();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({width / scaleFactor, height / scaleFactor});
    rect.SetLocalScale({scaleFactor / aboveScale.x, scaleFactor / aboveScale.y, 1});
    rect.SetLocalPosition(
        {(width / 2 - above.offset.x) / aboveScale.x, (height / 2 - above.offset.y) / aboveScale.y, 0});
}

void Canvas::SetClearColor(Color color) {
    // Setting the same colour again asks for no redraw.
    if (color == clearColor)
        return;
    clearColor = color;
    RequestRedraw();
}

void UpdateCanvases(SceneGraph& scene) {
    ForEachRootCanvas(scene, [](Canvas& canvas) { canvas.FitToScreen(); });
}

} // namespace engine
