/*
 * Loads one table of dialog texts on construction and answers lookups from memory. A failed load
 * goes to the engine's log instead of the caller, and a lookup without a match gives an empty
 * string.
 */
#include "localization/DesktopStrings.h"

#include "engine/Engine.h"
#include "localization/LanguageCodes.h"

#include <stdexcept>

namespace localization {

DesktopStrings::DesktopStrings(engine::Engine& engine) : code(LanguageCodes::TableCode(engine.App().DeviceLanguage())) {
    std::vector<std::string> order;
    for (const std::string& table : {code, std::string("en")}) {
        try {
            StringTable::Read(engine.GetResources(), "Localization/desktop-strings-" + table, entries, order);
            // The first table that loads ends the search, so "en" is read only after the device
            // language's table has thrown.
            return;
        } catch (const std::runtime_error& failure) {
            engine.Log().Write(failure.what());
        }
    }
}

std::string DesktopStrings::getText(Key key) const {
    // The enumerator's value is the index into keyNames, so the two lists must keep the same
    // order.
    auto found = entries.find(std::string(keyNames.at(static_cast<size_t>(key))));
    return found == entries.end() ? std::string() : found->second;
}

std::string DesktopStrings::WithFolder(Key key, const std::string& folder) const {
    std::string text = getText(key);
    if (size_t at = text.find(folderPlaceholder); at != std::string::npos)
        text.replace(at, folderPlaceholder.size(), folder);
    return text;
}

bool DesktopStrings::RightToLeft() const { return LanguageCodes::RightToLeft(code); }

} // namespace localization
