// The desktop's native services for the export: the default gallery folder from the user-dirs file,
// the share sheet's folder address and words, and the in-app alert's buttons.

#include "CatalogueFixture.h"

#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "platform/services/DesktopAlertDialog.h"
#include "platform/services/DesktopGallerySaver.h"
#include "platform/services/DesktopShareSheet.h"

#include <gtest/gtest.h>

namespace {

using platform::DesktopGallerySaver;

// Each case passes the file's text and a home folder straight to PicturesFolderIn, so the result
// depends on neither the machine's own user-dirs file nor its real home. An empty optional means
// the text names no usable pictures folder.
TEST(DesktopServices, ThePicturesFolderComesFromTheUserDirsFile) {
    struct Case {
        const char* name;
        std::string file;
        std::optional<std::filesystem::path> folder;
    };
    // With the home /home/u, "$HOME/Bilder" becomes /home/u/Bilder and a bare "$HOME" becomes
    // /home/u. That third text also has no final newline, so a last line without one must still be
    // read. A value without its closing quote yields nothing rather than a guessed path.
    const Case cases[] = {
        {"home relative", "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/u/Bilder"},
        {"absolute", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"/data/photos\"\n", "/data/photos"},
        {"home itself", "XDG_PICTURES_DIR=\"$HOME\"", "/home/u"},
        {"relative is ignored", "XDG_PICTURES_DIR=\"photos\"\n", std::nullopt},
        {"unterminated", "XDG_PICTURES_DIR=\"$HOME/Bilder\n", std::nullopt},
        {"commented out", "# XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", std::nullopt},
        {"none", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopGallerySaver::PicturesFolderIn(c.file, "/home/u"), c.folder) << c.name;
}

TEST(DesktopServices, TheFolderAddressEscapesEverythingButPlainPathCharacters) {
    struct Case {
        const char* folder;
        const char* address;
    };
    // Escaping works on bytes: é is C3 A9 in UTF-8 and becomes %C3%A9. A bare # or ? would end the
    // path and begin a fragment or query, hence %23 and %3F. The ".." case expects the path to be
    // resolved before it is turned into an address.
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

TEST(DesktopServices, AnAlertButtonClosesTheDialogBeforeItsActionRuns) {
    enginetest::TestEngine engine;
    engine::GameObject& canvas = engine->CreateObject("Canvas");
    auto& dialog = platform::DesktopAlertDialog::Create(*engine, canvas);
    std::vector<std::string> pressed;
    // The Yes action records whether the dialog still shows at the moment it runs, which turns the
    // order of closing and acting into a string to compare.
    dialog.Show("Title", "Text",
                {{"Yes", [&] { pressed.push_back(dialog.Showing() ? "yes while shown" : "yes"); }},
                 {"No", [&] { pressed.push_back("no"); }}});
    engine.Frames(1);
    ASSERT_TRUE(dialog.Showing());
    EXPECT_EQ(dialog.title->Text(), "Title");
    EXPECT_EQ(dialog.message->Text(), "Text");
    ASSERT_NE(engine->Scene().FindActive("No"), nullptr);
    engine->Scene().FindActive("Yes")->GetComponent<engine::Button>()->Click();
    // Comparing the whole list also proves that Yes ran exactly once and No not at all.
    EXPECT_EQ(pressed, std::vector<std::string>{"yes"});
    EXPECT_FALSE(dialog.Showing());
    // Shown again with other buttons, the earlier ones are gone.
    dialog.Show("Again", "Text", {{"OK", {}}});
    engine.Frames(1);
    EXPECT_EQ(engine->Scene().FindActive("Yes"), nullptr);
    EXPECT_NE(engine->Scene().FindActive("OK"), nullptr);
}

TEST(DesktopServices, TheShareSheetShowsItsWordsAndLeadsFromTheRightInARightToLeftLanguage) {
    for (bool rightToLeft : {false, true}) {
        // A new engine for each direction keeps the first pass's objects out of the second pass's
        // lookups by name.
        enginetest::TestEngine engine;
        engine::GameObject& canvas = engine->CreateObject("Canvas");
        platform::DesktopShareSheet::Create(*engine, canvas, {"Teilen", "Text kopieren", "Ordner", "Zu", rightToLeft});
        // The canvas was empty before Create, so child 0 is the sheet. It is activated by hand
        // because FindActive finds active objects.
        canvas.Child(0).SetActive(true);
        engine.Frames(1);
        auto find = [&](const char* name) { return engine->Scene().FindActive(name); };
        EXPECT_EQ(find("Title")->GetComponent<engine::Label>()->Text(), "Teilen");
        EXPECT_EQ(find("CopyText")->GetComponentInChildren<engine::Label>()->Text(), "Text kopieren");
        EXPECT_EQ(find("OpenFolder")->GetComponentInChildren<engine::Label>()->Text(), "Ordner");
        EXPECT_EQ(find("CloseShareSheet")->GetComponentInChildren<engine::Label>()->Text(), "Zu");
        float copy = find("CopyText")->Transform().ScreenRect().x;
        float close = find("CloseShareSheet")->Transform().ScreenRect().x;
        // One comparison covers both directions: left to right expects copy > close to be false,
        // right to left expects it to be true.
        EXPECT_EQ(copy > close, rightToLeft) << "the first choice leads where the words start";
    }
}

} // namespace
