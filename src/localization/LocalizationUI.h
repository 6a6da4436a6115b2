#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace localization {

// Writes the localised texts into the scene's labels on its first frame: each object of goArray is named
// after its key, and its text goes to the object's label or, lacking one, to the first label below it
// (hidden ones included, so that panels shown later are localised too). The engine draws all text with
// Label, so there is no second kind of text component to fill. The scene sets goArray.
class LocalizationUI : public engine::ComponentOf<LocalizationUI> {
public:
    std::vector<engine::GameObject*> goArray;

    // Development tool: regenerates the Keys declaration from the Russian table (see Local::generateKeys).
    void generateKeys();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnFirstFrame() override;
};

} // namespace localization
