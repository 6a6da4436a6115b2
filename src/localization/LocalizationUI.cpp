#include "localization/LocalizationUI.h"

#include "engine/gui/Label.h"
#include "engine/scene/CloneMap.h"
#include "localization/Local.h"

namespace localization {

void LocalizationUI::OnFirstFrame() {
    Local& local = Local::getInstance(GetEngine());
    for (engine::GameObject* object : goArray) {
        if (!object)
            continue;
        auto* label = object->GetComponentInChildren<engine::Label>(true);
        if (!label) {
            Log("no label to localise on " + object->Path());
            continue;
        }
        // A missing key throws: the objects after it keep their texts, and the engine logs the error.
        label->SetText(local.getText(object->Name()));
    }
}

void LocalizationUI::generateKeys() { Local::getInstance(GetEngine()).generateKeys(); }

void LocalizationUI::RemapReferences(const engine::CloneMap& map) {
    for (engine::GameObject*& object : goArray)
        map.Remap(object);
}

} // namespace localization
