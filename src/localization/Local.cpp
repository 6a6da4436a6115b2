#include "localization/Local.h"

#include "engine/Engine.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace localization {

namespace {

// Device languages that have a table, by English name. Some codes are not the standard ones: the tables
// were named "by" for Belarusian, "sv" for Slovenian and "ua" for Ukrainian. Every other language
// (Swedish and Chinese among them) gets the English table.
constexpr std::array<std::pair<std::string_view, std::string_view>, 23> kLanguageCodes{{
    {"Arabic", "ar"},     {"Belarusian", "by"}, {"Bulgarian", "bg"}, {"Czech", "cs"},  {"Dutch", "nl"},
    {"English", "en"},    {"Finnish", "fi"},    {"French", "fr"},    {"German", "de"}, {"Greek", "el"},
    {"Hungarian", "hu"},  {"Italian", "it"},    {"Japanese", "ja"},  {"Korean", "ko"}, {"Polish", "pl"},
    {"Portuguese", "pt"}, {"Romanian", "ro"},   {"Russian", "ru"},   {"Slovak", "sk"}, {"Slovenian", "sv"},
    {"Spanish", "es"},    {"Thai", "th"},       {"Ukrainian", "ua"},
}};

// Keys are ASCII; letters of other scripts are left as they are.
std::string Lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); });
    return text;
}

void AppendInnerText(const pugi::xml_node& node, std::string& out) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            out += child.value();
        else if (child.type() == pugi::node_element)
            AppendInnerText(child, out);
    }
}

void CollectEntries(const pugi::xml_node& parent, std::vector<pugi::xml_node>& out) {
    for (const pugi::xml_node& child : parent.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (std::string_view(child.name()) == "string")
            out.push_back(child);
        CollectEntries(child, out);
    }
}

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
    local.initLocal();
    return local;
}

std::string Local::getText(const std::string& key) const {
    std::string lower = Lowercase(key);
    auto found = d_text.find(lower);
    if (found == d_text.end())
        throw std::out_of_range("not found this key - " + lower);
    return found->second;
}

std::string Local::getText(Keys key) const { return getText(std::string(keyNames.at(static_cast<size_t>(key)))); }

void Local::initLocal(const std::string& language) {
    const std::string path = "Localization/strings-" + language;
    engine::Resources& resources = GetEngine().GetResources();
    std::optional<std::string> text = resources.LoadText(path);
    resources.Release(path);
    if (!text)
        throw std::runtime_error("no string table " + path);
    pugi::xml_document document;
    // A lone space stays an entry's text; whitespace between child elements only lays out the file.
    pugi::xml_parse_result parsed =
        document.load_buffer(text->data(), text->size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed)
        throw std::runtime_error("string table " + path + " is not XML: " + parsed.description());

    std::vector<pugi::xml_node> entries;
    CollectEntries(document.document_element(), entries);
    d_text.clear();
    keyOrder.clear();
    for (const pugi::xml_node& entry : entries) {
        pugi::xml_attribute keyAttribute = entry.first_attribute();
        if (!keyAttribute)
            throw std::runtime_error("an entry without a key in " + path);
        std::string key = Lowercase(keyAttribute.value());
        std::string inner;
        AppendInnerText(entry, inner);
        if (!d_text.emplace(key, std::move(inner)).second)
            throw std::runtime_error("duplicate key " + key + " in " + path);
        keyOrder.push_back(std::move(key));
    }
}

void Local::initLocal() { initLocal(getSystemLanguage()); }

std::string Local::getSystemLanguage() const {
    const std::string& language = GetEngine().App().DeviceLanguage();
    for (const auto& [name, code] : kLanguageCodes)
        if (name == language)
            return std::string(code);
    return "en";
}

void Local::generateKeys(const std::filesystem::path& sourceRoot) {
    initLocal("ru");
    const std::filesystem::path path = sourceRoot / "src" / "localization" / "Keys.h";
    Log(path.string());
    std::filesystem::remove(path);
    for (const std::string& key : keyOrder)
        Log("Added key: " + key);
    std::ofstream file(path, std::ios::binary);
    file << KeysDeclaration(keyOrder);
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
    Log("generate Keys finish");
}

} // namespace localization
