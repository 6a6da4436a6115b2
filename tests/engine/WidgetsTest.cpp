// The widget kit's builders: scroll views that clip and scroll their content, buttons whose captions
// and glyphs let presses reach them, and icon buttons that take presses beyond their art.

#include "CanvasScene.h"

#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/kit/Widgets.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

Vec2 Centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float slack = 0.01f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// Whether the frame shows any pixel of a quad of exactly this colour: a quad clipped away shows none.
bool Drawn(const DrawList& frame, Color color) {
    for (const DrawCommand& command : frame.commands) {
        const Rect& d = command.destination;
        const RectInt& clip = command.clip;
        bool overlaps = d.x < float(clip.x + clip.width) && d.x + d.width > float(clip.x) &&
                        d.y < float(clip.y + clip.height) && d.y + d.height > float(clip.y);
        if (command.color == color && overlaps)
            return true;
    }
    return false;
}

struct ScrollCase {
    const char* name;
    ScrollAxis axis;
    Vec2 contentSize; // along the axis three times the view, across it the view's
    Rect cell;        // top-left placement in the content, beyond the view's far end
    Vec2 dragFrom, dragTo;
};

} // namespace

TEST(Widgets, AScrollViewClipsItsContentAndScrollsItAlongItsAxisOnly) {
    // The view is 600 x 800 at the middle of the 1080 x 1920 screen: x 240 to 840, y 560 to 1360.
    const ScrollCase cases[] = {
        {"vertical", ScrollAxis::Vertical, {600, 2400}, {0, 1000, 600, 200}, {540, 1300}, {540, 700}},
        {"horizontal", ScrollAxis::Horizontal, {1800, 800}, {700, 0, 200, 800}, {800, 960}, {300, 960}},
    };
    for (const ScrollCase& c : cases) {
        enginetest::CanvasScene scene;
        GameObject& view = scene.engine->CreateObject("view", &scene.canvas);
        view.Transform().SetSizeDelta({600, 800});
        ScrollRect& scroll = Widgets::ScrollView(view, c.axis, "content");
        ASSERT_NE(scroll.content, nullptr) << c.name;
        RectTransform& content = *scroll.content;
        EXPECT_EQ(content.Object().Name(), "content");
        EXPECT_EQ(content.Object().Parent(), &view);
        bool horizontal = c.axis == ScrollAxis::Horizontal;
        content.SetSizeWithCurrentAnchors(horizontal ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                          horizontal ? c.contentSize.x : c.contentSize.y);
        GameObject& cellObject = scene.engine->CreateObject("cell", &content.Object());
        Widgets::PlaceTopLeft(&cellObject.Transform(), c.cell.x, c.cell.y, c.cell.width, c.cell.height);
        constexpr Color cellColor{0.2f, 0.4f, 0.6f, 1};
        int clicks = 0;
        Widgets::MakeButton(cellObject, nullptr, cellColor, [&clicks] { ++clicks; });
        scene.engine.Frames(1);

        Rect viewRect = view.Transform().ScreenRect();
        Rect start = content.ScreenRect();
        EXPECT_FLOAT_EQ(start.x, viewRect.x) << c.name << ": starts at the view's left edge";
        EXPECT_FLOAT_EQ(start.y, viewRect.y) << c.name << ": and at its top edge";
        EXPECT_FLOAT_EQ(horizontal ? start.height : start.width, horizontal ? viewRect.height : viewRect.width)
            << c.name << ": spans the view across the axis";

        // Beyond the view the cell is neither drawn nor pressable.
        EXPECT_FALSE(Drawn(scene.engine->LastFrame(), cellColor)) << c.name;
        scene.Tap(Centre(cellObject.Transform().ScreenRect()));
        EXPECT_EQ(clicks, 0) << c.name;

        // Across the axis a drag moves nothing; along it the content follows, from wherever in the view
        // the drag starts (here on empty content).
        Vec2 across = horizontal ? Vec2{0, 300} : Vec2{300, 0};
        scene.Drag(c.dragFrom, c.dragFrom - across);
        scroll.StopMovement();
        scene.engine.Frames(1);
        EXPECT_FLOAT_EQ(content.ScreenRect().x, start.x) << c.name;
        EXPECT_FLOAT_EQ(content.ScreenRect().y, start.y) << c.name;
        scene.Drag(c.dragFrom, c.dragTo);
        scroll.StopMovement();
        scene.engine.Frames(1);
        Rect moved = content.ScreenRect();
        EXPECT_FLOAT_EQ(horizontal ? moved.y : moved.x, horizontal ? start.y : start.x) << c.name;
        EXPECT_LT(horizontal ? moved.x : moved.y, (horizontal ? start.x : start.y) - 400) << c.name;

        // Scrolled into the view, the cell shows and takes presses.
        Rect cell = cellObject.Transform().ScreenRect();
        ASSERT_TRUE(Inside(cell, viewRect)) << c.name;
        EXPECT_TRUE(Drawn(scene.engine->LastFrame(), cellColor)) << c.name;
        scene.Tap(Centre(cell));
        EXPECT_EQ(clicks, 1) << c.name;
    }
}

