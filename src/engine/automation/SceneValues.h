#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// The values a scene sets on its components (unit identifiers, addresses, timings), by the key
// "Component.field". The scene binds each field once; `--set KEY=VALUE` overrides it before the scene
// starts.
class SceneValues {
public:
    void Bind(const std::string& key, std::string& field);
    void Bind(const std::string& key, int& field);
    void Bind(const std::string& key, float& field);
    void Bind(const std::string& key, bool& field);

    // Sets a bound field from text; throws std::invalid_argument for an unknown key or a value that does
    // not parse as the field's type.
    void Set(const std::string& key, const std::string& value);
    // Applies "KEY=VALUE" assignments in order.
    void Apply(const std::vector<std::string>& assignments);
    bool Has(const std::string& key) const { return setters.contains(key); }
    std::vector<std::string> Keys() const;

private:
    std::map<std::string, std::function<void(const std::string&)>> setters;
};

} // namespace engine
