#pragma once

#include "engine/scene/Component.h"

// Captures the screen into a PNG file in the app's data folder whenever the S key goes down:
// "Screenshot" + the seconds since the app started + ".png". The scene puts one on the editor canvas.
class Screenshoter : public engine::ComponentOf<Screenshoter> {
protected:
    void OnFrame() override;
};
