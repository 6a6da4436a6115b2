/*
 * Checks how the table of texts is chosen by device language, loaded and searched. A test makes an
 * engine on a folder of fixtures, and the first getInstance for that engine loads its table; later
 * calls with the same engine return the same object. The two kinds of failure differ in type: a
 * missing key throws out_of_range from getText, while a missing table or a repeated key throws
 * runtime_error from getInstance.
 */
#include "localization/Local.h"
#include "engine/EngineTestKit.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using localization::Keys;
using localization::Local;

namespace {

const std::string kFixtures = std::string(AVATAR_FIXTURES_DIR) + "/localization/";

// Makes a std::string, so that EXPECT_EQ compares the characters and not two pointers.
std::string MessageOf(const std::exception& e) { return e.what(); }

} // namespace

TEST(LocalTest, KeysMatchInAnyLetterCaseAndByMember) {
    enginetest::TestEngine test(kFixtures + "format");
    Local& local = Local::getInstance(*test);
    for (const char* key : {"clearbutton", "CLEARBUTTON", "ClearButton", "cLeArBuTtOn"})
        EXPECT_EQ(local.getText(key), "Clear") << key;
    // A member of Keys leads to the same entry as its name written as text.
    EXPECT_EQ(local.getText(Keys::clearbutton), "Clear");
}

TEST(LocalTest, MissingKeyThrowsTheLowerCasedKey) {
    enginetest::TestEngine test(kFixtures + "format");
    Local& local = Local::getInstance(*test);
    try {
        local.getText("NoSuchKey");
        // FAIL records the failure and returns from the test. It throws nothing, so the handler
        // below cannot swallow it.
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        // The message holds the key in the form used for the search, so "NoSuchKey" is reported as
        // "nosuchkey".
        EXPECT_EQ(MessageOf(e), "not found this key - nosuchkey");
    }
    // The table has no entry for this member: a lookup by member fails the same way.
    EXPECT_THROW(local.getText(Keys::restoredata), std::out_of_range);
}

TEST(LocalTest, EntriesFollowTheFormatOfTheTables) {
    enginetest::TestEngine test(kFixtures + "format");
    Local& local = Local::getInstance(*test);
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"savebutton", "Save & keep"},        // the first attribute is the key, whatever its name
        {"nested", "Bold and italic under!"}, // nested markup gives the text of all descendants
        {"cdata", "<not markup>"},            // character data is text
        {"space", " "},                       // a lone space is a text
    };
    for (const Case& c : cases)
        EXPECT_EQ(local.getText(c.key), c.text) << c.key;
    // Neither a second attribute nor an element of another name makes an entry.
    EXPECT_THROW(local.getText("ignored"), std::out_of_range);
    EXPECT_THROW(local.getText("notastring"), std::out_of_range);
}

TEST(LocalTest, DeviceLanguageChoosesTheTable) {
    struct Case {
        const char* language;
        const char* code;
    };
    // The codes are parts of file names and do not all follow the standard language codes:
    // Ukrainian is "ua" and Belarusian "by". Changing one here means renaming its table too.
    const Case cases[] = {
        {"Arabic", "ar"},
        {"Belarusian", "by"},
        {"Bulgarian", "bg"},
        {"Czech", "cs"},
        {"Dutch", "nl"},
        {"English", "en"},
        {"Finnish", "fi"},
        {"French", "fr"},
        {"German", "de"},
        {"Greek", "el"},
        {"Hungarian", "hu"},
        {"Italian", "it"},
        {"Japanese", "ja"},
        {"Korean", "ko"},
        {"Polish", "pl"},
        {"Portuguese", "pt"},
        {"Romanian", "ro"},
        {"Russian", "ru"},
        {"Slovak", "sk"},
        {"Slovenian", "sv"},
        {"Spanish", "es"},
        {"Thai", "th"},
        {"Ukrainian", "ua"},
        // Languages without a table of their own; Swedish must not take Slovenian's "sv".
        {"Swedish", "en"},
        {"Turkish", "en"},
        {"Chinese", "en"},
        {"Serbo-Croatian", "en"},
        {"Klingon", "en"},
        {"", "en"},
    };
    for (const Case& c : cases) {
        // A new engine for each language, because an engine keeps the table it has loaded. The
        // entry "code" differs from table to table and so tells which one was read.
        enginetest::TestEngine test(kFixtures + "languages", c.language);
        EXPECT_EQ(Local::getInstance(*test).getText("code"), c.code) << c.language;
    }
}

TEST(LocalTest, EachEngineHasItsOwnTable) {
    enginetest::TestEngine ukrainian(kFixtures + "languages", "Ukrainian");
    enginetest::TestEngine german(kFixtures + "languages", "German");
    Local& first = Local::getInstance(*ukrainian);
    // Both engines are alive and the second table is loaded before the first is read, so a table
    // shared between them would show up as "de" in both.
    Local& second = Local::getInstance(*german);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(&Local::getInstance(*ukrainian), &first);
    EXPECT_EQ(first.getText("code"), "ua");
    EXPECT_EQ(second.getText("code"), "de");
}

TEST(LocalTest, DuplicateKeyStopsLoadingAndKeepsTheEntriesBefore) {
    enginetest::TestEngine test(kFixtures + "duplicate");
    try {
        Local::getInstance(*test);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(MessageOf(e).find("twice"), std::string::npos) << e.what();
    }
    // The second call does not throw: the instance outlives the failed load and is returned as it
    // was left. It holds "first" and the earlier value of "twice", while "after", behind the
    // duplicate, was never reached.
    Local& local = Local::getInstance(*test);
    EXPECT_EQ(local.getText("first"), "1");
    EXPECT_EQ(local.getText("twice"), "2");
    EXPECT_THROW(local.getText("after"), std::out_of_range);
}

TEST(LocalTest, MissingTableIsAnErrorNamingIt) {
    // The folder serves the other tests in English but has no German table. A known language whose
    // table is missing is an error and does not fall back to English.
    enginetest::TestEngine test(kFixtures + "format", "German");
    try {
        Local::getInstance(*test);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(MessageOf(e), "no string table Localization/strings-de");
    }
}

// A table nested far deeper than any real one, around its entries and inside an entry's text, is read
// without exhausting the stack.
TEST(LocalTest, ADeeplyNestedTableIsRead) {
    // Repeats a tag 200000 times. Opening and closing tags go through the same count, which keeps
    // the document well formed.
    auto deep = [](const std::string& tag) {
        std::string tags;
        for (int level = 0; level < 200000; ++level)
            tags += tag;
        return tags;
    };
    // The text lies some 400000 levels down, half of them around the entry and half inside it.
    // Reading with one nested call per level would overflow the stack in either half.
    std::string table = "<resources>" + deep("<group>") + "<string name=\"deep\">" + deep("<b>") + "text" +
                        deep("</b>") + "</string>" + deep("</group>") + "</resources>";
    enginetest::TemporaryFolder assets;
    enginetest::WriteFileAtomically(assets.path / "Localization/strings-en.xml", table);
    // No language is passed, which selects the English table, hence the file name strings-en
    // above.
    enginetest::TestEngine test(assets.path);
    EXPECT_EQ(Local::getInstance(*test).getText("deep"), "text");
}
