#pragma once

#include "localization/StringTable.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace localization {

// The texts of the desktop's own stand-ins for the phone's system dialogs: the share sheet and the app's
// list of pictures and avatar files. They are not the app's Keys: each language of the app has a small table of its own,
// "Localization/desktop-strings-" + the table code, read like the app's tables. The launch code and the
// scene read it while they build those dialogs.
class DesktopStrings {
public:
    enum class Key { share, copytext, openfolder, close, choosepicture, nopictures, chooseavatarfile, noavatarfiles };
    static constexpr std::array<std::string_view, 8> keyNames{
        "share", "copytext", "openfolder", "close", "choosepicture", "nopictures", "chooseavatarfile", "noavatarfiles"};
    // In the texts of `nopictures` and `noavatarfiles`, where the folder's path goes.
    static constexpr std::string_view folderPlaceholder = "{folder}";

    // The table of the engine's device language, else the English one; without either (a test's small
    // catalogue) every text is empty. The dialogs are a convenience of the desktop: no missing text
    // keeps them from showing.
    explicit DesktopStrings(engine::Engine& engine);

    // Empty when the table lacks the key.
    std::string getText(Key key) const;
    // The text of `key` with `folder` in its folder placeholder.
    std::string WithFolder(Key key, const std::string& folder) const;
    bool RightToLeft() const;

private:
    std::string code;
    StringTable::Entries entries;
};

} // namespace localization
