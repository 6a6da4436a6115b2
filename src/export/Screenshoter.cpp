/*
 * Saves a PNG screenshot on a frame in which S goes down, named after the engine's clock.
 */
#include "export/Screenshoter.h"

#include "engine/Engine.h"
#include "ui/Utils.h"

void Screenshoter::OnFrame() {
    engine::Engine& engine = GetEngine();
    if (!engine.GetInput().GetKeyDown(engine::Key::S))
        return;
    std::string name = "Screenshot" + ui::Utils::FloatToString(float(engine.GetTime().Now())) + ".png";
    engine.GetScreen().CaptureScreenshot(engine.App().DataFolder() / name);
}
