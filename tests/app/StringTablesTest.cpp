/*
 * Starts an engine in each device language and compares its texts one by one with those of an
 * English engine, so a missing or untranslated text fails with its language and key name. The
 * texts come from two sources checked in the same way: Local, fetched for an engine through
 * getInstance, and DesktopStrings, built directly on an engine. The last test runs the key
 * generator into a temporary folder and compares the header it writes with the committed one.
 */
#include "TableLanguages.h"

#include "engine/EngineTestKit.h"
#include "localization/DesktopStrings.h"
#include "localization/Local.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using localization::keyNames;
using localization::Keys;
using localization::Local;

namespace {

const std::filesystem::path kSourceRoot = AVATAR_SOURCE_DIR;

// Binary mode leaves line endings as they are, so two texts compare byte for byte. A file that
// cannot be opened reads as an empty text.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

TEST(StringTablesTest, EveryShippedTableHasEveryKeyTranslated) {
    enginetest::TestEngine english(kSourceRoot / "assets");
    // The reference has to go on reading English while the engines of the other languages come and
    // go, so the test counts on getInstance giving each engine its own Local.
    Local& reference = Local::getInstance(*english);
    for (const char* language : apptest::tableLanguages) {
        enginetest::TestEngine test(kSourceRoot / "assets", language);
        Local& local = Local::getInstance(*test);
        for (size_t i = 0; i < keyNames.size(); ++i) {
            // The cast relies on Keys being numbered from 0 in the order of keyNames; otherwise a
            // failure would name the wrong key.
            auto key = static_cast<Keys>(i);
            std::string text = local.getText(key);
            EXPECT_FALSE(text.empty()) << language << " " << keyNames[i];
            // A text left in English is a missed translation; "OK" is the word in many languages.
            if (std::string(language) != "English" && key != Keys::okbutton) {
                EXPECT_NE(text, reference.getText(key)) << language << " " << keyNames[i];
            }
        }
        // The share text puts the store address in its placeholder.
        EXPECT_NE(local.getText(Keys::addtext).find("{0}"), std::string::npos) << language;
    }
}

TEST(StringTablesTest, EveryLanguageHasTheDesktopsOwnTextsTranslated) {
    using localization::DesktopStrings;
    enginetest::TestEngine english(kSourceRoot / "assets");
    DesktopStrings reference(*english);
    for (const char* language : apptest::tableLanguages) {
        enginetest::TestEngine test(kSourceRoot / "assets", language);
        DesktopStrings strings(*test);
        // Unlike the loop over Keys above, this one excuses no key: each of these texts must
        // differ from the English one.
        for (size_t i = 0; i < DesktopStrings::keyNames.size(); ++i) {
            auto key = static_cast<DesktopStrings::Key>(i);
            EXPECT_FALSE(strings.getText(key).empty()) << language << " " << DesktopStrings::keyNames[i];
            if (std::string(language) != "English") {
                EXPECT_NE(strings.getText(key), reference.getText(key))
                    << language << " " << DesktopStrings::keyNames[i];
            }
        }
        // The empty folders' messages name the folder.
        for (auto key : {DesktopStrings::Key::nopictures, DesktopStrings::Key::noavatarfiles})
            EXPECT_NE(strings.WithFolder(key, "/home/u/Pictures").find("/home/u/Pictures"), std::string::npos)
                << language;
        // Arabic is the one right-to-left language among the 23 tables, so the other 22 must
        // answer false.
        EXPECT_EQ(strings.RightToLeft(), std::string(language) == "Arabic") << language;
    }
    // A language without a table of its own, and a catalogue without the tables, read as English and as
    // empty texts.
    enginetest::TestEngine turkish(kSourceRoot / "assets", "Turkish");
    EXPECT_EQ(DesktopStrings(*turkish).getText(DesktopStrings::Key::share), "Share");
    enginetest::TemporaryFolder bare;
    enginetest::TestEngine withoutTables(bare.path, "German");
    EXPECT_EQ(DesktopStrings(*withoutTables).getText(DesktopStrings::Key::close), "");
}

TEST(StringTablesTest, GeneratedKeysMatchTheCommittedDeclaration) {
    enginetest::TestEngine test(kSourceRoot / "assets");
    enginetest::TemporaryFolder root;
    // generateKeys is given the root and picks this path below it by itself, so the older file has
    // to lie exactly here to be overwritten.
    const std::filesystem::path written = root.path / "src" / "localization" / "Keys.h";
    std::filesystem::create_directories(written.parent_path());
    std::ofstream(written) << "an older declaration that is longer than the new one and must go entirely";

    Local::getInstance(*test).generateKeys(root.path);
    // A difference of a single byte fails, so Keys.h has to come from the generator and not from
    // editing by hand.
    EXPECT_EQ(FileText(written), FileText(kSourceRoot / "src" / "localization" / "Keys.h"));
    // Asserted first, because front(), [1] and back() may not be read on a shorter log.
    ASSERT_GE(test.log.size(), 3u);
    EXPECT_EQ(test.log.front(), written.string());
    EXPECT_EQ(test.log[1], "Added key: clearlayerbutton");
    EXPECT_EQ(test.log.back(), "generate Keys finish");
    // The Russian table stays loaded.
    EXPECT_EQ(Local::getInstance(*test).getText(Keys::savebutton), "Сохранить");
}
