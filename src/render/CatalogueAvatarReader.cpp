/*
 * Turns the text of an avatar file into an AvatarState while holding it to the hub's catalogue.
 * Read tests the path, loads the text and hands it to the storage parser, which reports what it
 * finds to a StrictTarget; the target checks it and fills the state that Read returns. Whatever
 * does not fit ends the reading with an exception, so a caller gets a whole state or none. Parser
 * faults are turned into the same error type as the catalogue's refusals.
 */
#include "render/CatalogueAvatarReader.h"

#include "engine/image/ImageCodec.h"
#include "engine/image/Texture.h"
#include "engine/io/FileIO.h"
#include "model/Layers.h"
#include "storage/AvatarFile.h"

#include <system_error>

namespace render {

namespace {

const std::string backgroundTitle = "background";

class StrictTarget : public storage::AvatarFile::Target {
public:
    StrictTarget(const std::filesystem::path& file, const model::Layers& hub, storage::AvatarState& avatar)
        : file(file), hub(hub), avatar(avatar) {}

    // The answer is true or an exception, not false, so an unknown layer ends the reading instead
    // of being skipped.
    bool HasLayer(const std::string& title) override {
        if (!hub.layersDictionary.ContainsKey(title))
            throw AvatarFileError("it names the layer \"" + title + "\", which the catalogue does not have");
        return true;
    }

    void SetPart(const std::string& title, int part) override {
        // Find's result is used without a null test, so HasLayer must have accepted the title
        // first.
        const model::Layer& layer = *hub.layersDictionary.Find(title);
        if (part < 0 || part >= layer.partsNum)
            throw AvatarFileError("it names the part " + std::to_string(part) + " of the layer \"" + title +
                                  "\", which has " + PartsOf(layer));
        Entry(title).parts.push_back(part);
    }

    void SetCustomBackground() override {
        std::filesystem::path picture = file;
        // For "cat.avatar" this is "cat_bg.bg" in the same folder. Just the last extension goes:
        // "a.b.avatar" gives "a.b_bg.bg".
        picture.replace_filename(file.stem().string() + "_bg.bg");
        if (!std::filesystem::exists(picture))
            return;
        auto bytes = engine::ReadFileBytes(picture);
        if (!bytes)
            throw AvatarFileError("its gallery picture " + picture.string() + " cannot be read");
        auto texture = std::make_shared<engine::Texture>(2, 2, engine::TextureFormat::RGB24);
        try {
            texture->LoadImage(*bytes);
        } catch (const engine::ImageError& error) {
            throw AvatarFileError("its gallery picture " + picture.string() + " is no picture: " + error.what());
        }
        // Texture and marker are set together, after the decoding has succeeded, so the marker
        // does not stand in the state without its picture.
        avatar.galleryBackground = std::move(texture);
        Entry(backgroundTitle).parts.push_back(storage::AvatarFile::customImageMarker);
    }

    void ChangeColor(const std::string& tag, engine::Color color) override { avatar.colors.push_back({tag, color}); }

private:
    // Words for the error message: 0 parts give "no parts", 1 gives "only the part 0", 3 give "the
    // parts 0 to 2".
    static std::string PartsOf(const model::Layer& layer) {
        if (layer.partsNum == 0)
            return "no parts";
        return layer.partsNum == 1 ? "only the part 0" : "the parts 0 to " + std::to_string(layer.partsNum - 1);
    }
    storage::AvatarState::LayerEntry& Entry(const std::string& title) {
        // Just the last entry is compared, which keeps the file's order: the titles a, a, b, a
        // make three entries, the first with both parts.
        if (avatar.layers.empty() || avatar.layers.back().title != title)
            avatar.layers.push_back({title, {}});
        return avatar.layers.back();
    }

    const std::filesystem::path& file;
    const model::Layers& hub;
    storage::AvatarState& avatar;
};

} // namespace

storage::AvatarState CatalogueAvatarReader::Read(const std::filesystem::path& file, const model::Layers& hub) {
    // With an error code, a path that cannot be examined counts as not there, and no
    // filesystem_error gets out.
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        throw AvatarFileError("no such file");
    if (std::filesystem::is_directory(file, error))
        throw AvatarFileError("it is a folder, not an avatar file");
    std::optional<std::string> text = engine::ReadFileText(file);
    if (!text)
        throw AvatarFileError("it cannot be read");
    storage::AvatarState avatar;
    StrictTarget target(file, hub, avatar);
    try {
        storage::AvatarFile::Read(*text, target);
    } catch (const storage::AvatarFile::Fault& fault) {
        throw AvatarFileError(fault.what());
    }
    return avatar;
}

} // namespace render
