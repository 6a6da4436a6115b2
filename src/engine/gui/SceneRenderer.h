#pragma once

#include "engine/gui/DrawList.h"
#include "engine/math/Vec2.h"

#include <vector>

namespace engine {

class Graphic;
class SceneGraph;
class Screen;

// Builds the frame into `frame`, replacing what it held but keeping its storage: every active graphic
// under each canvas root, in hierarchy order, clipped by the masks above it. Objects marked for
// destruction are left out.
void BuildDrawList(SceneGraph& scene, const Screen& screen, DrawList& frame);

// Fills `hits` (emptied first, its storage kept) with the raycast targets whose rectangle (inside their
// masks) holds the screen point, topmost first.
void RaycastAll(SceneGraph& scene, const Screen& screen, Vec2 screenPoint, std::vector<Graphic*>& hits);

} // namespace engine
