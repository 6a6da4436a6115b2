// Reads the input as the stored settings ("settings.json" in the data folder), as every start does,
// changes one value as the consent question does and saves them. Then it checks that the saved file reads back into
// the same settings: every key the file holds, with its value.

#include "common/SmallCatalogue.h"
#include "engine/app/DebugLog.h"
#include "engine/backend/FileSystem.h"
#include "engine/settings/Settings.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Keeps the bytes of the last file written instead of writing it.
class KeptWrites final : public engine::FileSystem {
public:
    using engine::FileSystem::WriteAtomically;
    void WriteAtomically(const std::filesystem::path&, std::span<const uint8_t> bytes) override {
        last.assign(bytes.begin(), bytes.end());
    }
    void MoveAtomically(const std::filesystem::path&, const std::filesystem::path&) override {}
    std::vector<std::filesystem::path> RemoveUnfinishedWrites(const std::filesystem::path&) override { return {}; }
    std::vector<uint8_t> last;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const enginetest::TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "settings.json";
    fuzz::WriteInput(file, data, size);
    KeptWrites files;
    engine::DebugLog quiet({}, false);
    engine::Settings settings(folder.path, files, quiet);
    // A damaged file is kept through the start's first frame; the change below comes after it, so it is saved.
    settings.SaveChanges(0);
    settings.SetInt("NPA", settings.GetInt("NPA", -1) == 1 ? 0 : 1);
    settings.Save();

    fuzz::WriteInput(file, files.last.data(), files.last.size());
    engine::Settings reread(folder.path, files, quiet);
    const nlohmann::json saved = nlohmann::json::parse(files.last);
    for (const auto& [key, value] : saved.items()) {
        if (!reread.HasKey(key) || reread.GetInt(key) != settings.GetInt(key)) {
            std::fprintf(stderr, "the saved setting \"%s\" reads back differently\n", key.c_str());
            std::abort();
        }
    }
    return 0;
}
