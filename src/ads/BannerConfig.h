#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ads {

// The promotional banner configuration: the JSON text that a configured address serves and
// "bannersConfig.json" caches, and its lenient reading (a missing number reads as 0, a missing text as
// empty, a missing "age" as 18). It hands the banners it reads to a Target, in file order; this class
// touches no file and no scene.
class BannerConfig {
public:
    // What a configuration tells of a banner: whom it is for and where a press leads.
    struct BannerFacts {
        int id = 0;
        float rate = 0; // read and kept; every banner is equally likely
        int age = 0;    // the youngest user it is for
        std::string androidBundle;
        std::string iosBundle;
        std::string pcBundle;
        std::string androidUrl;
        std::string iosUrl;
        std::string pcUrl;
    };

    // One object of "banners" as read.
    struct Entry : BannerFacts {
        // The picture's address for the device language: "banner-" + language when the object has that
        // key, else "banner".
        std::string picture;
    };

    // A picture to fetch: the banner's id names its file.
    struct Picture {
        int id = 0;
        std::string address;
    };

    // What a read configuration is applied to.
    class Target {
    public:
        virtual ~Target() = default;
        virtual void SetVersion(int version) = 0;
        virtual void AddBanner(const Entry& banner) = 0;
    };

    // Text that is no JSON.
    class Fault : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Parses the text; throws Fault when it is no JSON. Any JSON is accepted: what is not a configuration
    // reads as version 0 without banners.
    static BannerConfig Parse(std::string_view text);

    // "version" as an integer.
    int Version() const;
    // Applies the version, then every object of "banners" in order that has a picture address for
    // `language` (the device language's English name); an object with neither "banner" nor "banner-" +
    // language is skipped.
    void Read(const std::string& language, Target& target) const;
    // The pictures of every object of "banners" in order, before any filtering. An object without a
    // picture address for `language`, or with an empty one, has nothing to fetch and is left out.
    std::vector<Picture> Pictures(const std::string& language) const;

private:
    explicit BannerConfig(nlohmann::json document) : document(std::move(document)) {}

    nlohmann::json document;
};

} // namespace ads
