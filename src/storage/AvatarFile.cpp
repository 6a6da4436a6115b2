/*
 * Turns an avatar into JSON text and replays such text onto a Target. Writing builds the string by
 * hand, layers first, then a sorted copy of the colours. Reading parses the whole text before the
 * first Target call, then walks the layer entries and after them the colour entries, so a fault in
 * a layer entry leaves the colours unapplied. No state is kept between calls.
 */
#include "storage/AvatarFile.h"

#include "storage/JsonNode.h"
#include "ui/Utils.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace storage {

namespace {

void ReadLayer(const JsonNode& entry, AvatarFile::Target& target) {
    auto title = entry["title"].Text();
    if (!title)
        throw AvatarFile::Fault("a layer entry has no title");
    // A layer the target does not know is skipped before its parts are looked at, so a malformed
    // list there raises no fault.
    if (!target.HasLayer(*title))
        return;
    JsonNode parts = entry["parts"];
    if (parts.IsMissing())
        return;
    if (!parts.IsArray())
        throw AvatarFile::Fault("the parts of the layer " + *title + " are not a list");
    for (const JsonNode& element : parts.Children()) {
        int part = element.AsInt();
        // The marker is special only under "background"; in another layer the same number goes to
        // SetPart like an ordinary index.
        if (*title == "background" && part == AvatarFile::customImageMarker)
            target.SetCustomBackground();
        else
            target.SetPart(*title, part);
    }
}

void ReadColor(const JsonNode& entry, AvatarFile::Target& target) {
    JsonNode color = entry["color"];
    // A missing colour reads as an empty list, which the count below refuses.
    if (!color.IsMissing() && !color.IsArray())
        throw AvatarFile::Fault("the colour of a colour entry is not a list");
    float components[4];
    // All four numbers are gathered before the target is called, so a short list such as [1, 0.5,
    // 0] throws without changing that tag's colour.
    for (size_t i = 0; i < 4; ++i) {
        auto component = color.At(i).AsFloat();
        if (!component)
            throw AvatarFile::Fault("a colour entry has fewer than four numbers");
        components[i] = *component;
    }
    auto tag = entry["tag"].Text();
    target.ChangeColor(tag.value_or(""), {components[0], components[1], components[2], components[3]});
}

// The colour as the file holds it: a component that is not a finite number would make the text no
// JSON, which loses the whole avatar on the next start, so it is written as 0, as the reader takes it.
engine::Color Finite(engine::Color c) {
    for (float* component : {&c.r, &c.g, &c.b, &c.a})
        if (!std::isfinite(*component))
            *component = 0;
    return c;
}

} // namespace

bool AvatarFile::TagLess(const std::string& a, const std::string& b) {
    // The parameter is unsigned because std::tolower is undefined for negative values other than
    // EOF, which a plain char can hold.
    auto fold = [](unsigned char c) { return std::tolower(c); };
    auto caseless = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                 [&](unsigned char x, unsigned char y) { return fold(x) < fold(y); });
    if (caseless)
        return true;
    bool sameLetters =
        a.size() == b.size() &&
        std::equal(a.begin(), a.end(), b.begin(), [&](unsigned char x, unsigned char y) { return fold(x) == fold(y); });
    if (!sameLetters)
        return false;
    // Here the strings differ at most in case, and their equal sizes keep std::mismatch inside b.
    // For "Hair" and "hair" it stops at 'H', which is not lower case, so "hair" sorts first;
    // identical strings reach the end and give false, as sorting requires.
    auto lowerFirst = std::mismatch(a.begin(), a.end(), b.begin());
    return lowerFirst.first != a.end() && std::islower(static_cast<unsigned char>(*lowerFirst.first));
}

std::string AvatarFile::PartList(const std::vector<int>& parts) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : ", ") + std::to_string(parts[i]);
    return text;
}

std::string AvatarFile::Write(const AvatarState& avatar) {
    std::string text = "{\n\"parts\" : [";
    for (size_t i = 0; i < avatar.layers.size(); ++i) {
        const AvatarState::LayerEntry& layer = avatar.layers[i];
        text += (i ? "," : "");
        text += "\n{\"title\" : \"" + layer.title + "\", \"parts\" : [" + PartList(layer.parts) + "]}";
    }
    text += "\n],\n\"colors\" : [";
    std::vector<AvatarState::TagColor> colors = avatar.colors;
    // Stable, so entries with the same tag keep their given order and the last one is also applied
    // last on reading.
    std::stable_sort(colors.begin(), colors.end(), [](const AvatarState::TagColor& a, const AvatarState::TagColor& b) {
        return TagLess(a.tag, b.tag);
    });
    for (size_t i = 0; i < colors.size(); ++i) {
        text += (i ? "," : "");
        text += "\n{\"tag\" : \"" + colors[i].tag +
                "\", \"color\" : " + ui::Utils::ColorToArray(Finite(colors[i].color)) + "}";
    }
    text += "\n]\n}";
    return text;
}

void AvatarFile::Read(std::string_view text, Target& target) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw Fault(std::string("the avatar file is no JSON: ") + error.what());
    }
    JsonNode root(document);
    for (const JsonNode& entry : root["parts"].Children())
        ReadLayer(entry, target);
    for (const JsonNode& entry : root["colors"].Children())
        ReadColor(entry, target);
}

} // namespace storage
