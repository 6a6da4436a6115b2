#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Resources;
}

namespace localization {

// The reader of the string-table resources, the app's ("Localization/strings-" + code) and the desktop's
// own ("Localization/desktop-strings-" + code): an XML document whose `string` elements, anywhere below
// the document element, are the entries in document order. An entry's key is the value of its first
// attribute, lower-cased; its text is the element's inner text, entities decoded. Local and
// DesktopStrings load their tables with it.
class StringTable {
public:
    using Entries = std::unordered_map<std::string, std::string>;

    // Replaces `entries` and `order` (the keys in table order) with the table at the resource `path`.
    // Throws std::runtime_error when the resource is missing or no XML, leaving both as they were, and
    // at an entry without a key or with a key seen before, keeping the entries before it.
    static void Read(engine::Resources& resources, const std::string& path, Entries& entries,
                     std::vector<std::string>& order);
    // Keys are ASCII; letters of other scripts are left as they are.
    static std::string Lowercase(std::string text);
};

} // namespace localization
