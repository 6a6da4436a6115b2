#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace storage {

// Lenient read access to a parsed JSON tree, for files people and older versions may have written by
// hand. A missing key or position yields an empty node (no children, integer 0, no text), so a reader
// never has to test for presence before going on. The node points into a tree that the caller keeps.
class JsonNode {
public:
    JsonNode() = default;
    explicit JsonNode(const nlohmann::json& value) : value(&value) {}

    bool IsMissing() const { return value == nullptr; }
    bool IsArray() const { return value && value->is_array(); }

    // The member named `key` of an object; empty for anything else.
    JsonNode operator[](const std::string& key) const;
    // The element at `index` of an array; empty past its end and for anything else.
    JsonNode At(size_t index) const;
    // The elements of an array or the member values of an object, in order; none for anything else.
    std::vector<JsonNode> Children() const;

    // A string as it is, a number or a boolean as JSON writes it; nothing for null, objects, arrays and
    // missing nodes.
    std::optional<std::string> Text() const;
    // The node's text read as a decimal number and cut toward zero; 0 when it is not a number or does
    // not fit in 32 bits.
    int AsInt() const;
    // The node's text read as a finite 32-bit float ("." as the decimal separator, an optional sign and
    // exponent, white space around it allowed); 0 for a number beyond a float's range either way and
    // for "NaN" and "Infinity"; nothing when it is not a number.
    std::optional<float> AsFloat() const;

private:
    const nlohmann::json* value = nullptr;
};

} // namespace storage
