#pragma once

#include "engine/gui/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace engine {

// Takes the presses on its object's graphics and those below it, and does nothing with them, so that they
// stop there instead of reaching a press handler further up (the window of a modal panel whose shade is a
// button).
class PressCatcher : public ComponentOf<PressCatcher>, public PressHandler {};

} // namespace engine
