// Reads the input as a string table, as the app loads the table of the device language
// ("Localization/strings-" + code) and the desktop's own texts: a table that cannot be read must be
// refused with std::runtime_error, which the callers log.

#include "common/SmallCatalogue.h"
#include "engine/resources/Resources.h"
#include "localization/StringTable.h"

#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const enginetest::TemporaryFolder assets;
    static const std::filesystem::path table = [] {
        std::filesystem::create_directories(assets.path / "Localization");
        return assets.path / "Localization/strings-en.xml";
    }();
    fuzz::WriteInput(table, data, size);
    // Indexed after the write, as the app indexes its resources when it starts.
    static engine::Resources resources(assets.path);
    localization::StringTable::Entries entries;
    std::vector<std::string> order;
    try {
        localization::StringTable::Read(resources, "Localization/strings-en", entries, order);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
