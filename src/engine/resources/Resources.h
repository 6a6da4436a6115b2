#pragma once

#include "engine/image/Sprite.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class DebugLog;

// The built-in resources, by path without extension from the assets folder ("p/hair_3", "xml/avatar").
// An index of every file is built once at start, so that asking for a missing path costs no file access.
// A loaded resource stays cached until it is released or nothing but the cache holds it any more and
// ReleaseUnused runs. Sprites decode their pixels only when first drawn or read; a picture that cannot
// be decoded then shows nothing, and is written to the log once for its path.
class Resources {
public:
    // `log`, when given, must outlive every sprite loaded here that may still be drawn.
    explicit Resources(std::filesystem::path assetsFolder, DebugLog* log = nullptr);

    bool Exists(const std::string& path) const { return index.contains(path); }
    // The file behind a path, or an empty path when there is none.
    std::filesystem::path FileOf(const std::string& path) const;

    std::optional<std::string> LoadText(const std::string& path);
    // The sprite of an image resource (whole picture, pivot at the centre, 100 pixels per unit, named after
    // the file), or null when the path is missing or not an image.
    std::shared_ptr<Sprite> LoadSprite(const std::string& path);

    // Drops the cache's reference to a resource; holders keep theirs.
    void Release(const std::string& path);
    void Release(const std::shared_ptr<Sprite>& sprite);
    // Drops every cached resource that nothing else references.
    void ReleaseUnused();
    size_t CachedCount() const { return sprites.size() + texts.size(); }

private:
    // The paths whose pictures could not be decoded, each logged once. Textures reach it weakly, so that
    // one decoded after the resources are gone reports nothing.
    struct UndecodablePictures {
        explicit UndecodablePictures(DebugLog* log) : log(log) {}
        DebugLog* log;
        std::unordered_set<std::string> reported;
        void Report(const std::string& path, const std::string& reason);
    };

    std::filesystem::path folder;
    std::shared_ptr<UndecodablePictures> undecodable;
    std::unordered_map<std::string, std::filesystem::path> index;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites;
    std::unordered_map<std::string, std::string> texts;
};

} // namespace engine
