#include "scene/SceneText.h"

#include "engine/Engine.h"
#include "localization/Keys.h"
#include "localization/LanguageCodes.h"
#include "localization/LocalizationUI.h"
#include "ui/Theme.h"

#include <algorithm>

namespace scene {

engine::TextStyle SceneText::Style(float fontSize) {
    return {.fontSize = fontSize, .color = ui::Theme::ButtonText(), .bestFitMinSize = fontSize / 2};
}

engine::Label& SceneText::AddLabel(engine::GameObject& parent, const std::string& text, float fontSize) {
    return engine::Widgets::FillingLabel(parent, "Text", text, Style(fontSize), 12);
}

void SceneText::Localise(engine::GameObject& sceneRoot, engine::GameObject& object) {
    const auto& keys = localization::keyNames;
    if (std::find(keys.begin(), keys.end(), object.Name()) == keys.end())
        return;
    auto* localise = sceneRoot.GetComponent<localization::LocalizationUI>();
    if (!localise)
        localise = &sceneRoot.AddComponent<localization::LocalizationUI>();
    localise->goArray.push_back(&object);
}

bool SceneText::RightToLeft(engine::Engine& engine) {
    using localization::LanguageCodes;
    return LanguageCodes::RightToLeft(LanguageCodes::TableCode(engine.App().DeviceLanguage()));
}

} // namespace scene
