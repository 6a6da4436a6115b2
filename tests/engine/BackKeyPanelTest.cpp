// The back key's order over panels: the topmost shown panel, the one drawn last, takes a press and the
// press goes no further; a panel without a close stops it; a text field being edited comes first.

#include "CanvasScene.h"

#include "engine/gui/BackKeyPanel.h"
#include "engine/gui/InputField.h"
#include "engine/gui/kit/Widgets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Three panels on the canvas, drawn in this order: "below", "middle" (inside a holder, so that its
// place in the drawing order comes from its parent) and "above". Each records its closes.
struct Panels {
    enginetest::CanvasScene scene;
    std::vector<std::string> closed;
    GameObject& below = Add("below", scene.canvas);
    GameObject& holder = Widgets::FillingChild(scene.canvas, "holder");
    GameObject& middle = Add("middle", holder);
    GameObject& above = Add("above", scene.canvas);

    GameObject& Add(const std::string& name, GameObject& parent) {
        GameObject& panel = Widgets::FillingChild(parent, name);
        BackKeyPanel::On(panel, [this, &panel] {
            closed.push_back(panel.Name());
            panel.SetActive(false);
        });
        return panel;
    }
};

} // namespace

TEST(BackKeyPanel, ThePanelDrawnLastOfThoseShownClosesAndNothingElse) {
    struct Case {
        const char* what;
        bool below, holder, middle, above;
        const char* closes; // "" when the press is left to the app
    };
    const Case cases[] = {
        {"all shown", true, true, true, true, "above"},
        {"the top one hidden", true, true, true, false, "middle"},
        {"a shown panel in a hidden holder is not shown", true, false, true, false, "below"},
        {"only the first", true, true, false, false, "below"},
        {"none", false, true, false, false, ""},
    };
    for (const Case& c : cases) {
        Panels s;
        s.below.SetActive(c.below);
        s.holder.SetActive(c.holder);
        s.middle.SetActive(c.middle);
        s.above.SetActive(c.above);
        bool taken = BackKeyPanel::CloseTop(*s.scene.engine);
        EXPECT_EQ(taken, *c.closes != 0) << c.what;
        EXPECT_EQ(s.closed, *c.closes ? std::vector<std::string>{c.closes} : std::vector<std::string>{}) << c.what;
    }
}

TEST(BackKeyPanel, APanelWithoutACloseStopsThePressWhileItShows) {
    Panels s;
    BackKeyPanel::On(s.middle, nullptr);
    s.above.SetActive(false);
    EXPECT_TRUE(BackKeyPanel::CloseTop(*s.scene.engine));
    EXPECT_TRUE(BackKeyPanel::CloseTop(*s.scene.engine));
    EXPECT_TRUE(s.closed.empty()) << "nothing below it closes";
    EXPECT_TRUE(s.middle.ActiveSelf());
    s.above.SetActive(true);
    EXPECT_TRUE(BackKeyPanel::CloseTop(*s.scene.engine));
    EXPECT_EQ(s.closed, std::vector<std::string>{"above"}) << "a panel over it still closes";
}

TEST(BackKeyPanel, ATextFieldBeingEditedEndsItsEditFirstAndKeepsItsText) {
    Panels s;
    GameObject& fieldObject = Widgets::FillingChild(s.middle, "field");
    auto& field = fieldObject.AddComponent<InputField>();
    std::vector<std::string> ended;
    field.onEndEdit.AddListener([&ended](const std::string& text) { ended.push_back(text); });
    field.SetText("#5C3821");
    field.Focus();
    ASSERT_TRUE(field.IsFocused());
    EXPECT_TRUE(BackKeyPanel::CloseTop(*s.scene.engine));
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"#5C3821"});
    EXPECT_EQ(field.Text(), "#5C3821");
    EXPECT_TRUE(s.closed.empty()) << "the panels wait for the next press";
    EXPECT_TRUE(BackKeyPanel::CloseTop(*s.scene.engine));
    EXPECT_EQ(s.closed, std::vector<std::string>{"above"});
}
