/*
 * Builds small object trees in a test engine loaded with fixture translation tables and checks
 * which labels a LocalizationUI component fills from the names of the objects in its list. Each
 * test sets goArray before the first frame, runs one frame and reads the labels back. Labels start
 * as "unset", so one that was not reached can be told from one that was translated. The list is
 * worked through in order, which is why the place of a null or of an unknown name in it matters.
 */
#include "localization/LocalizationUI.h"
#include "engine/EngineTestKit.h"
#include "engine/gui/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using engine::GameObject;
using engine::Label;
using localization::LocalizationUI;

namespace {

const std::string kFormatTables = std::string(AVATAR_FIXTURES_DIR) + "/localization/format";

// An object named after a key, with a label on itself or on a child.
GameObject& Labelled(enginetest::TestEngine& test, const std::string& name, GameObject* parent, bool onChild) {
    // The key is the name of the object that goes into goArray; with onChild the label sits one
    // level lower, on a child whose own name plays no part.
    GameObject& object = test->CreateObject(name, parent);
    GameObject& holder = onChild ? test->CreateObject("Text", &object) : object;
    holder.AddComponent<Label>().SetText("unset");
    return object;
}

// Passing true lets the search find a label on an inactive child too. The result is dereferenced
// unchecked, so the object needs a label on itself or below.
std::string TextOf(const GameObject& object) { return object.GetComponentInChildren<Label>(true)->Text(); }

} // namespace

TEST(LocalizationUITest, LabelsOnTheObjectOrBelowItGetTheTextOfItsName) {
    enginetest::TestEngine test(kFormatTables);
    GameObject& root = test->CreateObject("Canvas");
    GameObject& own = Labelled(test, "clearbutton", &root, false);
    GameObject& child = Labelled(test, "SaveButton", &root, true);
    GameObject& hidden = Labelled(test, "Nested", &root, true);
    hidden.Child(0).SetActive(false);
    auto& ui = root.AddComponent<LocalizationUI>();
    // The null entry stands before two real ones, so their texts also prove that a null is skipped
    // and does not end the pass.
    ui.goArray = {&own, nullptr, &child, &hidden};

    test.Frames(1);
    EXPECT_EQ(TextOf(own), "Clear");
    EXPECT_EQ(TextOf(child), "Save & keep");
    EXPECT_EQ(TextOf(hidden), "Bold and italic under!");
}

TEST(LocalizationUITest, MissingKeyStopsAtThatObject) {
    enginetest::TestEngine test(kFormatTables);
    GameObject& root = test->CreateObject("Canvas");
    GameObject& before = Labelled(test, "clearbutton", &root, false);
    GameObject& missing = Labelled(test, "NoSuchKey", &root, false);
    GameObject& after = Labelled(test, "savebutton", &root, false);
    root.AddComponent<LocalizationUI>().goArray = {&before, &missing, &after};

    test.Frames(1);
    EXPECT_EQ(TextOf(before), "Clear");
    EXPECT_EQ(TextOf(missing), "unset");
    EXPECT_EQ(TextOf(after), "unset");
    // The object is named NoSuchKey but the log has nosuchkey: names are put in lower case before
    // the lookup, which is also why SaveButton finds its text.
    auto line = std::find_if(test.log.begin(), test.log.end(),
                             [](const std::string& l) { return l.starts_with("not found this key - nosuchkey"); });
    EXPECT_NE(line, test.log.end());
}

TEST(LocalizationUITest, ClonedPanelLocalisesItsOwnObjects) {
    enginetest::TestEngine test(kFormatTables);
    GameObject& panel = test->CreateObject("Panel");
    GameObject& button = Labelled(test, "clearbutton", &panel, true);
    panel.AddComponent<LocalizationUI>().goArray = {&button};
    // Hidden before any frame has run, the original does not fill its label. If the copy's list
    // still pointed at the original's button, that one would change from "unset".
    panel.SetActive(false);

    GameObject& copy = test->Instantiate(panel, nullptr);
    copy.SetActive(true);
    test.Frames(1);
    EXPECT_EQ(TextOf(*copy.FindChild("clearbutton")), "Clear");
    EXPECT_EQ(TextOf(button), "unset");
}
