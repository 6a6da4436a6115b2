/*
 * Starts the editor on small catalogues and checks what comes out: the layer tree, the depth order
 * of the containers, the tabs, the unlock counters and the paddings. A catalogue is first written
 * to disk through the fixture, then its folder goes to an EditorHarness, and Start reads it.
 * Stored counters and extra components therefore have to be in place after the harness is made but
 * before Start. The closing test runs the whole application instead, on the shipped resources with
 * two pictures spoiled, and counts lines in the log.
 */
#include "model/Layers.h"
#include "AppTestKit.h"
#include "CatalogueFixture.h"
#include "ads/OfflineAds.h"
#include "engine/io/FileIO.h"
#include "ui/GridTab.h"
#include "ui/TabViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using apptest::CatalogueFixture;
using apptest::EditorHarness;
using model::Layer;

namespace {

// A palette tab has the same title as the tab of its layer, so the suffix is what tells "hair"
// from "hair palette" in a comparison.
std::vector<std::string> TabTitles(const ui::TabViewController& tabs) {
    std::vector<std::string> titles;
    for (const auto& tab : tabs.tabs)
        titles.push_back(tab->title + (tab->isPalette() ? " palette" : ""));
    return titles;
}

// Keeps the order of loadedParts, because that order is itself under test.
std::vector<std::string> LoadedTitles(const model::Layers& layers) {
    std::vector<std::string> titles;
    for (const Layer* layer : layers.loadedParts)
        titles.push_back(layer->title);
    return titles;
}

// Three layers: a background, a nullable recolourable hair made of a back and a front piece, and eyes
// without a depth.
void WriteThreeLayers(const CatalogueFixture& catalogue) {
    // The depths are out of catalogue order on purpose: eyes come last here but, with no z, get -1
    // and sort in front of the background at 0. The hair pieces set neither nullable nor colorize,
    // so whatever they show of these comes from their parent.
    catalogue.Xml(R"(<parts>
  <part file="background" z="0" />
  <part file="hair" z="80" tag="hair" colorize="true" nullable="true">
    <part file="hair_back" z="10" tag="hair" />
    <part file="hair_front" z="80" tag="hair" />
  </part>
  <part file="eyes" />
</parts>)");
    catalogue.Sizes("background_0 1024 0 0\nhair_back_0 10 5 6\nhair_front_0 10 7 8\neyes_0 4 300 400\n");
    // The end of the range is exclusive: 0 to 3 gives background_0, background_1 and background_2.
    // The hair pieces get no previews, so their own partsNum stays 0 while the parent counts 4.
    catalogue.Previews("background", 0, 3);
    catalogue.Previews("hair", 0, 4);
    catalogue.Previews("eyes", 0, 7);
    catalogue.Images("background", 3);
    catalogue.Images("hair_back", 4);
    catalogue.Images("hair_front", 4);
    catalogue.Images("eyes", 7);
    // Eyes are left without an icon so that a tab with a null icon is covered too.
    catalogue.Png("icons/background");
    catalogue.Png("icons/hair");
    catalogue.Png("MediaIcon");
}

TEST(CatalogueLoading, BuildsTheTreeTabsAndContainersOfThreeLayers) {
    CatalogueFixture catalogue;
    WriteThreeLayers(catalogue);
    EditorHarness editor(catalogue.folder.path);
    editor.Start();
    model::Layers& layers = *editor.scene.layers;

    // Three, not five: the two hair pieces are reached through hair.childs and have no entry of
    // their own in the dictionary.
    ASSERT_EQ(layers.layersDictionary.Count(), 3u);
    Layer& hair = *layers.layersDictionary.Find("hair");
    EXPECT_EQ(hair.partsNum, 4);
    ASSERT_EQ(hair.GetChildsCount(), 2);
    EXPECT_TRUE(hair.childs[0]->isNullable());
    EXPECT_FALSE(hair.childs[0]->isMultiselect());
    EXPECT_EQ(hair.childs[0]->partsNum, 0);
    EXPECT_FALSE(layers.layersDictionary.ContainsKey("hair_back"));
    EXPECT_EQ(layers.layersDictionary.Find("eyes")->z, -1);

    // Sorted by depth: eyes -1, background 0, hair_back 10, hair_front 80. The hair parent is
    // absent although it has a z, since its pieces stand in for it.
    EXPECT_EQ(LoadedTitles(layers), (std::vector<std::string>{"eyes", "background", "hair_back", "hair_front"}));
    const engine::GameObject& hub = layers.Object();
    ASSERT_EQ(hub.ChildCount(), 4u);
    for (size_t i = 0; i < hub.ChildCount(); ++i)
        EXPECT_EQ(hub.Child(i).Name(), layers.loadedParts[i]->title) << "containers stand in depth order";

    // Tabs keep catalogue order, unlike the containers, and a palette directly follows the tab of
    // its layer.
    EXPECT_EQ(TabTitles(*editor.scene.tabViewController),
              (std::vector<std::string>{"background", "hair", "hair palette", "eyes"}));
    EXPECT_EQ(layers.currentLayer, layers.layersDictionary.Find("background"));
    EXPECT_EQ(editor.scene.tabViewController->currentTab, 0);

    // Non-nullable leaves show part 0; the nullable hair and its pieces start empty.
    EXPECT_EQ(layers.layersDictionary.Find("eyes")->GetCurrentParts(), std::vector<int>{0});
    ASSERT_NE(layers.layersDictionary.Find("eyes")->GetImage(), nullptr);
    EXPECT_EQ(layers.layersDictionary.Find("eyes")->GetImage()->Object().Name(), "eyes_0");
    // The last two numbers of the size row are negated into the position: "eyes_0 4 300 400" gives
    // -300, -400.
    EXPECT_EQ(layers.layersDictionary.Find("eyes")->GetImage()->Transform().AnchoredPosition(),
              (engine::Vec2{-300, -400}));
    EXPECT_TRUE(hair.GetCurrentParts().empty());
    EXPECT_TRUE(hair.childs[1]->images.empty());
}

TEST(CatalogueLoading, BackgroundGridStartsWithTheGalleryCell) {
    CatalogueFixture catalogue;
    WriteThreeLayers(catalogue);
    EditorHarness editor(catalogue.folder.path);
    editor.Start();
    // Casting to a reference throws if the tab is of another type, which fails the test instead of
    // leaving a null pointer to go through.
    auto& tab = dynamic_cast<ui::GridTab&>(*editor.scene.tabViewController->tabs.at(0));
    // The extra cell in front shifts the parts by one: part 0 of the background sits in cell 1.
    EXPECT_EQ(tab.images,
              (std::vector<std::string>{"MediaIcon", "p/background_0", "p/background_1", "p/background_2"}));
    EXPECT_NE(tab.icon, nullptr);
    // Index 3 rather than 2, because the hair palette takes a place of its own in the list.
    EXPECT_EQ(editor.scene.tabViewController->tabs.at(3)->icon, nullptr) << "eyes have no icon";
}

TEST(CatalogueLoading, PartsEndAtTheFirstMissingPreview) {
    CatalogueFixture catalogue;
    catalogue.Xml(R"(<parts><part file="hat" z="1" nullable="true" /></parts>)");
    catalogue.Previews("hat", 0, 10);
    // Leaves a gap at 10. Previews 11 and 12 exist but are not counted, so the layer ends with
    // parts 0 to 9.
    catalogue.Previews("hat", 11, 13);
    EditorHarness editor(catalogue.folder.path);
    editor.Start();
    Layer& hat = *editor.scene.layers->layersDictionary.Find("hat");
    EXPECT_EQ(hat.partsNum, 10);
    EXPECT_EQ(hat.imagesCount, 10);
    // The previews behind the gap are not registered either, so the dictionary, the counts and the
    // grid agree on 10.
    EXPECT_EQ(editor.scene.layers->previewsDictonary.size(), 10u);
    EXPECT_EQ(dynamic_cast<ui::GridTab&>(*editor.scene.tabViewController->tabs.at(0)).images.size(), 10u);
}

TEST(CatalogueLoading, FirstStartUnlocksHalfOfEveryLayerAndAtLeastOne) {
    CatalogueFixture catalogue;
    catalogue.Xml(R"(<parts><part file="seven" z="1" /><part file="single" z="2" nullable="true" /></parts>)");
    catalogue.Previews("seven", 0, 7);
    catalogue.Previews("single", 0, 1);
    EditorHarness editor(catalogue.folder.path);
    editor.Start();
    auto& settings = editor.engine->GetSettings();
    // Half is rounded down: 7 / 2 gives 3, and 1 / 2 would give 0 but is raised to 1. The default
    // of -1 shows that the counter was really stored, since a missing one would come back as -1.
    EXPECT_EQ(settings.GetInt("unlocks-seven", -1), 3);
    EXPECT_EQ(settings.GetInt("unlocks-single", -1), 1) << "a layer with parts starts with one unlocked";
    EXPECT_EQ(editor.scene.layers->layersDictionary.Find("seven")->unlockedImagesCount, 3);
    EXPECT_EQ(editor.scene.layers->HasNewContent, 0);
}

TEST(CatalogueLoading, AnOnlyPartCanBeChosenAndIsNotNewOnTheNextStart) {
    CatalogueFixture catalogue;
    catalogue.Xml(R"(<parts><part file="single" z="1" nullable="true" /></parts>)");
    catalogue.Previews("single", 0, 1);
    EditorHarness first(catalogue.folder.path);
    first.Start();
    model::Layers& hub = *first.scene.layers;
    // The panel is switched off first, so finding it inactive after ChangePart proves that the
    // call did not open it.
    hub.UnlockPanel->SetActive(false);
    // ChangePart takes no layer and works on the current one. That is "single" here: being
    // nullable it has a tab despite its lone part, and there is no background to come first.
    hub.ChangePart(0);
    EXPECT_EQ(hub.layersDictionary.Find("single")->GetCurrentParts(), std::vector<int>{0});
    EXPECT_FALSE(hub.UnlockPanel->ActiveSelf()) << "no unlock offer for the only part";

    EditorHarness next(catalogue.folder.path);
    // The two harnesses do not share settings, so the counter is carried over by hand to imitate a
    // second launch. It must be there before Start, or the layer would count as seen for the first
    // time and give 0 instead of -1.
    next.engine->GetSettings().SetInt("unlocks-single", first.engine->GetSettings().GetInt("unlocks-single"));
    next.Start();
    EXPECT_EQ(next.scene.layers->HasNewContent, -1) << "nothing is new or locked any more";
}

// Stored counters before the start, in catalogue order, and what HasNewContent ends at.
struct NewContentCase {
    // Becomes the end of the test's name, so it has to be unique among the cases and made of
    // letters and digits.
    const char* name;
    // A vector of pairs and not a map: the outcome depends on the order of the layers, and a map
    // would sort them by title.
    std::vector<std::pair<std::string, int>> stored; // 0: no counter
    int expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const NewContentCase& c, std::ostream* out) { *out << c.name; }

class HasNewContent : public ::testing::TestWithParam<NewContentCase> {};

// A layer without a counter sets 0 and one with locked parts sets 1, and the later of them wins:
// hat at 2 followed by unseen eyes ends at 0, the reverse order at 1. With everything unlocked the
// value is -1, and a background with 1 of 4 unlocked does not change that.
TEST_P(HasNewContent, FollowsTheLastLayerThatChangedIt) {
    const NewContentCase& c = GetParam();
    CatalogueFixture catalogue;
    std::string xml = "<parts>";
    for (const auto& [title, counter] : c.stored) {
        xml += "<part file=\"" + title + "\" z=\"1\" />";
        // With four parts a layer, a stored 4 means fully unlocked and 2 means half locked.
        catalogue.Previews(title, 0, 4);
    }
    catalogue.Xml(xml + "</parts>");
    EditorHarness editor(catalogue.folder.path);
    // A second loop is needed because the settings belong to the harness, which is made after the
    // catalogue is written. A zero is not stored at all: the key has to be missing for the layer
    // to count as new.
    for (const auto& [title, counter] : c.stored)
        if (counter)
            editor.engine->GetSettings().SetInt("unlocks-" + title, counter);
    editor.Start();
    EXPECT_EQ(editor.scene.layers->HasNewContent, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, HasNewContent,
                         ::testing::Values(NewContentCase{"AllUnlocked", {{"hat", 4}, {"eyes", 4}}, -1},
                                           NewContentCase{"LockedThenFirstSeen", {{"hat", 2}, {"eyes", 0}}, 0},
                                           NewContentCase{"FirstSeenThenLocked", {{"eyes", 0}, {"hat", 2}}, 1},
                                           NewContentCase{"OnlyBackgroundLocked", {{"background", 1}, {"hat", 4}}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CatalogueLoading, ParentFlagsPassToChildren) {
    CatalogueFixture catalogue;
    // The flags are spelled "TRUE" and "True" to show that letter case does not matter.
    catalogue.Xml(R"(<parts>
  <part file="many" z="5" multiselect="TRUE"><part file="many_a" z="6" /><part file="many_b" z="7" /></part>
  <part file="some" z="8" nullable="True"><part file="some_a" z="9" multiselect="false" /></part>
  <part file="plain" z="3" tag="skin"><part file="plain_a" z="4" /></part>
</parts>)");
    catalogue.Previews("many", 0, 2);
    catalogue.Previews("some", 0, 2);
    catalogue.Previews("plain", 0, 2);
    EditorHarness editor(catalogue.folder.path);
    editor.Start();
    auto& dictionary = editor.scene.layers->layersDictionary;
    // The children carry no flags themselves. The parent states just multiselect, yet they come
    // out nullable as well: choosing several includes choosing none.
    for (Layer* child : dictionary.Find("many")->childs) {
        EXPECT_TRUE(child->isMultiselect()) << child->title;
        EXPECT_TRUE(child->isNullable()) << child->title;
    }
    Layer& someChild = *dictionary.Find("some")->childs.at(0);
    EXPECT_TRUE(someChild.isNullable());
    EXPECT_FALSE(someChild.isMultiselect());
    Layer& plain = *dictionary.Find("plain");
    EXPECT_TRUE(plain.isColorize()) << "a tag makes a layer recolourable";
    EXPECT_FALSE(plain.isColorizeManager());
    EXPECT_EQ(plain.tag, "skin");
    // The parent's "skin" is not handed down: a child without a tag attribute uses its own title
    // as its tag.
    EXPECT_EQ(plain.childs.at(0)->tag, "plain_a");
    EXPECT_TRUE(plain.Colors.empty());
    // The part is set on the child and not recorded on the parent, so an empty list on a layer
    // with children does not mean that nothing is shown.
    EXPECT_EQ(plain.childs.at(0)->GetCurrentParts(), std::vector<int>{0}) << "children get part 0 directly";
    EXPECT_TRUE(plain.GetCurrentParts().empty());
}

TEST(CatalogueLoading, TabsNeedMoreThanOnePartOrANullableLayerAndAPaletteNeedsColorize) {
    CatalogueFixture catalogue;
    // A layer with one part that cannot be taken off offers no choice and gets no tab; nullable
    // adds the choice of nothing. "tagged" counts as recolourable but still gets no palette, which
    // takes colorize itself.
    catalogue.Xml(R"(<parts>
  <part file="one" z="1" />
  <part file="onenull" z="2" nullable="true" />
  <part file="tagged" z="3" tag="skin" />
  <part file="painted" z="4" colorize="true" />
</parts>)");
    catalogue.Previews("one", 0, 1);
    catalogue.Previews("onenull", 0, 1);
    catalogue.Previews("tagged", 0, 2);
    catalogue.Previews("painted", 0, 2);
    EditorHarness editor(catalogue.folder.path);
    editor.Start();
    EXPECT_EQ(TabTitles(*editor.scene.tabViewController),
              (std::vector<std::string>{"onenull", "tagged", "painted", "painted palette"}));
    // "one" stands first in the catalogue but has no tab, so it is passed over.
    EXPECT_EQ(editor.scene.layers->currentLayer->title, "onenull") << "without a background the first tab's layer";
}

TEST(CatalogueLoading, CatalogueWithoutTabsStartsWithoutACurrentLayer) {
    CatalogueFixture catalogue;
    catalogue.Xml(R"(<parts><part file="one" z="1" /></parts>)");
    catalogue.Previews("one", 0, 1);
    EditorHarness editor(catalogue.folder.path);
    editor.Start();
    // Code that uses currentLayer has to be ready for null, as a catalogue like this one still
    // starts.
    EXPECT_EQ(editor.scene.layers->currentLayer, nullptr);
    EXPECT_TRUE(editor.Logged("The catalogue gives no tab: no layer is current"));
}

TEST(CatalogueLoading, ARepeatedTitleIsLeftOutAndADepthThatIsNoNumberIsMinusOne) {
    CatalogueFixture catalogue;
    // "2x" begins with a digit, but the whole text has to be a number, so it is not read as 2. The
    // note between the parts must be skipped and not taken for a layer.
    catalogue.Xml(R"(<parts><part file="hat" z="2x" nullable="true" /><!-- a note -->
<part file="hat" z="5" nullable="true" /></parts>)");
    catalogue.Previews("hat", 0, 3);
    EditorHarness editor(catalogue.folder.path);
    editor.Start();
    auto& layers = *editor.scene.layers;
    EXPECT_EQ(layers.layersDictionary.Count(), 1u);
    // Also shows which hat was kept: the second one would have given 5.
    EXPECT_EQ(layers.layersDictionary.Find("hat")->z, -1);
    EXPECT_EQ(layers.loadedParts.size(), 1u);
    EXPECT_EQ(editor.scene.tabViewController->tabs.size(), 1u);
    EXPECT_TRUE(editor.Logged("The catalogue names the layer hat twice: the second one is left out"));
    EXPECT_TRUE(editor.Logged("The depth \"2x\" of a layer is not a number: -1 is used"));
}

TEST(CatalogueLoading, TheHubGivesThePromotionalBannersTheUserAgeAtCreation) {
    CatalogueFixture catalogue;
    WriteThreeLayers(catalogue);
    EditorHarness editor(catalogue.folder.path);
    auto& banners = editor.root->AddComponent<ads::OfflineAds>();
    // Has to be set before Start, which is when the hub is created and hands the age on.
    editor.scene.layers->offlineAds = &banners;
    // Checks the starting value, so that the 12 found later can only come from a change made
    // during Start.
    ASSERT_EQ(banners.userAge, 18);
    editor.Start();
    EXPECT_EQ(banners.userAge, 12);
}

TEST(CatalogueLoading, PaddingTableSkipsShortLinesAndIgnoresExtraFields) {
    CatalogueFixture catalogue;
    catalogue.Xml(R"(<parts><part file="pad" z="1" /></parts>)");
    // One row for each edge: a surplus field with a carriage return, a lone word, a row one number
    // short, an empty line, and a last row without a line break. A skipped row does not stop the
    // reading, as pad_2 is still found.
    catalogue.Sizes("pad_0 1 2 3 99\r\nx\npad_1 1 2\n\npad_2 7 8 9");
    EditorHarness editor(catalogue.folder.path);
    editor.Start();
    // The table is a static member and so is shared by the tests of one process. The pad_ names
    // appear in no other test here, which keeps entries from elsewhere out of these checks.
    auto& paddings = model::Layers::paddings;
    EXPECT_EQ(paddings.at("pad_0"), (std::array<int, 3>{1, 2, 3}));
    EXPECT_FALSE(paddings.contains("pad_1"));
    EXPECT_EQ(paddings.at("pad_2"), (std::array<int, 3>{7, 8, 9}));
}

} // namespace

// The shipped resources, linked file by file into a folder of their own, with some pictures replaced.
class DamagedAssets {
public:
    // The keys are paths relative to the resources, with forward slashes, as generic_string()
    // gives them. A key written otherwise would not match, and the shipped file would be linked as
    // well.
    explicit DamagedAssets(const std::map<std::string, std::vector<uint8_t>>& replaced) {
        const std::filesystem::path shipped = AVATAR_ASSETS_DIR;
        // A folder is visited before its contents, so the target folder exists by the time links
        // are made in it.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped)) {
            std::filesystem::path target = folder.path / entry.path().lexically_relative(shipped);
            if (entry.is_directory())
                std::filesystem::create_directories(target);
            else if (!replaced.contains(entry.path().lexically_relative(shipped).generic_string()))
                std::filesystem::create_symlink(entry.path(), target);
        }
        // Replaced paths were given no link above, so these become plain files of the temporary
        // folder and the shipped pictures stay as they are.
        for (const auto& [path, bytes] : replaced)
            enginetest::WriteFileAtomically(folder.path / path, bytes);
    }
    enginetest::TemporaryFolder folder;
};

// A part image that cannot be decoded shows nothing, and says so in the log once, however often the
// part is put on and drawn.
TEST(PartImages, APartImageThatCannotBeDecodedIsLoggedOnceWhenItIsShown) {
    std::vector<uint8_t> cut =
        *engine::ReadFileBytes(std::filesystem::path(AVATAR_ASSETS_DIR) / "images/clothes_3.png");
    // Half a PNG still begins with the PNG signature, so it is recognised and fails later, in
    // decoding. The other replacement fails at recognition, which gives the two different messages
    // below.
    cut.resize(cut.size() / 2);
    // Declared before the app and so destroyed after it, because the app reads its pictures from
    // this folder while it runs.
    DamagedAssets assets({{"images/clothes_3.png", cut},
                          {"images/clothes_4.png", std::vector<uint8_t>{'n', 'o', 't', ' ', 'p', 'n', 'g'}}});
    apptest::AppRun app([&](launch::LaunchOptions& options) { options.assetsFolder = assets.folder.path; });
    app.Script().Frames(1);
    Layer& clothes = *app.Find("Layers")->GetComponent<model::Layers>()->layersDictionary.Find("clothes");
    // Headless, a frame is drawn when its pixels are read.
    auto& screen = app.Engine().GetScreen();
    // Part 1 is intact and comes in between, so the damaged parts are taken off and put on again.
    // They are drawn 12 times in all, 4 turns of 3 frames, against one log line for each.
    for (int part : {3, 4, 1, 3, 4})
        for (int frame = 0; frame < 3; ++frame) {
            clothes.SetPart(part);
            app.Script().Frames(1);
            screen.ReadPixels({0, 0, screen.Width(), screen.Height()});
        }
    auto count = [&](const std::string& start) {
        auto lines = app.LogLines();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.starts_with(start); });
    };
    EXPECT_EQ(count("The picture images/clothes_3 cannot be shown: The PNG cannot be decoded"), 1);
    EXPECT_EQ(count("The picture images/clothes_4 cannot be shown: The data is neither a PNG nor a JPEG"), 1);
    // No other picture may complain: the two lines above are the whole total.
    EXPECT_EQ(count("The picture "), 2);
}
