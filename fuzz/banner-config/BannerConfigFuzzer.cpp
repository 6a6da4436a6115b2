// Reads the input as the promotional banners' configuration, as the app reads the cached
// "bannersConfig.json" and every downloaded one: its version, the banners for a device language (one
// with pictures of its own in the shipped configurations, one without) and the pictures to fetch. Text
// that is no JSON must be refused with BannerConfig::Fault.

#include "ads/BannerConfig.h"

#include <cstdint>
#include <string_view>

namespace {

class Banners final : public ads::BannerConfig::Target {
public:
    void SetVersion(int value) override { version = value; }
    void AddBanner(const ads::BannerConfig::Entry& banner) override { pictures.push_back(banner.picture); }

    int version = 0;
    std::vector<std::string> pictures;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        ads::BannerConfig config = ads::BannerConfig::Parse(text);
        config.Version();
        for (const char* language : {"Russian", "English"}) {
            Banners banners;
            config.Read(language, banners);
            config.Pictures(language);
        }
    } catch (const ads::BannerConfig::Fault&) {
    }
    return 0;
}
