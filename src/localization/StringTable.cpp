/*
 * Turns an XML resource into a map of texts and a list of its keys in document order. Read parses
 * the whole document first, gathers the entry elements, and only then replaces the caller's
 * containers, filling them entry by entry. The gathering of entries and of their inner text share
 * one tree walk, which hands each node below a start node to a callback.
 */
#include "localization/StringTable.h"

#include "engine/resources/Resources.h"

#include <pugixml.hpp>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace localization {

namespace {

// Calls `visit` on every node below `node`, in document order. pugixml walks the tree without
// recursion, so that a deeply nested table cannot exhaust the stack.
void ForEachDescendant(const pugi::xml_node& node, const std::function<void(const pugi::xml_node&)>& visit) {
    struct Walker : pugi::xml_tree_walker {
        explicit Walker(const std::function<void(const pugi::xml_node&)>& visit) : visit(visit) {}
        bool for_each(pugi::xml_node& descendant) override {
            visit(descendant);
            // Returning false would end the whole walk, not just skip this node's children.
            return true;
        }
        const std::function<void(const pugi::xml_node&)>& visit;
    } walker(visit);
    // traverse is not a const member, so it is called on a copy of the node, which is only a
    // handle to the same tree. The start node itself is not visited.
    pugi::xml_node(node).traverse(walker);
}

void AppendInnerText(const pugi::xml_node& node, std::string& out) {
    ForEachDescendant(node, [&](const pugi::xml_node& descendant) {
        // Text inside nested elements counts too, without its tags: "a<b>c</b>" gives "ac".
        if (descendant.type() == pugi::node_pcdata || descendant.type() == pugi::node_cdata)
            out += descendant.value();
    });
}

void CollectEntries(const pugi::xml_node& parent, std::vector<pugi::xml_node>& out) {
    ForEachDescendant(parent, [&](const pugi::xml_node& descendant) {
        if (descendant.type() == pugi::node_element && std::string_view(descendant.name()) == "string")
            out.push_back(descendant);
    });
}

} // namespace

std::string StringTable::Lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); });
    return text;
}

void StringTable::Read(engine::Resources& resources, const std::string& path, Entries& entries,
                       std::vector<std::string>& order) {
    std::optional<std::string> text = resources.LoadText(path);
    // The text is held in a string of its own, so the resource can be released before parsing, and
    // is released even when nothing was loaded.
    resources.Release(path);
    if (!text)
        throw std::runtime_error("no string table " + path);
    pugi::xml_document document;
    // A lone space stays an entry's text; whitespace between child elements only lays out the file.
    pugi::xml_parse_result parsed =
        document.load_buffer(text->data(), text->size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed)
        throw std::runtime_error("string table " + path + " is not XML: " + parsed.description());

    // These are handles into `document`, which has to outlive them.
    std::vector<pugi::xml_node> found;
    CollectEntries(document.document_element(), found);
    entries.clear();
    order.clear();
    for (const pugi::xml_node& entry : found) {
        // The attribute's name does not matter, only that it comes first.
        pugi::xml_attribute keyAttribute = entry.first_attribute();
        if (!keyAttribute)
            throw std::runtime_error("an entry without a key in " + path);
        std::string key = Lowercase(keyAttribute.value());
        std::string inner;
        AppendInnerText(entry, inner);
        // Keys are compared after lower-casing, so "Saved" and "saved" in one table count as
        // duplicates. The map gets a copy of the key, as the message and the order list still need
        // it.
        if (!entries.emplace(key, std::move(inner)).second)
            throw std::runtime_error("duplicate key " + key + " in " + path);
        order.push_back(std::move(key));
    }
}

} // namespace localization
