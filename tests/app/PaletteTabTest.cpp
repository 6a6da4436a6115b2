// The palette tab in the running app: which colour tag it edits, the temporary grid of a multi-select
// layer's parts, the colour buttons of the colours in use and the picker's first colour. The colours the
// picker reports are recorded beside the scene's own binding to the hub.

#include "EditingFixture.h"

#include "engine/gui/Label.h"
#include "ui/ColorPicker.h"
#include "ui/PaletteTab.h"
#include "ui/TabViewController.h"
#include "ui/Theme.h"

namespace {

// Pairs the hub's own picker with the colours it has reported. SetColor drives the real control,
// and colors fills through the listener that BeforeStart adds, so a test sees what the scene's
// binding to the hub sees.
struct RecordingPicker {
    std::vector<engine::Color> colors;
    void SetColor(engine::Color color) { control->SetColor(color); }
    // Belongs to the scene, not to this struct, and stays null until BeforeStart sets it.
    ui::ColorPicker* control = nullptr;
};

class PaletteApp : public apptest::EditingApp {
protected:
    RecordingPicker picker;

    // A failed ASSERT leaves this function at once, so the listener is never added to a null
    // picker.
    void BeforeStart() override {
        picker.control = Hub().colorPicker;
        ASSERT_NE(picker.control, nullptr);
        picker.control->onValueChanged.AddListener([this](engine::Color c) { picker.colors.push_back(c); });
        // The flag is static and outlives a test, so it is set anew for each one. While it is true
        // a palette sets the picker's colour at once, without the delay of the first palette.
        ui::PaletteTab::init = true;
    }
    // Runs one more frame after the press, so that callers read a tab that has been updated. The
    // test of the first palette's delay presses the icon itself, because this extra frame could
    // hide the moment before the delay ends.
    void OpenPalette(const std::string& title) {
        app.Script().TapObject("Icon " + title, 1);
        app.Script().Frames(1);
    }
    // Makes the layer current before its parts are set, in the order given. It clears nothing, so
    // a test that selects twice in one app has to call Clear on the layer in between.
    void SelectParts(const std::string& title, std::vector<int> parts) {
        Hub().changeLayer(title);
        for (int part : parts)
            LayerNamed(title).SetPart(part);
    }
    // The labels of the colour buttons, in order.
    std::vector<std::string> ButtonLabels() {
        std::vector<std::string> labels;
        engine::GameObject& row = Hub().colorsContainer->Object();
        // A destroyed button can still be counted among the row's children, so it is skipped here;
        // otherwise labels from an earlier opening could mix with the current ones.
        for (size_t i = 0; i < row.ChildCount(); ++i)
            if (!row.Child(i).IsDestroyed())
                labels.push_back(row.Child(i).GetComponentInChildren<engine::Label>()->Text());
        return labels;
    }
};

TEST_F(PaletteApp, SeveralSelectedPartsOpenATemporaryGridAndItsCellOpensThatPart) {
    // Parts 4 and 5 lie beyond the layer's unlock counter (3), as parts unlocked by a reward may.
    SelectParts("earrings", {4, 1, 5});
    OpenPalette("earrings");
    EXPECT_TRUE(app.Logged("temp_selected"));
    EXPECT_EQ(Grid().contentTitle, "temp_selected");
    std::vector<std::string> shown;
    for (int k = 0; k < 3; ++k) {
        ASSERT_NE(Cell(k), nullptr);
        shown.push_back(Cell(k)->image->GetSprite()->Name());
        EXPECT_EQ(Cell(k)->image->GetColor(), engine::Color::White()) << "the person's own parts never look locked";
        EXPECT_FALSE(Cell(k)->selecter->Enabled()) << "no selection highlight";
    }
    // The cells follow the order of selection (4, 1, 5), not the part numbers.
    EXPECT_EQ(shown, (std::vector<std::string>{"earrings_4", "earrings_1", "earrings_5"}));
    EXPECT_EQ(Cell(3), nullptr);
    EXPECT_TRUE(Shown("partsContainerTransform"));
    EXPECT_FALSE(Shown("colorPicker"));
    // Index 1 is the second cell, which holds earrings_1. Pressing it makes that part's tag the
    // edited one and puts the picker in the grid's place.
    TapCell(1);
    EXPECT_EQ(Hub().PaletteTag, "earrings_1");
    EXPECT_TRUE(Shown("colorPicker"));
    EXPECT_FALSE(Shown("partsContainerTransform"));
}

// One selected part gives the part's own tag, layer name and number joined by an underscore; no
// selected part gives the layer's tag. Several parts lead to the temporary grid instead, which the
// test above covers.
TEST_F(PaletteApp, TheTagFollowsHowManyPartsAreSelected) {
    struct Case {
        std::vector<int> parts;
        std::string tag;
    };
    for (const Case& c : {Case{{4}, "earrings_4"}, Case{{}, "earrings"}}) {
        // Both cases share one app: without this, part 4 of the first case would still be selected
        // when the second expects none.
        LayerNamed("earrings").Clear();
        SelectParts("earrings", c.parts);
        OpenPalette("earrings");
        EXPECT_EQ(Hub().PaletteTag, c.tag);
        EXPECT_TRUE(Shown("colorPicker"));
    }
    OpenPalette("hair");
    EXPECT_EQ(Hub().PaletteTag, "hair") << "a single-select layer edits its own tag";
}

// Colours are compared with their alpha, but the label shows red, green and blue alone. Hair and
// earrings share one button, and earrings_2 at alpha 0.5 gets a second one with the same text. The
// 0.5 channel is 127.5 of 255 and is shown as 128.
TEST_F(PaletteApp, OneButtonPerDistinctColourLabelledAsThePickerRoundsIt) {
    Hub().changeColor("hair", {1, 0.5f, 0, 1});
    Hub().changeColor("earrings", {1, 0.5f, 0, 1});
    SelectParts("earrings", {2});
    Hub().changeColor("earrings_2", {1, 0.5f, 0, 0.5f});
    Hub().changeColor("hat", {0.999f, 0.999f, 0.999f, 1});
    OpenPalette("hair");
    // No layer has the tag "hat" (the hat shares the hair's tag), so that colour is stored nowhere.
    std::vector<std::string> labels = ButtonLabels();
    EXPECT_EQ(labels, (std::vector<std::string>{"255\n128\n0", "255\n128\n0"}))
        << "the same colour once, a colour that differs in alpha alone again";
    // #5C3821: the picker shows 92, 56 and 33 for it, and so does its button.
    Hub().changeColor("hair", ui::Theme::Html("#5C3821"));
    // The palette is opened again so that its buttons are made from the new hair colour, which
    // comes first in the row.
    OpenPalette("hair");
    labels = ButtonLabels();
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front(), "92\n56\n33");
    EXPECT_EQ(labels.front(), picker.control->rgbLabels[0]->Text() + "\n" + picker.control->rgbLabels[1]->Text() +
                                  "\n" + picker.control->rgbLabels[2]->Text());
}

