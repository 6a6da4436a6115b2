#include "storage/JsonNode.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace storage {

namespace {

// The number in `text`, surrounded by optional white space; from_chars never looks at the locale.
template <class Number> std::optional<Number> ParseNumber(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    // from_chars takes a leading minus only.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    Number parsed{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (text.empty() || end != text.data() + text.size())
        return std::nullopt;
    // A number beyond the type's range reads as 0: a tiny one underflows to it, and a huge one would be
    // infinite, which no value of these files may be.
    if (error == std::errc::result_out_of_range)
        return Number{0};
    if (error != std::errc{})
        return std::nullopt;
    return parsed;
}

} // namespace

JsonNode JsonNode::operator[](const std::string& key) const {
    if (!value || !value->is_object())
        return {};
    auto member = value->find(key);
    return member == value->end() ? JsonNode() : JsonNode(*member);
}

JsonNode JsonNode::At(size_t index) const {
    if (!value || !value->is_array() || index >= value->size())
        return {};
    return JsonNode((*value)[index]);
}

std::vector<JsonNode> JsonNode::Children() const {
    std::vector<JsonNode> children;
    if (value && (value->is_array() || value->is_object()))
        for (const auto& child : *value)
            children.emplace_back(child);
    return children;
}

std::optional<std::string> JsonNode::Text() const {
    if (!value)
        return std::nullopt;
    if (value->is_string())
        return value->get<std::string>();
    if (value->is_number() || value->is_boolean())
        return value->dump();
    return std::nullopt;
}

int JsonNode::AsInt() const {
    if (value && value->is_number_integer()) {
        // Exact for every 64-bit value, which a double would not be.
        if (value->is_number_unsigned())
            return value->get<uint64_t>() <= uint64_t(INT_MAX) ? int(value->get<uint64_t>()) : 0;
        int64_t whole = value->get<int64_t>();
        return whole >= INT_MIN && whole <= INT_MAX ? int(whole) : 0;
    }
    auto text = Text();
    auto number = text ? ParseNumber<double>(*text) : std::nullopt;
    if (!number || !std::isfinite(*number))
        return 0;
    double whole = std::trunc(*number);
    return whole >= double(INT_MIN) && whole <= double(INT_MAX) ? int(whole) : 0;
}

std::optional<float> JsonNode::AsFloat() const {
    auto text = Text();
    auto number = text ? ParseNumber<float>(*text) : std::nullopt;
    if (number && !std::isfinite(*number))
        return 0.0f;
    return number;
}

} // namespace storage
