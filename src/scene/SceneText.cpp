/*
 * Styles, localises and describes the editor's labels. Visible labels are matched to string keys
 * by object name and queued on one LocalizationUI, while Text and LayerName look a string up at
 * once and fall back when the lookup throws.
 */
#include "scene/SceneText.h"

#include "engine/Engine.h"
#include "engine/gui/AccessibilityLabel.h"
#include "localization/Keys.h"
#include "localization/LanguageCodes.h"
#include "localization/Local.h"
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
    // A name outside the tables is no error: the label keeps the text it was built with.
    if (std::find(keys.begin(), keys.end(), object.Name()) == keys.end())
        return;
    auto* localise = sceneRoot.GetComponent<localization::LocalizationUI>();
    if (!localise)
        localise = &sceneRoot.AddComponent<localization::LocalizationUI>();
    // Nothing checks for duplicates, so a second call for the same object queues it twice.
    localise->goArray.push_back(&object);
}

std::string SceneText::Text(engine::Engine& engine, localization::Keys key, const std::vector<std::string>& values) {
    try {
        return localization::Local::getInstance(engine).getText(key, values);
    } catch (const std::exception&) {
        return {};
    }
}

std::string SceneText::LayerName(engine::Engine& engine, const std::string& title) {
    try {
        // The title "Hair" looks up "layerHair"; on failure the bare title still gives the user
        // something to read.
        return localization::Local::getInstance(engine).getText("layer" + title);
    } catch (const std::exception&) {
        return title;
    }
}

void SceneText::Describe(engine::GameObject& object, localization::Keys key,
                         std::function<std::vector<std::string>()> values) {
    engine::Engine& engine = object.GetEngine();
    engine::AccessibilityLabel::Describe(object, [&engine, key, values = std::move(values)] {
        // An empty `values` must be tested before the call, since calling an empty std::function
        // throws.
        return Text(engine, key, values ? values() : std::vector<std::string>{});
    });
}

bool SceneText::RightToLeft(engine::Engine& engine) {
    using localization::LanguageCodes;
    return LanguageCodes::RightToLeft(LanguageCodes::TableCode(engine.App().DeviceLanguage()));
}

} // namespace scene
