#include "engine/gui/SceneRenderer.h"

#include "engine/app/Screen.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/RectMask.h"
#include "engine/scene/SceneGraph.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The pixels a mask clips to: those whose centres lie inside it. Rounding outwards would let a pixel
// that the mask's own picture barely covers show its content, a sliver beyond its edge.
RectInt ToPixels(const Rect& r) {
    int x0 = static_cast<int>(std::lround(r.x));
    int y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.width));
    int y1 = static_cast<int>(std::lround(r.y + r.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

RectInt Intersect(const RectInt& a, const RectInt& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Visits every active, living object under the canvas roots in drawing order, with its screen mapping
// and the clip rectangle that applies to it: visitor(GameObject&, DrawContext&).
template <class Visitor>
void Visit(GameObject& object, const RectTransform::ScreenMapping& parentMapping, RectInt clip, DrawList& list,
           float screenHeight, const Visitor& visitor) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed())
        return;
    RectTransform& rect = object.Transform();
    Vec3 scale = rect.LocalScale();
    RectTransform::ScreenMapping mapping{parentMapping.scale.Scale(scale.XY()),
                                         parentMapping.Apply(rect.LocalPosition().XY())};
    DrawContext context{list, clip, mapping, screenHeight};
    visitor(object, context);
    if (object.GetComponent<RectMask>())
        clip = Intersect(clip, ToPixels(context.ToScreen(rect.GetRect())));
    if (clip.width == 0 || clip.height == 0)
        return;
    for (size_t i = 0; i < object.ChildCount(); ++i)
        Visit(object.Child(i), mapping, clip, list, screenHeight, visitor);
}

template <class Visitor>
void VisitCanvases(SceneGraph& scene, const Screen& screen, DrawList& list, const Visitor& visitor) {
    RectInt whole{0, 0, screen.Width(), screen.Height()};
    float screenHeight = static_cast<float>(screen.Height());
    bool first = true;
    ForEachRootCanvas(scene, [&](Canvas& canvas) {
        // Canvases drawn over the first (the platform's views over the app) must not repaint what is behind.
        if (first)
            list.clearColor = canvas.ClearColor();
        first = false;
        RectTransform* parent = canvas.Transform().Parent();
        Visit(canvas.Object(), parent ? parent->ToScreen() : RectTransform::ScreenMapping{{1, 1}, {0, 0}}, whole, list,
              screenHeight, visitor);
    });
}

} // namespace

void BuildDrawList(SceneGraph& scene, const Screen& screen, DrawList& frame) {
    frame.width = screen.Width();
    frame.height = screen.Height();
    frame.clearColor = Color::Black();
    frame.commands.clear();
    VisitCanvases(scene, screen, frame, [](GameObject& object, DrawContext& context) {
        for (auto& component : object.Components())
            if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->Enabled())
                graphic->AppendDrawCommands(context);
    });
    // After every graphic has drawn: a label may have drawn its picture again while the frame was built.
    for (DrawCommand& command : frame.commands)
        command.textureRevision = command.texture ? command.texture->Revision() : 0;
}

void RaycastAll(SceneGraph& scene, const Screen& screen, Vec2 point, std::vector<Graphic*>& hits) {
    // Nothing is drawn into it: a list without commands allocates nothing.
    DrawList unused;
    hits.clear();
    VisitCanvases(scene, screen, unused, [&](GameObject& object, DrawContext& context) {
        Rect area = context.ToScreen(object.Transform().GetRect());
        RectInt clip = context.clip;
        bool insideClip =
            point.x >= clip.x && point.y >= clip.y && point.x < clip.x + clip.width && point.y < clip.y + clip.height;
        if (!insideClip || !area.Contains(point))
            return;
        for (auto& component : object.Components())
            if (auto* graphic = dynamic_cast<Graphic*>(component.get());
                graphic && graphic->Enabled() && graphic->RaycastTarget())
                hits.push_back(graphic);
    });
    std::reverse(hits.begin(), hits.end());
}

} // namespace engine
