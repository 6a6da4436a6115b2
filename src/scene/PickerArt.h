#pragma once

#include "engine/image/Sprite.h"

#include <memory>

namespace scene {

// The few pictures of the colour-picker panel, drawn in code so the panel needs no art files: a round
// knob (a white ring with a dark rim, clear in the middle) for the handles, and a white rounded
// rectangle, nine-sliced, for the panel, the field, the swatch and the buttons. BuildColorPicker makes
// one and shares its sprites among the parts it builds.
class PickerArt {
public:
    PickerArt();

    const std::shared_ptr<engine::Sprite>& Knob() const { return knob; }
    const std::shared_ptr<engine::Sprite>& RoundedRect() const { return roundedRect; }

private:
    std::shared_ptr<engine::Sprite> knob;
    std::shared_ptr<engine::Sprite> roundedRect;
};

} // namespace scene
