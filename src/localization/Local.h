#pragma once

#include "engine/scene/Component.h"
#include "localization/Keys.h"

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Engine;
}

namespace localization {

// The string table of the device language. Each engine has exactly one: the first getInstance puts it on
// a scene root object named "Local" and loads the table of the device language; later calls find it
// there, so engines that run side by side keep their own tables. Components that show texts (the menu,
// the slot reward, the unlock offer, the export) and LocalizationUI read it through getInstance.
class Local : public engine::ComponentOf<Local> {
    // Only getInstance makes a table.
    struct Token {
        explicit Token() = default;
    };

public:
    explicit Local(Token) {}

    // The table of the engine's scene, made and loaded on the first call. Throws when the table of the
    // device language cannot be read; the table object then stays, with whatever was read before.
    static Local& getInstance(engine::Engine& engine);

    // The text of a key in any letter case. Throws std::out_of_range "not found this key - " + the
    // lower-cased key when the table has none.
    std::string getText(const std::string& key) const;
    std::string getText(Keys key) const;
    // The text of `key` with "{0}", "{1}" ... replaced by `values` in order (a name, a number).
    std::string getText(Keys key, const std::vector<std::string>& values) const;

    // Development tool: loads the Russian table (it stays loaded) and writes the declaration of Keys, its
    // keys in table order, to `sourceRoot` + "/src/localization/Keys.h".
    void generateKeys(const std::filesystem::path& sourceRoot = std::filesystem::current_path());

private:
    // Loads "Localization/strings-" + language from the built-in resources. The table is replaced only
    // once the document has been read; a missing key attribute or a repeated key stops the loading there,
    // keeping the entries before it.
    void initLocal(const std::string& language);
    void initLocal();
    // The table's code for the device language (English names, "English" for unknown ones).
    std::string getSystemLanguage() const;

    std::unordered_map<std::string, std::string> d_text;
    std::vector<std::string> keyOrder; // d_text's keys in table order, for generateKeys
};

} // namespace localization
