/*
 * Finds resources through an index that the constructor builds once, and loads them on demand into
 * two caches, one for sprites and one for texts. Both loaders look in their cache, then in the
 * index, then let the file's extension decide whether the path is theirs. Sprites are shared with
 * the callers, while texts are handed out as copies. A picture's decoding failure comes back later
 * through the callback given to its texture.
 */
#include "engine/resources/Resources.h"

#include "engine/app/DebugLog.h"
#include "engine/io/FileIO.h"

namespace engine {

namespace {
bool IsImageFile(const std::filesystem::path& file) {
    auto extension = file.extension();
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}
} // namespace

void Resources::UndecodablePictures::Report(const std::string& path, const std::string& reason) {
    // insert().second is true only for a path not yet in the set, so repeats stay silent. Without
    // a log nothing is recorded.
    if (log && reported.insert(path).second)
        log->Write("The picture " + path + " cannot be shown: " + reason);
}

Resources::Resources(std::filesystem::path assetsFolder, DebugLog* log)
    : folder(std::move(assetsFolder)), undecodable(std::make_shared<UndecodablePictures>(log)) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error))
            continue;
        // Lexical: the iterator's paths all start with the folder, and resolving each one would cost a
        // system call per file.
        std::filesystem::path relative = it->path().lexically_relative(folder);
        // The file p/hair_3.png gets the key "p/hair_3", and one directly in the folder just its
        // stem. generic_string() keeps forward slashes on every platform.
        std::string key = relative.parent_path().empty() ? relative.stem().string()
                                                         : (relative.parent_path() / relative.stem()).generic_string();
        // emplace keeps the first file found for a key, so files that differ only in extension
        // share one entry.
        index.emplace(std::move(key), it->path());
    }
}

std::filesystem::path Resources::FileOf(const std::string& path) const {
    auto it = index.find(path);
    return it == index.end() ? std::filesystem::path{} : it->second;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    if (auto cached = texts.find(path); cached != texts.end())
        return cached->second;
    auto file = FileOf(path);
    if (file.empty() || IsImageFile(file))
        return std::nullopt;
    auto text = ReadFileText(file);
    // A failed read is not cached, so the next call tries the file again.
    if (text)
        texts.emplace(path, *text);
    return text;
}

std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& path) {
    if (auto cached = sprites.find(path); cached != sprites.end())
        return cached->second;
    auto file = FileOf(path);
    if (file.empty() || !IsImageFile(file))
        return nullptr;
    auto texture = Texture::FromFile(file, [weak = std::weak_ptr(undecodable), path](const std::string& reason) {
        if (auto pictures = weak.lock())
            pictures->Report(path, reason);
    });
    texture->SetName(file.stem().string());
    auto sprite = Sprite::OfWholeTexture(std::move(texture));
    sprites.emplace(path, sprite);
    return sprite;
}

void Resources::Release(const std::string& path) {
    sprites.erase(path);
    texts.erase(path);
}

void Resources::Release(const std::shared_ptr<Sprite>& sprite) {
    std::erase_if(sprites, [&](const auto& entry) { return entry.second == sprite; });
}

void Resources::ReleaseUnused() {
    // A count of 1 is the cache's own reference.
    std::erase_if(sprites, [](const auto& entry) { return entry.second.use_count() == 1; });
    texts.clear();
}

} // namespace engine
