// The desktop's in-app alert: its buttons close it before their actions run.

#include "platform/desktop/DesktopAlertDialog.h"

#include "engine/EngineTestKit.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DesktopAlertDialog, AnAlertButtonClosesTheDialogBeforeItsActionRuns) {
    enginetest::TestEngine engine;
    engine::GameObject& canvas = engine->CreateObject("Canvas");
    auto& dialog = platform::DesktopAlertDialog::Create(*engine, canvas);
    // The Yes action asks, at the moment it runs, whether the dialog is still showing. If the
    // action ran before the close, the entry would be "yes while shown" and the comparison below
    // would fail.
    std::vector<std::string> pressed;
    dialog.Show("Title", "Text",
                {{"Yes", [&] { pressed.push_back(dialog.Showing() ? "yes while shown" : "yes"); }},
                 {"No", [&] { pressed.push_back("no"); }}});
    engine.Frames(1);
    ASSERT_TRUE(dialog.Showing());
    EXPECT_EQ(dialog.title->Text(), "Title");
    EXPECT_EQ(dialog.message->Text(), "Text");
    ASSERT_NE(engine->Scene().FindActive("No"), nullptr);
    engine->Scene().FindActive("Yes")->GetComponent<engine::Button>()->Click();
    // Comparing the whole list also shows that Yes ran once and that No did not run.
    EXPECT_EQ(pressed, std::vector<std::string>{"yes"});
    // The action itself never closes the dialog, so the click must have done it.
    EXPECT_FALSE(dialog.Showing());
    // Shown again with other buttons, the earlier ones are gone.
    dialog.Show("Again", "Text", {{"OK", {}}});
    // The OK button has an empty action; it is looked up but not clicked.
    engine.Frames(1);
    EXPECT_EQ(engine->Scene().FindActive("Yes"), nullptr);
    EXPECT_NE(engine->Scene().FindActive("OK"), nullptr);
}

} // namespace
