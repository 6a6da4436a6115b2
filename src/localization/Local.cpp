/*
 * Keeps the app's texts in a component of the scene, so that the scene itself is the registry:
 * getInstance searches the root objects and makes and loads the table only when none carries it.
 * Lookups by Keys turn the member into its name and end in the lookup by string, which throws for
 * an unknown key. The same loading code serves generateKeys, which turns the order of the Russian
 * table into the Keys header.
 */
#include "localization/Local.h"

#include "engine/Engine.h"
#include "localization/LanguageCodes.h"
#include "localization/StringTable.h"

#include <fstream>
#include <stdexcept>

namespace localization {

namespace {

// Both lists are built in one pass, so a member's value and its name's index agree. The keys "a"
// and "b" give the members a, b and the names "a", "b". Each key is pasted in as an enumerator and
// so has to be a valid C++ identifier.
std::string KeysDeclaration(const std::vector<std::string>& keys) {
    std::string members, names;
    for (const std::string& key : keys) {
        members += (members.empty() ? "" : ", ") + key;
        names += (names.empty() ? "\"" : ", \"") + key + "\"";
    }
    return "// Written by the generate-keys tool from the Russian string table; run it again after changing the\n"
           "// keys of the tables instead of editing this file.\n"
           "// clang-format off\n"
           "#pragma once\n\n"
           "#include <array>\n"
           "#include <string_view>\n\n"
           "namespace localization {\n\n"
           "// The keys that code looks texts up by; a member's name is its key in the string tables.\n"
           "enum class Keys { " +
           members +
           " };\n\n"
           "inline constexpr std::array<std::string_view, " +
           std::to_string(keys.size()) + "> keyNames{" + names +
           "};\n\n"
           "} // namespace localization\n";
}

} // namespace

Local& Local::getInstance(engine::Engine& engine) {
    for (const auto& root : engine.Scene().Roots())
        if (auto* local = root->GetComponent<Local>())
            return *local;
    Local& local = engine.CreateObject("Local").AddComponent<Local>(Token{});
    // The component is already in the scene here, so after a failed load later calls find it and
    // return it without loading again.
    local.initLocal();
    return local;
}

std::string Local::getText(const std::string& key) const {
    std::string lower = StringTable::Lowercase(key);
    auto found = d_text.find(lower);
    if (found == d_text.end())
        throw std::out_of_range("not found this key - " + lower);
    return found->second;
}

std::string Local::getText(Keys key) const { return getText(std::string(keyNames.at(static_cast<size_t>(key)))); }

std::string Local::getText(Keys key, const std::vector<std::string>& values) const {
    std::string text = getText(key);
    // Only the first occurrence of each placeholder is replaced, and a value without one is
    // ignored. "{0} of {1}" with the values "3" and "8" becomes "3 of 8".
    for (size_t i = 0; i < values.size(); ++i) {
        // Appended rather than concatenated: GCC 12 at -O3 warns falsely about "{" + a string.
        std::string placeholder(1, '{');
        placeholder.append(std::to_string(i)).push_back('}');
        if (size_t at = text.find(placeholder); at != std::string::npos)
            text.replace(at, placeholder.size(), values[i]);
    }
    return text;
}

void Local::initLocal(const std::string& language) {
    StringTable::Read(GetEngine().GetResources(), "Localization/strings-" + language, d_text, keyOrder);
}

void Local::initLocal() { initLocal(getSystemLanguage()); }

std::string Local::getSystemLanguage() const { return LanguageCodes::TableCode(GetEngine().App().DeviceLanguage()); }

void Local::generateKeys(const std::filesystem::path& sourceRoot) {
    // Reading comes before the removal below, so a missing or malformed table throws while the
    // existing header is still in place.
    initLocal("ru");
    const std::filesystem::path path = sourceRoot / "src" / "localization" / "Keys.h";
    Log(path.string());
    std::filesystem::remove(path);
    for (const std::string& key : keyOrder)
        Log("Added key: " + key);
    std::ofstream file(path, std::ios::binary);
    file << KeysDeclaration(keyOrder);
    // Closing flushes the buffer, so the check after it also catches a write that fails only at
    // the end, besides a file that could not be opened.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
    Log("generate Keys finish");
}

} // namespace localization
