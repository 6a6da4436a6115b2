// Starts the editor on a catalogue whose layer description ("xml/avatar") is the input, beside the
// small catalogue's previews and part images: the hub's first frame reads it into the layer tree, the
// tabs, the containers and the first parts, and the autosave is replayed over them. A random avatar then
// sets a part and a colour on every layer, and closing the editor writes the autosave.

#include "common/SmallCatalogue.h"
#include "model/Layers.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const apptest::CatalogueFixture& catalogue = fuzz::SmallCatalogue();
    fuzz::WriteInput(catalogue.folder.path / "xml/avatar.xml", data, size);
    apptest::EditorHarness editor(catalogue.folder.path);
    editor.Start();
    editor.scene.layers->RandomAvatar();
    editor.engine.Frames(1);
    return 0;
}
