/*
 * Checks how a Layer turns presses on part numbers into a selection, image objects in its
 * container and colours. The fixture builds leaves that hold images and parents that hand presses
 * and colours on to their leaves; selection, sprite names and container children are then read
 * back. An image object is reused when one part replaces another and destroyed when a part is
 * toggled off. Destroyed objects leave the container when a frame ends, so the place of a Frames
 * call matters.
 */
#include "model/Layer.h"

#include "CatalogueFixture.h"
#include "engine/gui/Canvas.h"
#include "model/Layers.h"

#include <gtest/gtest.h>

#include <random>

using engine::Color;
using model::Layer;

namespace {

// Part images of three layers ("hat", "hat_front", "hat_back") with sizes that tell them apart, and a
// padding entry for each, on an engine with a canvas, a part image template and one container per layer.
class LayerTest : public ::testing::Test {
protected:
    // Both statics are set up on the first call and shared by the tests of the process, so the
    // image files are written once. Each title gets parts 0 to 7, which makes 8 the first number
    // without an image.
    static apptest::CatalogueFixture& Catalogue() {
        static apptest::CatalogueFixture fixture;
        static bool written = [] {
            fixture.Images("hat", 8, 10, 20);
            fixture.Images("hat_front", 8, 30, 40);
            fixture.Images("hat_back", 8, 50, 60);
            return true;
        }();
        (void)written;
        return fixture;
    }

    // Calling Catalogue() in the initialiser puts the images on disk before the engine gets the
    // folder. Members are destroyed in reverse order, so the layers in made go first, while the
    // engine objects they point to still exist.
    enginetest::TestEngine engine{Catalogue().folder.path};
    engine::GameObject* canvas = nullptr;
    engine::Image* prefab = nullptr;
    std::vector<std::unique_ptr<Layer>> made;

    void SetUp() override {
        // paddings is static and outlives a test, so the entries are written again for each one.
        // Part 4 gets {0, 104, 204}: 104 from the right edge, 204 from the top.
        for (const char* title : {"hat", "hat_front", "hat_back"})
            for (int i = 0; i < 8; ++i)
                model::Layers::paddings[std::string(title) + "_" + std::to_string(i)] = {0, 100 + i, 200 + i};
        canvas = &engine->CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject& templates = engine->CreateObject("Templates", canvas);
        templates.SetActive(false);
        engine::GameObject& part = engine->CreateObject("PartImage", &templates);
        // Anchors and pivot in the top right corner make the anchored position the offset between
        // the two top right corners, so paddings of 104 and 204 become (-104, -204).
        part.Transform().SetAnchors({1, 1}, {1, 1});
        part.Transform().SetPivot({1, 1});
        prefab = &part.AddComponent<engine::Image>();
    }

