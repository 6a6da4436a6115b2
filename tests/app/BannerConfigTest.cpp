// The banner configuration's lenient reading and the addresses that come from it, on their own: no scene,
// no files.

#include "ads/BannerConfig.h"
#include "ads/OutsideAddress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ads::BannerConfig;
using ads::OutsideAddress;

namespace {

// Records what a read configuration applies, one line per call.
class RecordingTarget : public BannerConfig::Target {
public:
    // Kept in call order, so comparing the whole list also checks that the version comes first and
    // the banners follow in file order.
    std::vector<std::string> applied;

    void SetVersion(int version) override { applied.push_back("version " + std::to_string(version)); }
    // The bars keep the Android, iOS and PC values apart, so three empty ones read as "||".
    // std::to_string writes six decimals, which turns a rate of 0.5 into "0.500000".
    void AddBanner(const BannerConfig::Entry& b) override {
        applied.push_back(std::to_string(b.id) + " rate=" + std::to_string(b.rate) + " age=" + std::to_string(b.age) +
                          " bundles=" + b.androidBundle + "|" + b.iosBundle + "|" + b.pcBundle +
                          " urls=" + b.androidUrl + "|" + b.iosUrl + "|" + b.pcUrl + " picture=" + b.picture);
    }
};

// A Fault from Parse passes through to the caller. The sample configuration has no
// "banner-English", so the default language reads the plain "banner".
std::vector<std::string> ReadAll(const std::string& text, const std::string& language = "English") {
    RecordingTarget target;
    BannerConfig::Parse(text).Read(language, target);
    return target.applied;
}

// Each entry after the first lacks or bends something: 3 has no picture, 4 has one for Russian
// only, 5 has both kinds, 6 has a null age and an empty address, and 17 is no object at all.
const char* const kConfig = R"({
  "version": 7,
  "banners": [
    {"id": 1, "rate": 0.5, "age": 12, "androidBundle": "a.one", "iosBundle": "i.one", "pcBundle": "p.one",
     "androidUrl": "https://a/1", "iosUrl": "https://i/1", "pcUrl": "https://p/1", "banner": "http://h/1.png"},
    {"banner": "http://h/bare.png"},
    {"id": 3, "pcUrl": "https://p/3"},
    {"id": 4, "banner-Russian": "http://h/4-ru.png"},
    {"id": 5, "banner": "http://h/5.png", "banner-Russian": "http://h/5-ru.png"},
    {"id": 6, "age": null, "banner": ""},
    17
  ]
})";

} // namespace

// A missing number reads as 0, a missing text as empty and a missing age as 18; an object without a
// picture address for the device language is skipped; "banner-" + language takes the place of "banner".
TEST(BannerConfigReading, ReadsEveryBannerLeniently) {
    // A null age reads as 0, while a missing one reads as 18. Banner 6 stays because its address
    // is present though empty; 3, 4 and 17 are left out.
    EXPECT_EQ(ReadAll(kConfig), (std::vector<std::string>{
                                    "version 7",
                                    "1 rate=0.500000 age=12 bundles=a.one|i.one|p.one "
                                    "urls=https://a/1|https://i/1|https://p/1 picture=http://h/1.png",
                                    "0 rate=0.000000 age=18 bundles=|| urls=|| picture=http://h/bare.png",
                                    "5 rate=0.000000 age=18 bundles=|| urls=|| picture=http://h/5.png",
                                    "6 rate=0.000000 age=0 bundles=|| urls=|| picture=",
                                }));
    std::vector<std::string> russian = ReadAll(kConfig, "Russian");
    // The version and banners 1, 0, 4, 5 and 6 make six lines, so indexes 3 and 4 below are
    // banners 4 and 5. The size is asserted first because those indexes would otherwise run past
    // the end.
    ASSERT_EQ(russian.size(), 6u);
    EXPECT_EQ(russian[3], "4 rate=0.000000 age=18 bundles=|| urls=|| picture=http://h/4-ru.png");
    EXPECT_EQ(russian[4], "5 rate=0.000000 age=18 bundles=|| urls=|| picture=http://h/5-ru.png");
}

// The pictures to fetch cover every object, before any filter by age or platform; one without an address
// for the language, or with an empty one, has nothing to fetch.
TEST(BannerConfigReading, ListsThePicturesToFetchForALanguage) {
    auto addresses = [](const std::string& language) {
        std::vector<std::string> found;
        for (const auto& picture : BannerConfig::Parse(kConfig).Pictures(language))
            found.push_back(std::to_string(picture.id) + " " + picture.address);
        return found;
    };
    // Banner 6 is missing here although Read applies it, since its empty address gives nothing to
    // fetch. The entry without an id is listed as 0.
    EXPECT_EQ(addresses("English"),
              (std::vector<std::string>{"1 http://h/1.png", "0 http://h/bare.png", "5 http://h/5.png"}));
    EXPECT_EQ(addresses("Russian"), (std::vector<std::string>{"1 http://h/1.png", "0 http://h/bare.png",
                                                              "4 http://h/4-ru.png", "5 http://h/5-ru.png"}));
}

TEST(BannerConfigReading, TextThatIsNoJsonIsAFaultAndOtherJsonHasNoBanners) {
    for (const char* text : {"", "{\"version\": 3,", "<html>not found</html>"})
        EXPECT_THROW(BannerConfig::Parse(text), BannerConfig::Fault) << text;
    // Valid JSON of the wrong shape is no fault: anything but an object gives version 0, the text
    // "2" is read as the number 2, and banners that are no list count as none.
    const std::pair<const char*, const char*> noBanners[] = {
        {"[]", "version 0"},
        {"\"text\"", "version 0"},
        {"null", "version 0"},
        {"{\"version\": \"2\", \"banners\": 5}", "version 2"},
    };
    // Comparing with a list of exactly one line proves that the version is applied even then, and
    // that no banner is.
    for (const auto& [text, version] : noBanners)
        EXPECT_EQ(ReadAll(text), std::vector<std::string>{version}) << text;
}

TEST(OutsideAddresses, OnlyAddressesWithALetterSchemeAndNoControlCharacterMayBeOpened) {
    struct Case {
        std::string address;
        bool openable;
    };
    // A scheme needs at least one letter before its colon but no slashes after it, as "market:"
    // shows. The digit in "ht2tp" is refused, which is stricter than the URI standard. The
    // explicit length 26 counts the 24 characters up to the last slash, the zero byte and the "x";
    // without it the string would end at the zero byte.
    const Case cases[] = {
        {"https://example.invalid/apps/details?id=app.one", true},
        {"market:details?id=app.one", true},
        {"mailto:someone@example.invalid", true},
        {"", false},
        {"example.invalid/apps", false},
        {"-oProxyCommand=x:y", false},
        {"--help", false},
        {":no-scheme", false},
        {"ht2tp://example.invalid", false},
        {"https://example.invalid/\nOpen URL: https://evil", false},
        {std::string("https://example.invalid/\0x", 26), false},
        {"https://example.invalid/\x7f", false},
    };
    // Printable keeps a raw line break or zero byte out of the failure message.
    for (const Case& c : cases)
        EXPECT_EQ(OutsideAddress::IsOpenable(c.address), c.openable) << OutsideAddress::Printable(c.address);
    // A control character becomes \x and two lower-case hex digits, so the newline turns into
    // \x0a, while ordinary letters stay as they are.
    EXPECT_EQ(OutsideAddress::Printable("a\nb\tc\x7f"), "a\\x0ab\\x09c\\x7f");
}
