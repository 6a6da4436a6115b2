// The hub's editing operations in the running app: presses on the grid with the unlock counters, the
// selection test, the random avatar, clearing and resetting from the menu, recolouring and unlocking.

#include "EditingFixture.h"

#include "ui/TabViewController.h"

#include <set>

namespace {

using apptest::EditingApp;

// A set, so the order of the images does not count. Each image must have a sprite, because
// GetSprite() is dereferenced unchecked.
std::set<std::string> SpriteNames(const model::Layer& layer) {
    std::set<std::string> names;
    for (const engine::Image* image : layer.images)
        names.insert(image->GetSprite()->Name());
    return names;
}

// Cell 0 of the background grid is the gallery, so grid index z stands for part z - 1. With a
// counter of 3, indexes 1 to 3 give parts 0 to 2, and index 4 is the first to bring up the unlock
// panel.
TEST_F(EditingApp, BackgroundGridIndexesSelectPartsOneLowerUpToTheCounter) {
    ASSERT_EQ(app.Engine().GetSettings().GetInt("unlocks-background", 0), 3);
    struct Case {
        int gridIndex;
        int part;
    };
    // The last case leaves part 1 selected, and the checks after the locked press rely on that.
    for (Case c : {Case{1, 0}, Case{3, 2}, Case{2, 1}}) {
        TapCell(c.gridIndex);
        EXPECT_EQ(LayerNamed("background").currentParts, std::vector<int>{c.part}) << c.gridIndex;
        EXPECT_TRUE(Hub().IsSelectedPart(c.gridIndex));
        EXPECT_FALSE(Hub().IsSelectedPart(0)) << "the gallery cell is marked only for a gallery picture";
        EXPECT_FALSE(Shown("UnlockPanel"));
    }
    TapCell(4);
    EXPECT_TRUE(Shown("UnlockPanel")) << "part 3 is locked";
    EXPECT_EQ(LayerNamed("background").currentParts, std::vector<int>{1}) << "the locked press changes nothing";
    EXPECT_EQ(SpriteNames(LayerNamed("background")), std::set<std::string>{"background_1"});
}

// Without a gallery cell the grid index is the part number itself, so a counter of 3 allows 0 to 2
// and index 3 opens the panel. Showing the offer must not raise the stored counter.
TEST_F(EditingApp, OtherLayersSelectTheGridIndexUpToTheCounterAndOfferTheUnlockAbove) {
    OpenTab("hair");
    TapCell(2);
    EXPECT_EQ(LayerNamed("hair").currentParts, std::vector<int>{2});
    EXPECT_TRUE(Hub().IsSelectedPart(2));
    TapCell(3);
    EXPECT_TRUE(Shown("UnlockPanel"));
    EXPECT_EQ(LayerNamed("hair").currentParts, std::vector<int>{2});
    EXPECT_EQ(app.Engine().GetSettings().GetInt("unlocks-hair", 0), 3);
    app.Script().TapObject("CloseUnlockPanel");
    app.Script().Frames(1);
    EXPECT_FALSE(Shown("UnlockPanel"));
}

TEST_F(EditingApp, TheUnlockPanelTakesThePressesBehindIt) {
    OpenTab("hair");
    TapCell(4);
    ASSERT_TRUE(Shown("UnlockPanel"));
    // Part 1 is below the counter and would be selected if the press got through, so a hair still
    // at 0 proves the panel took it.
    TapCell(1);
    EXPECT_EQ(LayerNamed("hair").currentParts, std::vector<int>{0}) << "the grid under the panel is not pressed";
}

TEST_F(EditingApp, AGalleryPictureMarksOnlyTheGalleryCellUntilAPartReplacesIt) {
    auto picture = std::make_shared<engine::Texture>(300, 200);
    Hub().CustomBackgroundSelected(picture);
    app.Script().Frames(1);
    // The hub resizes the very texture it was given: 300 by 200 becomes 1024 square, and the
    // caller's pointer sees the change.
    EXPECT_EQ(picture->Width(), 1024);
    EXPECT_EQ(picture->Height(), 1024);
    EXPECT_TRUE(Hub().IsSelectedPart(0));
    for (int z = 1; z <= 6; ++z)
        EXPECT_FALSE(Hub().IsSelectedPart(z)) << z;
    TapCell(1);
    EXPECT_EQ(LayerNamed("background").currentParts, std::vector<int>{0});
    EXPECT_FALSE(Hub().IsSelectedPart(0));
    EXPECT_EQ(LayerNamed("background").GetImage()->GetSprite()->Name(), "background_0");
}

TEST(EditingBeforeStart, NoCurrentLayerSelectsNothing) {
    apptest::EditorHarness editor{apptest::EditingCatalogue().folder.path};
    model::Layers& hub = *editor.scene.layers;
    // The editor is built but not started here, so currentLayer is null. Both IsSelectedPart and
    // ChangePart must cope with that, even for cell 0.
    ASSERT_EQ(hub.currentLayer, nullptr);
    for (int z : {0, 1, 5})
        EXPECT_FALSE(hub.IsSelectedPart(z)) << z;
    hub.ChangePart(1);
    EXPECT_EQ(hub.currentLayer, nullptr);
}

TEST_F(EditingApp, RandomAvatarGivesEveryLayerOnePartAndNeverTheOffer) {
    app.Script().TapObject("menuButton");
    app.Script().Frames(1);
    app.Script().TapObject("randombutton");
    app.Script().Frames(1);
    EXPECT_FALSE(Shown("menuPanel")) << "the random avatar closes the menu";
    std::set<int> hairParts;
    for (int round = 0; round < 25; ++round) {
        Hub().RandomAvatar();
        app.Script().Frames(1);
        EXPECT_EQ(LayerNamed("scar").currentParts, std::vector<int>{0}) << "a layer without parts draws 0";
        EXPECT_EQ(LayerNamed("earrings").currentParts.size(), 1u) << "exactly one part of a multi-select layer";
        EXPECT_EQ(LayerNamed("earrings").images.size(), 1u);
        EXPECT_FALSE(Shown("UnlockPanel"));
        hairParts.insert(LayerNamed("hair").currentParts.at(0));
        for (const auto& [title, layer] : Hub().layersDictionary)
            EXPECT_TRUE(layer->visible) << title;
    }
    // The hair counter is 3, so parts 3 to 5 are the locked ones. If its six parts were equally
    // likely, 25 rounds would miss all three about once in 33 million runs.
    EXPECT_TRUE(hairParts.count(5) || hairParts.count(4) || hairParts.count(3)) << "locked parts can be drawn";
    engine::Color hair = LayerNamed("hair").GetColor("hair");
    EXPECT_EQ(hair.a, 1);
    EXPECT_EQ(LayerNamed("hat").GetColor("hair"), hair) << "the hat shares the hair's tag";
}

TEST_F(EditingApp, ClearKeepsTheMenuOpenWhileTheResetsCloseIt) {
    struct Case {
        const char* button;
        bool menuOpenAfter;
    };
    // The order matters: clearing leaves the menu open for the second case, which closes it, so
    // the third has to open it again. That is why the loop presses the menu button only when the
    // panel is hidden.
    for (Case c : {Case{"clearbutton", true}, Case{"restoredata", false}, Case{"clearlayerbutton", false}}) {
        if (!Shown("menuPanel")) {
            app.Script().TapObject("menuButton");
            app.Script().Frames(1);
        }
        ASSERT_TRUE(Shown("menuPanel"));
        app.Script().TapObject(c.button);
        app.Script().Frames(1);
        EXPECT_EQ(Shown("menuPanel"), c.menuOpenAfter) << c.button;
    }
}

TEST_F(EditingApp, ClearEmptiesNullableLayersAndResetPutsPartZeroBack) {
    OpenTab("hair");
    TapCell(2);
    OpenTab("earrings");
    TapCell(0);
    TapCell(1);
    Hub().changeColor("hair", {1, 0, 0, 1});
    Hub().ClearAvatar();
    app.Script().Frames(1);
    EXPECT_EQ(LayerNamed("hair").currentParts, std::vector<int>{2}) << "clear keeps a non-nullable part";
    EXPECT_TRUE(LayerNamed("earrings").currentParts.empty());
    EXPECT_TRUE(LayerNamed("earrings").images.empty());
    EXPECT_EQ(LayerNamed("hair").GetColor("hair"), engine::Color::White());
    // The log words run crosswise to the method names: "reseted" is expected after ClearAvatar and
    // "cleared" after ResetAvatar. Keep this in mind when searching a log.
    EXPECT_TRUE(app.Logged("hair (6) reseted"));
    Hub().ResetAvatar();
    app.Script().Frames(1);
    EXPECT_EQ(LayerNamed("hair").currentParts, std::vector<int>{0});
    EXPECT_TRUE(app.Logged("scar (0) cleared"));
    // Every layer is logged in catalogue order.
    auto lines = app.LogLines();
    // The search stops at the first matching line, and the four after it must follow without a
    // gap. The number in brackets is the layer's part count, 0 for the scar.
    auto first = std::find(lines.begin(), lines.end(), "background (6) cleared");
    ASSERT_NE(first, lines.end());
    EXPECT_EQ(std::vector<std::string>(first, first + 5),
              (std::vector<std::string>{"background (6) cleared", "hair (6) cleared", "earrings (6) cleared",
                                        "hat (6) cleared", "scar (0) cleared"}));
}

// Grid index 3 of the background is part 2, which must survive the reset of the hair. The hair tab
// is opened again because ResetLayer works on the current layer.
TEST_F(EditingApp, ResetLayerTouchesOnlyTheCurrentLayer) {
    OpenTab("hair");
    TapCell(2);
    OpenTab("background");
    TapCell(3);
    OpenTab("hair");
    Hub().ResetLayer();
    EXPECT_EQ(LayerNamed("hair").currentParts, std::vector<int>{0});
    EXPECT_EQ(LayerNamed("background").currentParts, std::vector<int>{2});
}

TEST_F(EditingApp, ColourWithoutAPaletteTagChangesNothing) {
    ASSERT_TRUE(Hub().PaletteTag.empty());
    auto before = LayerNamed("hair").Colors;
    // This overload is given no tag, and with PaletteTag empty there is no layer to paint, so
    // neither the stored colours nor the image may change.
    Hub().changeColor(engine::Color{0.2f, 0.4f, 0.6f, 1});
    EXPECT_EQ(LayerNamed("hair").Colors, before);
    EXPECT_EQ(LayerNamed("hair").GetImage()->GetColor(), engine::Color::White());
}

TEST_F(EditingApp, ATagColourReachesEveryLayerWithThatTag) {
    // The hat's tab lies beyond the strip's right edge: the hub is told as its tab would tell it.
    Hub().changeLayer("hat");
    // The hat has to show a part before the colour of its image can be read below.
    Hub().ChangePart(0);
    engine::Color red{1, 0, 0, 1};
    Hub().changeColor("hair", red);
    EXPECT_EQ(LayerNamed("hair").GetImage()->GetColor(), red);
    EXPECT_EQ(LayerNamed("hat").GetImage()->GetColor(), red);
    EXPECT_EQ(LayerNamed("earrings").GetColor("hair"), engine::Color::White()) << "another tag is left alone";
}

TEST_F(EditingApp, AMultiSelectLayerRecolouredByItsTagKeepsThatColourAfterARestart) {
    const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    OpenTab("earrings");
    TapCell(1);
    TapCell(2);
    // One earring's own colour, then the layer's tag over both, as the random avatar paints it.
    Hub().changeColor("earrings_1", red);
    Hub().changeColor("earrings", blue);
    // Reads what the images show, not the stored keys. A red key left for earrings_1 would go
    // unnoticed until the restart, when the images are built again and the first would turn red.
    auto colours = [&] {
        std::vector<engine::Color> shown;
        for (const engine::Image* image : LayerNamed("earrings").images)
            shown.push_back(image->GetColor());
        return shown;
    };
    ASSERT_EQ(colours(), (std::vector<engine::Color>{blue, blue}));
    app.Restart();
    app.Script().Frames(2);
    EXPECT_EQ(LayerNamed("earrings").currentParts, (std::vector<int>{1, 2}));
    EXPECT_EQ(colours(), (std::vector<engine::Color>{blue, blue})) << "the colour seen before the restart";
}

TEST_F(EditingApp, UnlockAllStoresEveryPartCountAndEveryIndexSelects) {
    Hub().UnlockAll();
    // The default of -1 tells a counter that was never stored from a real 0, which is what a layer
    // without parts, such as the scar, must get.
    for (const auto& [title, layer] : Hub().layersDictionary)
        EXPECT_EQ(app.Engine().GetSettings().GetInt("unlocks-" + title, -1), layer->partsNum) << title;
    // The background's six parts sit at indexes 1 to 6, while the hair's six below start at 0.
    for (int z = 1; z <= 6; ++z) {
        TapCell(z);
        EXPECT_EQ(LayerNamed("background").currentParts, std::vector<int>{z - 1}) << z;
    }
    OpenTab("hair");
    for (int z = 0; z < 6; ++z) {
        TapCell(z);
        EXPECT_EQ(LayerNamed("hair").currentParts, std::vector<int>{z}) << z;
    }
    EXPECT_FALSE(Shown("UnlockPanel"));
}

TEST(PrintArray, JoinsWithCommaAndSpace) {
    struct Case {
        std::vector<int> array;
        std::string text;
    };
    // The cases cover an empty list, which gives an empty text, a single number without a
    // separator, a negative one, and repeated numbers, which are all kept.
    for (const Case& c : {Case{{}, ""}, Case{{3, 10}, "3, 10"}, Case{{-1}, "-1"}, Case{{0, 0, 7}, "0, 0, 7"}})
        EXPECT_EQ(model::Layers::PrintArray(c.array), c.text);
}

} // namespace
