// Creates the editor's hub on the small catalogue with the input as its padding table ("images/sizes"),
// which the hub reads at creation into the process-wide table that places every part image.

#include "common/SmallCatalogue.h"
#include "model/Layers.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const apptest::CatalogueFixture& catalogue = fuzz::SmallCatalogue();
    fuzz::WriteInput(catalogue.folder.path / "images/sizes.txt", data, size);
    {
        enginetest::TestEngine engine(catalogue.folder.path);
        engine->CreateObject("Layers").AddComponent<model::Layers>();
    }
    // The table outlives every hub; each input starts with an empty one.
    model::Layers::paddings.clear();
    return 0;
}