// The text colour has to suit the button as it looks on the panel, alpha included. Black at alpha
// 0.1 over white comes out at about 0.9 per channel, so it takes the same text colour as pale
// skin, not the white used on dark brown.
TEST_F(PaletteApp, AColourButtonsNumbersAreReadableOnItsColour) {
    struct Case {
        const char* what;
        engine::Color color;
        engine::Color text;
    };
    const Case cases[] = {
        {"dark brown", ui::Theme::Html("#5C3821"), engine::Color::White()},
        {"pale skin", ui::Theme::Html("#F5CBA8"), ui::Theme::ButtonText()},
        {"black at a tenth, nearly the white panel", {0, 0, 0, 0.1f}, ui::Theme::ButtonText()},
    };
    for (const Case& c : cases) {
        Hub().changeColor("hair", c.color);
        OpenPalette("hair");
        // Each case overwrites the hair's colour instead of adding another, so the first button
        // shows the colour being tested.
        engine::Label& label = *Hub().colorsContainer->Object().Child(0).GetComponentInChildren<engine::Label>();
        EXPECT_EQ(label.GetColor(), c.text) << c.what;
        // 12 sp on this phone (1080 x 1920 at 480 dpi, one canvas unit a pixel) are 36 pixels.
        EXPECT_GE(label.FontSize(), 36) << c.what;
    }
}

