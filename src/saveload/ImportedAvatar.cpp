/*
 * Reads an avatar file from outside into a state of its own, leaving the hub untouched, and
 * decides whether it can be taken. Read tests the size, then the parser reports to a Checker,
 * which gathers layers, parts and colours and notes what is unknown without stopping. The verdict
 * comes afterwards, and the order counts: a file that is both malformed and names unknown layers
 * is reported as no avatar file.
 */
#include "saveload/ImportedAvatar.h"

#include "model/Layers.h"
#include "storage/AvatarFile.h"

#include <algorithm>
#include <string_view>

namespace saveload {

namespace {

// Gathers what an avatar file holds, noting the first layer or part that the catalogue lacks.
class Checker : public storage::AvatarFile::Target {
public:
    Checker(const model::Layers& layers, storage::AvatarState& avatar) : layers(layers), avatar(avatar) {}

    // Answers true for an unknown layer too, so that the parser reads on and can still find a
    // fault further down.
    bool HasLayer(const std::string& title) override {
        ++entries;
        if (!layers.layersDictionary.ContainsKey(title))
            Unknown("the layer " + title);
        Entry(title);
        return true;
    }
    void SetPart(const std::string& title, int part) override {
        // Null is possible because HasLayer lets unknown titles through. With 3 parts the indexes
        // 0 to 2 pass; with 0 parts the max makes the bound 1, so 0 passes.
        const model::Layer* layer = layers.layersDictionary.Find(title);
        // A layer without parts still holds part 0, as every layer that must show one does.
        if (!layer || part < 0 || part >= std::max(layer->partsNum, 1))
            Unknown("the part " + std::to_string(part) + " of " + title);
        Entry(title).parts.push_back(part);
    }
    void SetCustomBackground() override {}
    void ChangeColor(const std::string& tag, engine::Color color) override { avatar.colors.push_back({tag, color}); }

    // Counts layers whether known or not, so a file of unknown layers is refused for those and not
    // as an empty list.
    int entries = 0;
    std::string unknown;

private:
    void Unknown(std::string what) {
        // An empty string means that nothing was unknown. The first finding stays, so a missing
        // layer is not overwritten by its parts.
        if (unknown.empty())
            unknown = std::move(what);
    }
    storage::AvatarState::LayerEntry& Entry(const std::string& title) {
        // Parts reported in a row for one title share an entry; a title that returns after another
        // gets a new one.
        if (avatar.layers.empty() || avatar.layers.back().title != title)
            avatar.layers.push_back({title, {}});
        return avatar.layers.back();
    }

    const model::Layers& layers;
    storage::AvatarState& avatar;
};

// Starts from a fresh object, so a refusal carries an empty avatar and nothing that was gathered.
ImportedAvatar Refused(ImportedAvatar::Problem problem, std::string reason) {
    ImportedAvatar refused;
    refused.problem = problem;
    refused.reason = std::move(reason);
    return refused;
}

} // namespace

ImportedAvatar ImportedAvatar::TooLarge() { return Refused(Problem::TooLarge, "the file is too large"); }

ImportedAvatar ImportedAvatar::Read(const model::Layers& layers, std::span<const uint8_t> bytes,
                                    std::uintmax_t maxBytes) {
    // A file of exactly maxBytes still passes.
    if (bytes.size() > maxBytes)
        return TooLarge();
    ImportedAvatar imported;
    // The checker writes straight into imported.avatar through a reference, so imported has to
    // stay in place while the parser runs.
    Checker checker(layers, imported.avatar);
    try {
        storage::AvatarFile::Read({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, checker);
    } catch (const storage::AvatarFile::Fault& fault) {
        return Refused(Problem::NotAnAvatarFile, fault.what());
    }
    if (checker.entries == 0)
        return Refused(Problem::NotAnAvatarFile, "the file lists no layer");
    if (!checker.unknown.empty())
        return Refused(Problem::UnknownParts, checker.unknown + " is not in this catalogue");
    return imported;
}

} // namespace saveload
