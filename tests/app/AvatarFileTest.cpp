// The avatar file's text and its lenient reading, on their own: no scene, no files.

#include "storage/AvatarFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include <set>
#include <string>
#include <vector>

using engine::Color;
using storage::AvatarFile;
using storage::AvatarState;

namespace {

// Records what a read file applies, in order, as text lines ("hair 3", "custom", "skin [1, 0.5, 0, 1]").
class RecordingTarget : public AvatarFile::Target {
public:
    // The titles HasLayer accepts. A title outside this set, such as "wings" below, stands for a
    // layer the catalogue does not have.
    std::set<std::string> known{"background", "hair", "eyes", "accessories"};
    // One list for parts and colours together, so that comparing it checks the order of the calls
    // as well as their values.
    std::vector<std::string> applied;

    bool HasLayer(const std::string& title) override { return known.contains(title); }
    void SetPart(const std::string& title, int part) override { applied.push_back(title + " " + std::to_string(part)); }
    void SetCustomBackground() override { applied.push_back("custom"); }
    // std::to_string prints six decimals, so 0.25 is recorded as 0.250000 and a negative zero
    // keeps its sign as -0.000000. Differences smaller than that are invisible here; the
    // round-trip test overrides this method to compare the floats themselves.
    void ChangeColor(const std::string& tag, Color c) override {
        applied.push_back(tag + " " + std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) +
                          " " + std::to_string(c.a));
    }
};

// For texts that read without a fault. An exception would leave before the return and lose what
// was applied, so the fault test holds its own target.
std::vector<std::string> ReadAll(const std::string& text) {
    RecordingTarget target;
    AvatarFile::Read(text, target);
    return target.applied;
}

} // namespace

TEST(AvatarFileWriter, WritesTheExactPiecesForEachShape) {
    struct Case {
        const char* name;
        std::vector<AvatarState::LayerEntry> layers;
        std::vector<AvatarState::TagColor> colors;
        const char* text;
    };
    // 128 / 255 is 0.50196078..., which the writer cuts to seven significant digits as 0.5019608.
    const Color half{1, 128 / 255.0f, 0, 1};
    // The texts are compared whole, so spaces and line breaks count too. The colours case passes
    // "skin" before "hair" and expects them swapped, which shows that Write does the sorting and
    // callers need not. A small component takes the exponent form 1E-05, and NaN and both
    // infinities become 0, as JSON has no way to write them.
    const Case cases[] = {
        {"nothing visible, no colour", {}, {}, "{\n\"parts\" : [\n],\n\"colors\" : [\n]\n}"},
        {"a visible layer without parts",
         {{"hair", {}}},
         {},
         "{\n\"parts\" : [\n{\"title\" : \"hair\", \"parts\" : []}\n],\n\"colors\" : [\n]\n}"},
        {"two layers, several parts and a negative index",
         {{"background", {3}}, {"accessories", {2, 5, -7}}},
         {},
         "{\n\"parts\" : [\n{\"title\" : \"background\", \"parts\" : [3]},\n{\"title\" : \"accessories\", \"parts\" : "
         "[2, 5, -7]}\n],\n\"colors\" : [\n]\n}"},
        {"the gallery background",
         {{"background", {AvatarFile::customImageMarker}}},
         {},
         "{\n\"parts\" : [\n{\"title\" : \"background\", \"parts\" : [-2147483648]}\n],\n\"colors\" : [\n]\n}"},
        {"colours in ascending tag order",
         {},
         {{"skin", half}, {"hair", {0.25f, 0.00001f, 1, 1}}},
         "{\n\"parts\" : [\n],\n\"colors\" : [\n{\"tag\" : \"hair\", \"color\" : [0.25, 1E-05, 1, 1]},\n{\"tag\" : "
         "\"skin\", \"color\" : [1, 0.5019608, 0, 1]}\n]\n}"},
        {"components that are not finite numbers, as the reader takes them",
         {},
         {{"skin", {std::nanf(""), INFINITY, -INFINITY, 0.5f}}},
         "{\n\"parts\" : [\n],\n\"colors\" : [\n{\"tag\" : \"skin\", \"color\" : [0, 0, 0, 0.5]}\n]\n}"},
    };
    for (const Case& c : cases) {
        // The third value stays null even for the gallery case: the marker in the parts list is
        // enough to produce its text.
        EXPECT_EQ(AvatarFile::Write({c.layers, c.colors, nullptr, {}}), c.text) << c.name;
        // Checks the expected text itself, so that a slip in the table cannot pin down a file that
        // is not JSON.
        EXPECT_TRUE(nlohmann::json::accept(c.text)) << c.name;
    }
}