    // A leaf layer with its own container; flags: 'n' nullable, 'm' multiselect (and nullable).
    Layer& Leaf(const std::string& title, const std::string& flags = "", const std::string& tag = "") {
        bool multiselect = flags.find('m') != std::string::npos;
        bool nullable = multiselect || flags.find('n') != std::string::npos;
        made.push_back(
            std::make_unique<Layer>(title, 0, tag.empty() ? title : tag, multiselect, nullable, false, false, prefab));
        Layer& layer = *made.back();
        engine::GameObject& container = engine->CreateObject(title, canvas);
        container.Transform().SetSizeDelta({1024, 1024});
        layer.SetContainer(&container);
        return layer;
    }
    // A parent layer without container, whose children are leaves; flags as for a leaf.
    Layer& Parent(const std::string& title, std::vector<Layer*> children, const std::string& flags = "") {
        bool multiselect = flags.find('m') != std::string::npos;
        bool nullable = multiselect || flags.find('n') != std::string::npos;
        made.push_back(std::make_unique<Layer>(title, 0, title, multiselect, nullable, false, false, prefab));
        for (Layer* child : children)
            made.back()->AddChild(child);
        return *made.back();
    }
    static std::vector<std::string> SpriteNames(const Layer& layer) {
        std::vector<std::string> names;
        for (engine::Image* image : layer.images)
            names.push_back(image->GetSprite() ? image->GetSprite()->Name() : "");
        return names;
    }
    // Skipping destroyed children gives the same list before and after the frame that drops them.
    // These are object names, which can differ from the part on show once an object has been
    // reused.
    static std::vector<std::string> ChildNames(const engine::GameObject& container) {
        std::vector<std::string> names;
        for (size_t i = 0; i < container.ChildCount(); ++i)
            if (!container.Child(i).IsDestroyed())
                names.push_back(container.Child(i).Name());
        return names;
    }
};

// Parts 1 to 4 fill the layer, so the press on 5 is ignored. The second press on 2 leaves {1, 3,
// 4}, and 5 then fits.
TEST_F(LayerTest, MultiselectTakesAtMostFourPartsAndASecondPressRemovesOne) {
    Layer& layer = Leaf("hat", "m");
    for (int part : {1, 2, 3, 4, 5})
        layer.SetPart(part);
    EXPECT_EQ(layer.GetCurrentParts(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(SpriteNames(layer), (std::vector<std::string>{"hat_1", "hat_2", "hat_3", "hat_4"}));
    layer.SetPart(2);
    layer.SetPart(5);
    EXPECT_EQ(layer.GetCurrentParts(), (std::vector<int>{1, 3, 4, 5}));
    engine.Frames(1);
    EXPECT_EQ(ChildNames(*layer.container), (std::vector<std::string>{"hat_1", "hat_3", "hat_4", "hat_5"}));
}

// Part 3 creates the image, 6 takes it over and the second press on 6 destroys it. Comparing
// addresses proves the reuse, which the sprite alone could not.
TEST_F(LayerTest, NullableSingleSelectTogglesOffAndReplacesOnTheSameImageObject) {
    Layer& layer = Leaf("hat", "n");
    layer.SetPart(3);
    engine::Image* shown = layer.GetImage();
    ASSERT_NE(shown, nullptr);
    layer.SetPart(6);
    EXPECT_EQ(layer.GetImage(), shown);
    EXPECT_EQ(shown->GetSprite()->Name(), "hat_6");
    EXPECT_EQ(shown->Object().Name(), "hat_3") << "a reused image object keeps its name";
    EXPECT_EQ(layer.GetCurrentParts(), std::vector<int>{6});
    layer.SetPart(6);
    EXPECT_TRUE(layer.GetCurrentParts().empty());
    EXPECT_TRUE(layer.images.empty());
    EXPECT_TRUE(shown->Object().IsDestroyed());
}

TEST_F(LayerTest, NonNullableReplacesAndAPressOnItsPartShowsItAgain) {
    Layer& layer = Leaf("hat");
    layer.SetPart(0);
    layer.SetPart(0);
    EXPECT_EQ(layer.GetCurrentParts(), std::vector<int>{0});
    layer.SetPart(2);
    EXPECT_EQ(layer.GetCurrentParts(), std::vector<int>{2});
    EXPECT_EQ(SpriteNames(layer), std::vector<std::string>{"hat_2"});
}

TEST_F(LayerTest, NegativePartThatIsNotSelectedChangesNoKindOfLayer) {
    for (const char* flags : {"", "n", "m"}) {
        Layer& layer = Leaf("hat", flags);
        layer.SetPart(1);
        layer.SetPart(-3);
        EXPECT_EQ(layer.GetCurrentParts(), std::vector<int>{1}) << flags;
        EXPECT_EQ(SpriteNames(layer), std::vector<std::string>{"hat_1"}) << flags;
    }
}

// For part 4 the image's top right corner must land at (512 - 104, 512 - 204) = (408, 308) from
// the container's centre. Checking the rectangle besides the anchored position also catches a
// wrong anchor or pivot.
TEST_F(LayerTest, PartImageHangsFromTheContainersTopRightCornerByThePaddingTable) {
    Layer& layer = Leaf("hat");
    layer.SetPart(4);
    engine::Image& image = *layer.GetImage();
    EXPECT_EQ(image.Object().Parent(), layer.container);
    EXPECT_EQ(image.Transform().SizeDelta(), (engine::Vec2{10, 20}));
    EXPECT_EQ(image.Transform().AnchoredPosition(), (engine::Vec2{-104, -204}));
    engine::Rect rect = image.Transform().GetRect();
    engine::Vec3 position = image.Transform().LocalPosition();
    // The container is 1024 square around its centre: right edge 512, top edge 512.
    EXPECT_FLOAT_EQ(512 - (position.x + rect.Max().x), 104);
    EXPECT_FLOAT_EQ(512 - (position.y + rect.Max().y), 204);
    layer.SetPart(5);
    EXPECT_EQ(image.Transform().AnchoredPosition(), (engine::Vec2{-105, -205}));
}

// Each child finds images under its own title, so the parent's part 4 shows hat_front_4 and
// hat_back_4. The parent itself keeps the selection but holds no image.
TEST_F(LayerTest, ParentForwardsToEachChildWithItsOwnImageInItsOwnContainer) {
    Layer& front = Leaf("hat_front");
    Layer& back = Leaf("hat_back");
    Layer& parent = Parent("hat", {&front, &back});
    parent.SetPart(4);
    EXPECT_EQ(SpriteNames(front), std::vector<std::string>{"hat_front_4"});
    EXPECT_EQ(SpriteNames(back), std::vector<std::string>{"hat_back_4"});
    EXPECT_EQ(front.GetImage()->Object().Parent(), front.container);
    EXPECT_EQ(back.GetImage()->Object().Parent(), back.container);
    EXPECT_EQ(back.GetImage()->Transform().SizeDelta(), (engine::Vec2{50, 60}));
    EXPECT_TRUE(parent.images.empty());
    parent.SetPart(5);
    EXPECT_EQ(SpriteNames(front), std::vector<std::string>{"hat_front_5"});
    EXPECT_EQ(SpriteNames(back), std::vector<std::string>{"hat_back_5"});
    EXPECT_EQ(parent.GetCurrentParts(), std::vector<int>{5});
}

// The children are nullable too, so the forwarded second press empties them along with the parent.
// ChangeVisible(true) then makes the parent visible without a press.
TEST_F(LayerTest, NullableParentTogglesItsChildrenOff) {
    Layer& front = Leaf("hat_front", "n");
    Layer& back = Leaf("hat_back", "n");
    Layer& parent = Parent("hat", {&front, &back}, "n");
    parent.SetPart(2);
    EXPECT_TRUE(parent.isVisible());
    parent.SetPart(2);
    EXPECT_TRUE(front.images.empty());
    EXPECT_TRUE(back.images.empty());
    EXPECT_FALSE(parent.isVisible());
    parent.ChangeVisible(true);
    EXPECT_TRUE(parent.isVisible());
}

// Images exist for 0 to 7, so 40 can be selected but not shown. The selection and the image list
// may therefore differ in length, and code that walks both must allow for it.
TEST_F(LayerTest, MissingPartImageKeepsTheSelectionAndRemovesTheOldImage) {
    Layer& layer = Leaf("hat");
    layer.SetPart(1);
    layer.SetPart(40);
    EXPECT_EQ(layer.GetCurrentParts(), std::vector<int>{40});
    EXPECT_TRUE(layer.images.empty());
}

// A custom picture is selected through customImageMarker in place of a part number. The image
// object made for part 1 is still the one that shows part 2 at the end.
TEST_F(LayerTest, CustomImageReplacesThePartAndAPartTurnsItBack) {
    Layer& layer = Leaf("hat");
    layer.SetPart(1);
    engine::Image* image = layer.GetImage();
    layer.SetCustomImage(std::make_shared<engine::Texture>(64, 32));
    EXPECT_TRUE(layer.IsSelected(Layer::customImageMarker));
    EXPECT_TRUE(layer.imagesLinks.empty());
    EXPECT_EQ(layer.GetCustomImage()->GetRect().width, 64);
    layer.SetPart(2);
    EXPECT_EQ(layer.GetImage(), image);
    EXPECT_EQ(SpriteNames(layer), std::vector<std::string>{"hat_2"});
    EXPECT_EQ(layer.GetCurrentParts(), std::vector<int>{2});
}

TEST_F(LayerTest, ResetSelectsPartZeroClearKeepsThePartBothWhitenTheOwnTag) {
    const Color red{1, 0, 0, 1};
    struct Case {
        const char* flags;
        bool reset;
        std::vector<int> parts;
    };
    // From part 3, a layer that is not nullable goes to {0} on Reset and stays at {3} on Clear; a
    // nullable one ends empty either way.
    for (const Case& c : std::vector<Case>{{"", true, {0}}, {"", false, {3}}, {"n", true, {}}, {"n", false, {}}}) {
        Layer& layer = Leaf("hat", c.flags);
        layer.SetPart(3);
        layer.SetColor("hat", red);
        // Written straight into the map, because SetColor stores nothing for a key unrelated to
        // the layer, as the next test shows.
        layer.Colors["other"] = red;
        c.reset ? layer.Reset() : layer.Clear();
        std::string label = std::string(c.flags) + (c.reset ? " reset" : " clear");
        EXPECT_EQ(layer.GetCurrentParts(), c.parts) << label;
        EXPECT_EQ(layer.images.size(), c.parts.size()) << label;
        EXPECT_EQ(layer.GetColor("hat"), Color::White()) << label;
        EXPECT_EQ(layer.GetColor("other"), red) << label << ": other keys stay";
        for (engine::Image* image : layer.images)
            EXPECT_EQ(image->GetColor(), Color::White()) << label;
    }
}

TEST_F(LayerTest, ColoursByTagByImageNameAndTheirDefaults) {
    const Color blue{0, 0, 1, 1};
    const Color green{0, 1, 0, 1};
    Layer& layer = Leaf("hat", "m", "cloth");
    EXPECT_EQ(layer.GetColor("never set"), Color::White());
    layer.SetPart(1);
    layer.SetPart(2);
    layer.SetColor("cloth", blue);
    layer.SetColor("hat_2", green);
    EXPECT_EQ(SpriteNames(layer), (std::vector<std::string>{"hat_1", "hat_2"}));
    EXPECT_EQ(layer.images.front()->GetColor(), blue);
    EXPECT_EQ(layer.images.back()->GetColor(), green);
    layer.SetColor("unrelated", green);
    EXPECT_FALSE(layer.Colors.contains("unrelated"));
    layer.SetPart(3);
    EXPECT_EQ(layer.images.back()->GetColor(), blue) << "a new image takes its tag's colour";
    // White without a key empties the map. Reads do not change by this, since a missing key gives
    // white as well.
    layer.SetColor(Color::White());
    EXPECT_TRUE(layer.Colors.empty());
    EXPECT_EQ(layer.GetColor("cloth"), Color::White());
}

TEST_F(LayerTest, ATagColourAlsoTakesTheOwnKeysOfTheImagesItRepaints) {
    const Color blue{0, 0, 1, 1};
    const Color green{0, 1, 0, 1};
    Layer& layer = Leaf("hat", "m", "cloth");
    layer.SetPart(1);
    layer.SetPart(2);
    layer.SetColor("hat_2", green);
    layer.Colors["hat_5"] = green;
    // If hat_2 kept its green key here, the map would disagree with the blue on show, and an image
    // coloured from the map later would come back green.
    layer.SetColor("cloth", blue);
    for (engine::Image* image : layer.images)
        EXPECT_EQ(image->GetColor(), blue) << image->Object().Name();
    EXPECT_EQ(layer.GetColor("hat_2"), blue) << "the key of a repainted image follows what it shows";
    EXPECT_EQ(layer.GetColor("hat_5"), green) << "the key of a part not shown stays";
    EXPECT_FALSE(layer.Colors.contains("hat_1")) << "no key is made for a part without one";
    layer.SetColor("hat_1", green);
    EXPECT_EQ(layer.GetColor("cloth"), blue) << "a part's own colour leaves the tag alone";
}

// The parent's own tag is "hat", yet the colour reaches the leaf tagged "hair". The back leaf is
// tagged with its title and stays white.
TEST_F(LayerTest, ParentPassesColoursToItsChildren) {
    const Color blue{0, 0, 1, 1};
    Layer& front = Leaf("hat_front", "", "hair");
    Layer& back = Leaf("hat_back");
    Layer& parent = Parent("hat", {&front, &back});
    parent.SetPart(1);
    parent.SetColor("hair", blue);
    EXPECT_EQ(front.GetImage()->GetColor(), blue);
    EXPECT_EQ(back.GetImage()->GetColor(), Color::White());
}

// The count goes to the settings under "unlocks-" and the title. unlockedImagesCount is still 0
// afterwards, so that field does not tell the new limit.
TEST_F(LayerTest, UnlockAllStoresThePartCountAndToStringShowsIt) {
    Layer& layer = Leaf("eyes");
    layer.SetImagesCount(20);
    for (int i = 0; i < 20; ++i)
        layer.AddPart();
    layer.UnlockAll();
    EXPECT_EQ(engine->GetSettings().GetInt("unlocks-eyes"), 20);
    EXPECT_EQ(layer.unlockedImagesCount, 0);
    EXPECT_EQ(layer.ToString(), "eyes (20)");
}

} // namespace

// A list of presses given at once leaves every layer of a tree as the same presses one by one do (the
// selections, the parts shown, the images in the containers), but creates no more images than the end
// selection shows: a file that toggles a part a thousand times must not build a thousand images.
TEST_F(LayerTest, PressesGivenAtOnceEndAsOneByOneWithTheImagesOfTheEndOnly) {
    // A tree of layers as the catalogue may give one: its flags, then its children's (none for a leaf).
    struct Shape {
        const char* flags;
        std::vector<const char*> children;
    };
    // Three single leaves, one of each kind, then three parents. The fourth shape mixes a nullable
    // child into a parent that is not, so the two may answer one press differently.
    const Shape shapes[] = {{"", {}}, {"n", {}}, {"m", {}}, {"", {"", "n"}}, {"n", {"n", "n"}}, {"m", {"m", "m"}}};
    std::mt19937 random(7);
    for (const Shape& shape : shapes) {
        // The pressed layer comes first and its leaves follow, so two trees of one shape can be
        // compared index by index.
        auto build = [&] {
            if (shape.children.empty())
                return std::vector<Layer*>{&Leaf("hat", shape.flags)};
            std::vector<Layer*> leaves{&Leaf("hat_front", shape.children[0]), &Leaf("hat_back", shape.children[1])};
            std::vector<Layer*> tree{&Parent("hat", leaves, shape.flags)};
            tree.insert(tree.end(), leaves.begin(), leaves.end());
            return tree;
        };
        for (int round = 0; round < 100; ++round) {
            SCOPED_TRACE(std::string("flags '") + shape.flags + "', round " + std::to_string(round));
            std::vector<Layer*> oneByOne = build(), atOnce = build();
            // Parts 8 and 9 have no image; -1 is no part at all.
            auto press = [&] { return std::uniform_int_distribution(-1, 9)(random); };
            // Both trees first take the same 0 to 4 presses singly, so that the batch also starts
            // from states such as a full multi-select layer.
            for (int i = std::uniform_int_distribution(0, 4)(random); i > 0; --i) {
                int part = press();
                oneByOne[0]->SetPart(part);
                atOnce[0]->SetPart(part);
            }
            std::vector<int> presses(std::uniform_int_distribution(0, 40)(random));
            std::generate(presses.begin(), presses.end(), press);
            // Counted after the first presses, with no frame until the comparison: a frame would
            // drop destroyed children, and the unsigned difference below could wrap round.
            std::vector<size_t> childrenBefore;
            for (Layer* layer : atOnce)
                childrenBefore.push_back(layer->container ? layer->container->ChildCount() : 0);

            for (int part : presses)
                oneByOne[0]->SetPart(part);
            atOnce[0]->SetParts(presses);
            for (size_t i = 0; i < atOnce.size(); ++i) {
                EXPECT_EQ(atOnce[i]->GetCurrentParts(), oneByOne[i]->GetCurrentParts()) << atOnce[i]->title;
                EXPECT_EQ(SpriteNames(*atOnce[i]), SpriteNames(*oneByOne[i])) << atOnce[i]->title;
                if (!atOnce[i]->container)
                    continue;
                // Only the counts are compared, because a reused object keeps its first name.
                // Pressing 3 and then 6 singly on a plain leaf can leave an object named hat_3
                // that shows hat_6, while a batch may create it as hat_6.
                EXPECT_EQ(ChildNames(*atOnce[i]->container).size(), ChildNames(*oneByOne[i]->container).size());
                // Destroyed children stay in the container until the end of the frame, so its growth counts
                // the images created.
                EXPECT_LE(atOnce[i]->container->ChildCount() - childrenBefore[i], atOnce[i]->images.size());
            }
        }
        // Runs after all the comparisons of a shape, to drop the images destroyed in its 100
        // rounds.
        engine.Frames(1);
    }
}