TEST_F(PaletteApp, AColourButtonSetsThePickerAndRecoloursTheTag) {
    Hub().changeColor("earrings", {0, 0, 1, 1});
    OpenPalette("hair");
    // Opening the palette has already reported a colour; clearing leaves just what the button's
    // press reports.
    picker.colors.clear();
    app.Script().TapObject("colorPrefab");
    app.Script().Frames(1);
    ASSERT_EQ(picker.colors.size(), 1u);
    EXPECT_EQ(picker.colors.front(), (engine::Color{0, 0, 1, 1}));
    // The blue was stored for the earrings, yet it lands on the hair, because the hub gives a
    // picked colour to the tag of the open palette.
    EXPECT_EQ(LayerNamed("hair").GetImage()->GetColor(), (engine::Color{0, 0, 1, 1}));
}

TEST_F(PaletteApp, OpeningReappliesTheTagsColourAndAnUncolouredTagOpensAtWhite) {
    Hub().changeColor("hair", {0.2f, 0.3f, 0.4f, 1});
    OpenPalette("hair");
    ASSERT_FALSE(picker.colors.empty());
    EXPECT_EQ(picker.colors.back(), (engine::Color{0.2f, 0.3f, 0.4f, 1}));
    SelectParts("earrings", {3});
    OpenPalette("earrings");
    EXPECT_EQ(Hub().PaletteTag, "earrings_3");
    // Nothing is cleared in between, so the last entry is the one from the second opening.
    // earrings_3 has no stored colour and must reset the picker to white instead of keeping the
    // hair's colour.
    EXPECT_EQ(picker.colors.back(), engine::Color::White());
}

TEST_F(PaletteApp, OnlyTheFirstPaletteSinceStartSetsThePickerLate) {
    // Takes back what BeforeStart set, so that the next palette counts as the first since the
    // start.
    ui::PaletteTab::init = false;
    Hub().changeColor("hair", {0, 1, 0, 1});
    app.Script().TapObject("Icon hair", 1);
    EXPECT_TRUE(picker.colors.empty()) << "the first palette waits for its delay";
    app.Script().Frames(2);
    ASSERT_EQ(picker.colors.size(), 1u);
    EXPECT_EQ(picker.colors.front(), (engine::Color{0, 1, 0, 1}));
    EXPECT_TRUE(ui::PaletteTab::init);
    OpenPalette("earrings");
    EXPECT_EQ(picker.colors.size(), 2u) << "later palettes set the colour at once";
}

TEST_F(PaletteApp, ThePickersColourReachesTheTagOfTheOpenPalette) {
    SelectParts("earrings", {0, 2});
    OpenPalette("earrings");
    TapCell(0);
    picker.SetColor({1, 0, 0, 1});
    const model::Layer& earrings = LayerNamed("earrings");
    EXPECT_EQ(earrings.GetColor("earrings_0"), (engine::Color{1, 0, 0, 1}));
    for (const engine::Image* image : earrings.images) {
        // An image's object is named after its part's tag. Both parts are selected, but the picker
        // edits the tag whose cell was pressed, so earrings_2 has to stay white.
        engine::Color expected =
            image->Object().Name() == "earrings_0" ? engine::Color{1, 0, 0, 1} : engine::Color::White();
        EXPECT_EQ(image->GetColor(), expected) << image->Object().Name();
    }
}

// The hide and show buttons replace each other, so each press must also change which of the two
// can be pressed next.
TEST_F(PaletteApp, TheRgbToggleHidesAndShowsThePickersRows) {
    OpenPalette("hair");
    ASSERT_TRUE(Shown("RGB R"));
    app.Script().TapObject("hideRGBButton");
    app.Script().Frames(1);
    EXPECT_FALSE(Shown("RGB R"));
    EXPECT_FALSE(Shown("hideRGBButton"));
    app.Script().TapObject("showRGBButton");
    app.Script().Frames(1);
    EXPECT_TRUE(Shown("RGB G"));
    EXPECT_TRUE(Shown("hideRGBButton"));
}

} // namespace