TEST(Widgets, CaptionsAndGlyphsLetPressesThroughToTheirButton) {
    enginetest::CanvasScene scene;
    std::vector<std::string> clicks;
    GameObject& captioned = scene.engine->CreateObject("captioned", &scene.canvas);
    Widgets::PlaceTopLeft(&captioned.Transform(), 100, 100, 400, 200);
    Widgets::MakeButton(captioned, nullptr, Color::White(), [&clicks] { clicks.push_back("captioned"); });
    Widgets::FillingLabel(captioned, "Text", "Press", {.fontSize = 60, .color = Color::Black()});
    GameObject& icon = scene.engine->CreateObject("icon", &scene.canvas);
    Widgets::PlaceTopLeft(&icon.Transform(), 100, 400, 200, 200);
    Widgets::MakeIconButton(icon, {.glyphColor = Color::Black(), .glyphInset = 20},
                            [&clicks] { clicks.push_back("icon"); });
    scene.engine.Frames(1);
    ASSERT_NE(icon.FindChild("Glyph"), nullptr);

    scene.Tap({300, 200});
    scene.Tap({200, 500});
    EXPECT_EQ(clicks, (std::vector<std::string>{"captioned", "icon"}));
}

TEST(Widgets, AnIconButtonDrawnInsideItsPlaceTakesPressesOnAllOfItAndShowsThemOnItsArt) {
    enginetest::CanvasScene scene;
    int clicks = 0;
    GameObject& icon = scene.engine->CreateObject("icon", &scene.canvas);
    Widgets::PlaceTopLeft(&icon.Transform(), 100, 100, 144, 144);
    Button& button = Widgets::MakeIconButton(icon, {.glyphColor = Color::Black(), .glyphInset = 20, .artInset = 20},
                                             [&clicks] { ++clicks; });
    scene.engine.Frames(1);
    GameObject* art = icon.FindChild("Art");
    ASSERT_NE(art, nullptr);
    ASSERT_NE(art->FindChild("Glyph"), nullptr);
    EXPECT_FLOAT_EQ(art->Transform().ScreenRect().width, 104);
    EXPECT_EQ(button.TargetGraphic(), art->GetComponent<Image>()) << "the art shows the press states";
    EXPECT_EQ(icon.GetComponent<Image>()->GetColor(), Color::Clear()) << "the place itself draws nothing";
    scene.Tap({105, 105}); // beside the art, inside the place
    scene.Tap({172, 172});
    EXPECT_EQ(clicks, 2);
}

TEST(Widgets, AClippedViewShowsNoSliverOfItsContentBeyondAPartlyCoveredEdgePixel) {
    struct Case {
        float height;
        int clippedRows;
    };
    // The view covers 30% of its last pixel row in the first case, 60% in the second.
    for (Case c : {Case{100.3f, 100}, Case{100.6f, 101}}) {
        enginetest::CanvasScene scene;
        GameObject& view = scene.engine->CreateObject("view", &scene.canvas);
        Widgets::PlaceTopLeft(&view.Transform(), 0, 0, 200, c.height);
        Widgets::ScrollView(view, ScrollAxis::Vertical, "content");
        GameObject& cell = scene.engine->CreateObject("cell", view.FindChild("content"));
        Widgets::PlaceTopLeft(&cell.Transform(), 0, 0, 200, 300);
        Widgets::AddImage(cell, nullptr, Color::Black());
        scene.engine.Frames(1);
        ASSERT_TRUE(Drawn(scene.engine->LastFrame(), Color::Black()));
        for (const DrawCommand& command : scene.engine->LastFrame().commands) {
            if (command.color == Color::Black()) {
                EXPECT_EQ(command.clip.y + command.clip.height, c.clippedRows) << c.height;
            }
        }
    }
}

TEST(Widgets, AnImageIsNineSlicedOnlyWhenItsArtHasABorder) {
    enginetest::CanvasScene scene;
    auto texture = std::make_shared<Texture>(32, 32);
    auto bordered = Sprite::OfWholeTexture(texture);
    bordered->SetBorder({8, 8, 8, 8});
    struct Case {
        const char* name;
        std::shared_ptr<Sprite> sprite;
        Image::Type type;
    };
    for (const Case& c : {Case{"bordered", bordered, Image::Type::Sliced},
                          Case{"plain", Sprite::OfWholeTexture(texture), Image::Type::Simple},
                          Case{"none", nullptr, Image::Type::Simple}}) {
        GameObject& object = scene.engine->CreateObject(c.name, &scene.canvas);
        Image& image = Widgets::AddImage(object, c.sprite, Color::Black());
        EXPECT_EQ(image.GetType(), c.type) << c.name;
        EXPECT_EQ(image.GetSprite(), c.sprite) << c.name;
        EXPECT_FALSE(image.RaycastTarget()) << c.name << ": lets presses through unless asked";
    }
}

// A best-fit label shrinks its text down to its smallest size to fit its rectangle, and tells when even
// that is too large. The fake rasterizer lays one line half the pixel size wide per byte.
TEST(Widgets, ABestFitLabelShrinksToFitAndTellsWhenEvenItsSmallestSizeOverflows) {
    struct Case {
        std::string text;
        bool overflows;
    };
    for (const Case& c :
         {Case{"ten bytes.", false}, Case{"twenty bytes of text", false}, Case{"twenty-one bytes long", true}}) {
        enginetest::CanvasScene scene;
        Label& label = Widgets::FillingLabel(scene.canvas, "Text", c.text,
                                             {.fontSize = 40, .color = Color::Black(), .bestFitMinSize = 20});
        label.Transform().Stretch();
        label.Transform().SetSizeDelta({200, 40});
        label.Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        scene.engine.Frames(1);
        EXPECT_EQ(label.Overflowed(), c.overflows) << c.text;
    }
}