TEST(AvatarFileWriter, OrdersTagsWithoutCaseFirstAndLowerCaseFirstOnATie) {
    std::vector<std::string> tags{"Skin", "iris", "clothes", "skin", "Hair", "hair_2"};
    // Plain byte order would put "Hair" and "Skin" ahead of all the lower-case tags. Here case
    // decides only between tags that are otherwise equal, as with "skin" and "Skin", so the order
    // of a file's colours does not depend on the order they came in.
    std::sort(tags.begin(), tags.end(), AvatarFile::TagLess);
    EXPECT_EQ(tags, (std::vector<std::string>{"clothes", "Hair", "hair_2", "iris", "skin", "Skin"}));
}

TEST(AvatarFileWriter, PartListsJoinWithCommaAndSpace) {
    EXPECT_EQ(AvatarFile::PartList({}), "");
    EXPECT_EQ(AvatarFile::PartList({3, 10}), "3, 10");
    // The marker is the lowest 32-bit int and is printed like any other index, with no special
    // word.
    EXPECT_EQ(AvatarFile::PartList({AvatarFile::customImageMarker}), "-2147483648");
}

TEST(AvatarFileReader, ReadsWhatTheWriterWroteBack) {
    // A map, so that the comparison at the end does not depend on the order in which the colours
    // are written or read.
    std::map<std::string, Color> colors{{"skin", {1, 128 / 255.0f, 0, 1}}, {"hair", {0.1f, 0.2f, 0.3f, 0.4f}}};
    AvatarState avatar{{{"background", {AvatarFile::customImageMarker}}, {"accessories", {2, 5}}}, {}, nullptr, {}};
    for (const auto& [tag, color] : colors)
        avatar.colors.push_back({tag, color});
    std::string text = AvatarFile::Write(avatar);
    // Keeps the colours as floats for an exact comparison, so only the part calls reach the
    // inherited list.
    struct Colours : RecordingTarget {
        std::map<std::string, Color> read;
        void ChangeColor(const std::string& tag, Color c) override { read[tag] = c; }
    } target;
    AvatarFile::Read(text, target);
    EXPECT_EQ(target.applied, (std::vector<std::string>{"custom", "accessories 2", "accessories 5"}));
    // The text keeps 7 significant digits; these values come back exactly at float precision.
    EXPECT_EQ(target.read, colors);
}

