/*
 * Turns JSON text into banner entries and picture addresses. Parse rejects only text that is no
 * JSON; after that a lookup of an absent key gives a missing node, so the readers need no checks
 * of the document's shape. Read and Pictures choose the address through the same helper and so
 * agree on the language variant, but Read passes on a banner with an empty address while Pictures
 * drops it.
 */
#include "ads/BannerConfig.h"

#include "storage/JsonNode.h"

#include <optional>

namespace ads {

namespace {

using storage::JsonNode;

std::string TextOf(const JsonNode& node) { return node.Text().value_or(""); }

// The picture address of a banner object for a language, or nothing when it has no key for one.
std::optional<std::string> PictureAddress(const JsonNode& object, const std::string& language) {
    // A present localised key wins even when its text is empty: with "banner-French" set to "" and
    // "banner" to "a.png", French gets the empty address, not "a.png".
    JsonNode localised = object["banner-" + language];
    if (!localised.IsMissing())
        return TextOf(localised);
    JsonNode common = object["banner"];
    if (!common.IsMissing())
        return TextOf(common);
    return std::nullopt;
}

} // namespace

BannerConfig BannerConfig::Parse(std::string_view text) {
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded())
        throw Fault("the banner configuration is no JSON");
    return BannerConfig(std::move(document));
}

int BannerConfig::Version() const { return JsonNode(document)["version"].AsInt(); }

void BannerConfig::Read(const std::string& language, Target& target) const {
    JsonNode root(document);
    target.SetVersion(Version());
    for (const JsonNode& object : root["banners"].Children()) {
        std::optional<std::string> picture = PictureAddress(object, language);
        if (!picture)
            continue;
        Entry entry;
        entry.id = object["id"].AsInt();
        entry.rate = object["rate"].AsFloat().value_or(0);
        // Only an absent "age" becomes 18; a written 0 stays 0.
        entry.age = object["age"].IsMissing() ? 18 : object["age"].AsInt();
        entry.androidBundle = TextOf(object["androidBundle"]);
        entry.iosBundle = TextOf(object["iosBundle"]);
        entry.pcBundle = TextOf(object["pcBundle"]);
        entry.androidUrl = TextOf(object["androidUrl"]);
        entry.iosUrl = TextOf(object["iosUrl"]);
        entry.pcUrl = TextOf(object["pcUrl"]);
        entry.picture = std::move(*picture);
        target.AddBanner(entry);
    }
}

std::vector<BannerConfig::Picture> BannerConfig::Pictures(const std::string& language) const {
    std::vector<Picture> pictures;
    for (const JsonNode& object : JsonNode(document)["banners"].Children()) {
        std::optional<std::string> address = PictureAddress(object, language);
        if (address && !address->empty())
            pictures.push_back({object["id"].AsInt(), std::move(*address)});
    }
    return pictures;
}

} // namespace ads
