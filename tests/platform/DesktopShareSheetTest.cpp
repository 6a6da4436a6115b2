// The desktop's share sheet: the address of the folder it opens, and its words.

#include "platform/desktop/DesktopShareSheet.h"

#include "engine/EngineTestKit.h"
#include "engine/gui/Label.h"

#include <gtest/gtest.h>

namespace {

// The address is built from the UTF-8 bytes of the normalised path: the ".." in /tmp/x/../y has
// gone before escaping, and each byte of an é gets its own escape, %C3 then %A9. Slashes, "-" and
// "~" stay as they are, while a space, "#", "?" and ";" are escaped.
TEST(DesktopShareSheet, TheFolderAddressEscapesEverythingButPlainPathCharacters) {
    struct Case {
        const char* folder;
        const char* address;
    };
    const Case cases[] = {
        {"/tmp/data", "file:///tmp/data"},
        {"/tmp/my data/a#b?c", "file:///tmp/my%20data/a%23b%3Fc"},
        {"/tmp/x/../y", "file:///tmp/y"},
        {"/tmp/\xC3\xA9t\xC3\xA9", "file:///tmp/%C3%A9t%C3%A9"},
        {"/tmp/a;rm -rf ~", "file:///tmp/a%3Brm%20-rf%20~"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::DesktopShareSheet::FolderAddress(c.folder), c.address) << c.folder;
}

TEST(DesktopShareSheet, ShowsItsWordsAndLeadsFromTheRightInARightToLeftLanguage) {
    for (bool rightToLeft : {false, true}) {
        enginetest::TestEngine engine;
        engine::GameObject& canvas = engine->CreateObject("Canvas");
        platform::DesktopShareSheet::Create(*engine, canvas, {"Teilen", "Text kopieren", "Ordner", "Zu", rightToLeft});
        // The lookups below go through FindActive, so the sheet, the canvas's first child, is
        // switched on and a frame is run before them.
        canvas.Child(0).SetActive(true);
        engine.Frames(1);
        auto find = [&](const char* name) { return engine->Scene().FindActive(name); };
        EXPECT_EQ(find("Title")->GetComponent<engine::Label>()->Text(), "Teilen");
        EXPECT_EQ(find("CopyText")->GetComponentInChildren<engine::Label>()->Text(), "Text kopieren");
        EXPECT_EQ(find("OpenFolder")->GetComponentInChildren<engine::Label>()->Text(), "Ordner");
        EXPECT_EQ(find("CloseShareSheet")->GetComponentInChildren<engine::Label>()->Text(), "Zu");
        float copy = find("CopyText")->Transform().ScreenRect().x;
        float close = find("CloseShareSheet")->Transform().ScreenRect().x;
        // One comparison serves both directions: CopyText must lie right of CloseShareSheet when
        // rightToLeft is true and must not when it is false.
        EXPECT_EQ(copy > close, rightToLeft) << "the first choice leads where the words start";
    }
}

} // namespace
