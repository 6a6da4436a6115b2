/*
 * Lets text override fields that live in other objects. Bind stores a setter under each key that
 * refers to the field and converts to its type; Apply splits an assignment and Set finds and runs
 * the setter. The bound fields must outlive every later Set or Apply.
 */
#include "engine/automation/SceneValues.h"

#include <charconv>
#include <stdexcept>

namespace engine {

namespace {

template <class T> T ParseNumber(const std::string& key, const std::string& text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars may stop early, so the end is checked too: "12px" is refused, and so is "2.5" for
    // an int.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("the value of " + key + " must be a number, not '" + text + "'");
    return value;
}

} // namespace

void SceneValues::Bind(const std::string& key, std::string& field) {
    // Binding a key again replaces its setter, so the earlier field is no longer reached.
    setters[key] = [&field](const std::string& value) { field = value; };
}

void SceneValues::Bind(const std::string& key, int& field) {
    setters[key] = [&field, key](const std::string& value) { field = ParseNumber<int>(key, value); };
}

void SceneValues::Bind(const std::string& key, float& field) {
    setters[key] = [&field, key](const std::string& value) { field = ParseNumber<float>(key, value); };
}

void SceneValues::Bind(const std::string& key, bool& field) {
    setters[key] = [&field, key](const std::string& value) {
        if (value == "true" || value == "1")
            field = true;
        else if (value == "false" || value == "0")
            field = false;
        else
            throw std::invalid_argument("the value of " + key + " must be true or false, not '" + value + "'");
    };
}

void SceneValues::Set(const std::string& key, const std::string& value) {
    auto it = setters.find(key);
    if (it == setters.end())
        throw std::invalid_argument("unknown scene value " + key);
    it->second(value);
}

void SceneValues::Apply(const std::vector<std::string>& assignments) {
    // Nothing is rolled back: assignments before a bad one stay applied.
    for (const std::string& assignment : assignments) {
        // The first "=" splits, so "A.b=x=1" sets A.b to "x=1"; the value may be empty, the key
        // may not.
        size_t equals = assignment.find('=');
        if (equals == std::string::npos || equals == 0)
            throw std::invalid_argument("--set needs KEY=VALUE, not '" + assignment + "'");
        Set(assignment.substr(0, equals), assignment.substr(equals + 1));
    }
}

std::vector<std::string> SceneValues::Keys() const {
    std::vector<std::string> keys;
    for (auto& [key, setter] : setters)
        keys.push_back(key);
    return keys;
}

} // namespace engine
