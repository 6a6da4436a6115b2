#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Clips everything below its object to the object's rectangle, for drawing and for the pointer
// (a scroll view's viewport).
class RectMask : public ComponentOf<RectMask> {};

} // namespace engine