TEST(AvatarFileReader, TakesAnyLayoutKeyOrderAndNumericText) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> applied;
    };
    // A bad part value is not dropped: it still makes its call, with 0, so seven bad values give
    // seven "hair 0". Fractions lose their decimals, 2.9 giving 2 and -1.9 giving -1, and 1e12
    // does not fit an int. A layer that is unknown or has no parts is passed over without ending
    // the read. The marker means the gallery picture on the background alone; on hair it stays an
    // ordinary index.
    const Case cases[] = {
        {"one line, keys reversed, other keys ignored",
         R"({"version": 2, "colors": [], "parts": [{"parts": [4], "extra": {}, "title": "hair"}]})",
         {"hair 4"}},
        {"crlf and tabs",
         "{\r\n\t\"parts\" :\r\n\t[ { \"title\" : \"eyes\" ,\"parts\":[1,\r\n2] } ]\r\n}",
         {"eyes 1", "eyes 2"}},
        {"quoted numbers and fractions cut toward zero",
         R"({"parts": [{"title": "hair", "parts": ["7", 2.9, -1.9, " 3 ", "+5", 1e1]}]})",
         {"hair 7", "hair 2", "hair -1", "hair 3", "hair 5", "hair 10"}},
        {"non-numeric and out-of-range values become 0",
         R"({"parts": [{"title": "hair", "parts": ["x", true, null, [], {}, 1e12, "3 4"]}]})",
         {"hair 0", "hair 0", "hair 0", "hair 0", "hair 0", "hair 0", "hair 0"}},
        {"unknown layers, a layer without parts and a missing colours key",
         R"({"parts": [{"title": "wings", "parts": [1]}, {"title": "eyes"}, {"title": "hair", "parts": [2]}]})",
         {"hair 2"}},
        {"the marker only on the background, anywhere in its list",
         R"({"parts": [{"title": "background", "parts": [1, -2147483648]}, {"title": "hair", "parts": [-2147483648]}]})",
         {"background 1", "custom", "hair -2147483648"}},
        {"no parts key, quoted colour components with sign and exponent",
         R"({"colors": [{"color": ["1", "-0", "2.5E-01", "+1e0"], "tag": "skin"}]})",
         {"skin 1.000000 -0.000000 0.250000 1.000000"}},
        {"a colour without tag applies to the empty tag; a fifth component is ignored",
         R"({"colors": [{"color": [0, 0, 0, 1, 9]}]})",
         {" 0.000000 0.000000 0.000000 1.000000"}},
        {"an empty object", "{}", {}},
        {"components that are not finite numbers read as 0 and the next colour still applies",
         R"({"colors": [{"tag": "a", "color": ["NaN", "Infinity", "-inf", 1]}, {"tag": "b", "color": [1, 1, 1, 1]}]})",
         {"a 0.000000 0.000000 0.000000 1.000000", "b 1.000000 1.000000 1.000000 1.000000"}},
        {"components beyond a float's range read as 0 and the next colour still applies",
         R"({"colors": [{"tag": "a", "color": [1e-50, "1e-50", "-1e50", 0.5]}, {"tag": "b", "color": [1, 1, 1, 1]}]})",
         {"a 0.000000 0.000000 0.000000 0.500000", "b 1.000000 1.000000 1.000000 1.000000"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadAll(c.text), c.applied) << c.name;
}

TEST(AvatarFileReader, AFaultStopsTheReadWhereItHappens) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> appliedBefore;
    };
    // Text that is not JSON applies nothing, because it fails before the first entry. Otherwise
    // entries take effect one by one: a layer without a title stops the read after "hair 1", so
    // neither the eyes nor the colours behind it arrive. Colour components are stricter than part
    // indices: "half" is a fault here, while a part "x" reads as 0.
    const Case cases[] = {
        {"no JSON", R"({"parts": [{"title": "hair", "parts": [1]})", {}},
        {"a layer entry without title",
         R"({"parts": [{"title": "hair", "parts": [1]}, {"parts": [2]},
            {"title": "eyes", "parts": [3]}], "colors": [{"tag": "a", "color": [1, 1, 1, 1]}]})",
         {"hair 1"}},
        {"parts that are no list",
         R"({"parts": [{"title": "eyes", "parts": [1]}, {"title": "hair", "parts": 4},
            {"title": "eyes", "parts": [3]}]})",
         {"eyes 1"}},
        {"a colour that is no list",
         R"({"parts": [{"title": "hair", "parts": [1]}], "colors": [
            {"tag": "a", "color": "red"}, {"tag": "b", "color": [1, 1, 1, 1]}]})",
         {"hair 1"}},
        {"a colour without its colour", R"({"colors": [{"tag": "a"}, {"tag": "b", "color": [1, 1, 1, 1]}]})", {}},
        {"three components",
         R"({"colors": [{"tag": "a", "color": [0, 0, 0, 1]}, {"tag": "b", "color": [1, 1, 1]}]})",
         {"a 0.000000 0.000000 0.000000 1.000000"}},
        {"a component that is no number", R"({"colors": [{"tag": "a", "color": [1, "half", 1, 1]}]})", {}},
    };
    for (const Case& c : cases) {
        // Lives outside the throwing call, so what was applied before the fault can still be
        // inspected. Nothing is rolled back, and a caller that catches the fault is left with a
        // partly applied avatar.
        RecordingTarget target;
        EXPECT_THROW(AvatarFile::Read(c.text, target), AvatarFile::Fault) << c.name;
        EXPECT_EQ(target.applied, c.appliedBefore) << c.name;
    }
}
