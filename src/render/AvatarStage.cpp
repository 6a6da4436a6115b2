/*
 * Builds a small scene around the hub and then moves avatars in and out of it. The constructor
 * sets up the templates, gives them to the hub and runs one frame, after which Show and ShowRandom
 * can be used. The stage keeps only a pointer to the hub, which belongs to the engine's scene.
 */
#include "render/AvatarStage.h"

#include "engine/Engine.h"
#include "engine/gui/Image.h"
#include "engine/gui/kit/Widgets.h"
#include "model/AvatarCapture.h"
#include "model/Layers.h"

namespace render {

AvatarStage::AvatarStage(engine::Engine& engine) {
    engine::GameObject& root = engine.CreateObject("Stage");
    engine::GameObject& templates = engine.CreateObject("Templates", &root);
    // Inactive, as the templates are there to be cloned and not to be drawn.
    templates.SetActive(false);
    // As the editor's: part images hang from their container's top-right corner, as the padding table
    // measures them.
    engine::GameObject& part = engine.CreateObject("spriteTemplate", &templates);
    part.Transform().SetAnchors({1, 1}, {1, 1});
    part.Transform().SetPivot({1, 1});
    engine::Image& partImage = engine::Widgets::AddImage(part, nullptr, engine::Color::White());
    engine::GameObject& container = engine::Widgets::FillingChild(templates, "containerTemplate");

    engine::GameObject& object = engine.CreateObject("Layers", &root);
    hub = &object.AddComponent<model::Layers>();
    hub->spriteTemplate = &partImage;
    hub->containerTemplate = &container;
    // Must follow the two assignments above, since the hub needs its templates when it loads in
    // this frame.
    engine.RunFrame();
}

void AvatarStage::Show(const storage::AvatarState& avatar) {
    // Cleared first, so that nothing of the previous avatar remains under the new one.
    hub->ClearAvatar();
    model::AvatarCapture::Apply(*hub, avatar);
}

storage::AvatarState AvatarStage::ShowRandom() {
    hub->RandomAvatar();
    // Read back from the hub, so the caller gets a state that Show can put on again.
    return model::AvatarCapture::Capture(*hub);
}

} // namespace render
