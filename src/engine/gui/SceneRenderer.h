#pragma once

#include "engine/gui/DrawList.h"
#include "engine/math/Vec2.h"

#include <vector>

namespace engine {

class Graphic;
class SceneGraph;
class Screen;

// Builds the frame: every active graphic under each canvas root, in hierarchy order, clipped by the
// masks above it. Objects marked for destruction are left out.
DrawList BuildDrawList(SceneGraph& scene, const Screen& screen);

// The raycast targets whose rectangle (inside their masks) holds the screen point, topmost first.
std::vector<Graphic*> RaycastAll(SceneGraph& scene, const Screen& screen, Vec2 screenPoint);

} // namespace engine
