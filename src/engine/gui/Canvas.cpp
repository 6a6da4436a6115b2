#include "engine/gui/Canvas.h"

#include "engine/Engine.h"

#include <cmath>

namespace engine {

void Canvas::FitToScreen() {
    Screen& screen = GetEngine().GetScreen();
    float width = static_cast<float>(screen.Width());
    float height = static_cast<float>(screen.Height());
    if (width <= 0 || height <= 0)
        return;
    float logWidth = std::log2(width / referenceResolution.x);
    float logHeight = std::log2(height / referenceResolution.y);
    scaleFactor = std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);

    RectTransform& rect = Transform();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({width / scaleFactor, height / scaleFactor});
    rect.SetLocalScale({scaleFactor, scaleFactor, 1});
    rect.SetAnchoredPosition({width / 2, height / 2});
}

void UpdateCanvases(SceneGraph& scene) {
    for (auto& root : scene.Roots())
        if (auto* canvas = root->GetComponent<Canvas>())
            canvas->FitToScreen();
}

} // namespace engine
