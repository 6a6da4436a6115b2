// The colour-picker panel as BuildColorPicker makes it, driven as a person would: SetColor from
// outside, presses and drags on the square and the sliders, typing into the hex field.

#include "ui/ColorPicker.h"
#include "engine/EngineTestKit.h"
#include "engine/gui/Canvas.h"
#include "scene/ColorPickerBuilder.h"
#include "ui/HexColor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Color;
using engine::GameObject;
using engine::InputEvent;
using engine::Key;
using engine::Rect;
using engine::Vec2;
using ui::ColorPicker;

namespace {

// Each channel carries its name in the failure message, since most callers compare whole colours
// from a list of reports.
void ExpectColorNear(Color got, Color expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(got.r, expected.r, tolerance) << "red";
    EXPECT_NEAR(got.g, expected.g, tolerance) << "green";
    EXPECT_NEAR(got.b, expected.b, tolerance) << "blue";
    EXPECT_NEAR(got.a, expected.a, tolerance) << "alpha";
}

// The picker in a panel of the given size at the centre of a 1080 x 1920 screen at canvas scale 1,
// with every colour it reports collected.
struct PickerScene {
    // Declared before the engine: closing the engine ends a running hex edit, which may still report.
    std::vector<Color> reported;
    // Members are initialised in this order and each needs the one before: the canvas is created
    // in the engine, the panel takes the canvas as its parent, and the picker is built into the
    // panel. Moving one up would make the constructor use a reference that isn't bound yet.
    enginetest::TestEngine engine;
    GameObject& canvas;
    GameObject& panel;
    ColorPicker& picker;

    explicit PickerScene(Vec2 panelSize = {1000, 700})
        : canvas(MakeCanvas()), panel(MakePanel(panelSize)), picker(scene::BuildColorPicker(*engine, panel)) {
        // The listener is attached before the first frame runs, so a colour reported during that
        // frame is collected as well. It captures this, so the scene must stay where it was
        // constructed.
        picker.onValueChanged.AddListener([this](Color c) { reported.push_back(c); });
        engine.Frames(1);
    }
    GameObject& MakeCanvas() {
        GameObject& object = engine->CreateObject("Canvas");
        object.AddComponent<engine::Canvas>();
        return object;
    }
    GameObject& MakePanel(Vec2 size) {
        GameObject& object = engine->CreateObject("Content", &canvas);
        object.Transform().SetSizeDelta(size);
        return object;
    }

    // A screen point at fractions of a rectangle, from its bottom-left corner.
    static Vec2 At(const engine::RectTransform& rect, float fx, float fy) {
        // Screen y grows downwards while the fractions count upwards, hence 1 - fy. With a top
        // edge at 100 and a height of 200, fy 0.25 gives 100 + 0.75 * 200 = 250. Fractions below 0
        // or above 1 are allowed and give points outside the rectangle, which the tests use for
        // fingers that slide off.
        Rect r = rect.ScreenRect();
        return {r.x + fx * r.width, r.y + (1 - fy) * r.height};
    }
    Vec2 Centre(const engine::RectTransform& rect) const { return rect.ScreenRect().Center(); }

    // One event goes into each frame, so no two moves can be merged and the tests can count
    // reports move by move.
    void Send(InputEvent event) {
        engine->Inject(std::move(event));
        engine.Frames(1);
    }
    void Press(Vec2 at) { Send(InputEvent::Pointer(InputEvent::Type::PointerDown, at)); }
    void Move(Vec2 to) { Send(InputEvent::Pointer(InputEvent::Type::PointerMove, to)); }
    void Release(Vec2 at) { Send(InputEvent::Pointer(InputEvent::Type::PointerUp, at)); }
    // Press and release fall in two separate frames, at the same point, so nothing is dragged.
    void Tap(Vec2 at) {
        Press(at);
        Release(at);
    }
    // Taps the hex field, which selects its text, and types `text` over it a character a frame.
    void TypeHex(const std::string& text) {
        Tap(Centre(picker.hexField->Transform()));
        // The text is sent byte by byte, so it must be plain ASCII; a character of several bytes
        // would arrive in pieces.
        for (char c : text)
            Send(InputEvent::Typed(std::string(1, c)));
    }
    // The sprite must exist before this is called. The reference stays useful across repaints
    // because the square paints into the same texture.
    const engine::Texture& SquarePicture() const { return *picker.svSquare->picture->GetSprite()->GetTexture(); }
};

// Channels count 0 for red, 1 for green and 2 for blue, as in rgbRows, rgbSliders and rgbTracks.
const std::string& LabelText(const ColorPicker& picker, int channel) { return picker.rgbLabels[channel]->Text(); }

} // namespace

TEST(ColorPicker, IsBuiltWithItsNamedPartsAndTheRGBRowsListedForTheTabBar) {
    PickerScene scene;
    // These are the parts that must be active after building. showRGBButton starts inactive, so it
    // is left out here and checked through the picker's own pointer below.
    const char* names[] = {"colorPicker", "SVSquare", "SVHandle", "HueSlider",  "HueHandle",       "HexField",
                           "RGB R",       "RGB G",    "RGB B",    "ColorsView", "colorsContainer", "hideRGBButton"};
    for (const char* name : names)
        EXPECT_NE(scene.engine->Scene().FindActive(name), nullptr) << name;
    ColorPicker& picker = scene.picker;
    // This one is an ASSERT because the next line indexes into the rows.
    ASSERT_EQ(picker.rgbRows.size(), 3u);
    EXPECT_EQ(picker.rgbRows[1]->Name(), "RGB G");
    EXPECT_EQ(picker.preview->Object().Parent()->Name(), "Preview")
        << "the swatch's frame, which a short panel leaves out";
    EXPECT_EQ(picker.showRGBButton->Name(), "showRGBButton");
    EXPECT_FALSE(picker.showRGBButton->ActiveSelf()) << "the rows start shown, so only the hide button is";
    EXPECT_EQ(&picker.colorsContainer->Object(), scene.engine->Scene().FindActive("colorsContainer"));
    EXPECT_EQ(picker.CurrentColor(), Color::White());
    EXPECT_EQ(picker.hexField->Text(), "#FFFFFF");
    ASSERT_TRUE(picker.svSquare->picture->GetSprite()) << "the square shows its picture from the start";
    // Row 0 of the picture is its bottom, where value is 0, so this corner is black whatever the
    // hue. It shows that the picture has been painted and not merely created.
    EXPECT_EQ(picker.svSquare->picture->GetSprite()->GetTexture()->GetPixel(ui::SVSquare::kPictureSize - 1, 0),
              Color::Black());
    EXPECT_TRUE(picker.hueTrack->GetSprite() && picker.rgbTracks[0]->GetSprite()) << "and its tracks theirs";
    EXPECT_TRUE(scene.reported.empty()) << "building reports no colour";
}

// Every size gets a scene of its own. The parts are collected with their names, then each is
// checked against the panel's edges and against each part after it in the list.
TEST(ColorPicker, LaysItsPartsOutInsideThePanelWithoutOverlapInPortraitAndLandscape) {
    // Phone portrait and landscape content areas, a wide landscape one and a tablet's short, wide one.
    for (Vec2 size : {Vec2{1000, 700}, Vec2{1080, 666}, Vec2{990, 690}, Vec2{1400, 690}, Vec2{1247, 525}}) {
        SCOPED_TRACE(std::to_string(int(size.x)) + " x " + std::to_string(int(size.y)));
        PickerScene scene(size);
        ColorPicker& picker = scene.picker;
        Rect panel = scene.panel.Transform().ScreenRect();
        Rect square = picker.svSquare->Transform().ScreenRect();
        EXPECT_FLOAT_EQ(square.width, square.height);
        EXPECT_GT(square.width, 300) << "the square stays large enough for a finger";
        // The canvas scale is 1, so this height in canvas units is also the height in screen
        // pixels.
        for (auto* row : picker.rgbRows)
            EXPECT_GE(row->Transform().GetRect().height, 72) << "a row has room for its knob";
        // For the colours it is the container's parent that is measured, not the container itself.
        // Parts added to the panel later have to be listed here to be checked.
        std::vector<std::pair<const char*, Rect>> parts = {
            {"square", square},
            {"hue", picker.hueSlider->Transform().ScreenRect()},
            {"hex", picker.hexField->Transform().ScreenRect()},
            {"toggle", picker.hideRGBButton->Transform().ScreenRect()},
            {"colors", picker.colorsContainer->Object().Parent()->Transform().ScreenRect()},
        };
        for (auto* row : picker.rgbRows)
            parts.push_back({row->Name().c_str(), row->Transform().ScreenRect()});
        // A phone's short panel leaves the swatch out.
        if (engine::GameObject& swatch = *picker.preview->Object().Parent(); swatch.ActiveInHierarchy())
            parts.push_back({"preview", swatch.Transform().ScreenRect()});
        for (size_t i = 0; i < parts.size(); ++i) {
            const Rect& r = parts[i].second;
            // The right and bottom edges are sums of floats, so they get a hundredth of a pixel of
            // slack.
            EXPECT_TRUE(r.x >= panel.x && r.y >= panel.y && r.Max().x <= panel.Max().x + 0.01f &&
                        r.Max().y <= panel.Max().y + 0.01f)
                << parts[i].first << " leaves the panel";
            // Starting at i + 1 compares each pair once and never a part with itself. The limit is
            // on the shared area, under one square pixel, so parts whose edges just touch pass in
            // spite of rounding.
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_LT(r.Intersect(parts[j].second).width * r.Intersect(parts[j].second).height, 1)
                    << parts[i].first << " overlaps " << parts[j].first;
        }
    }
}

// One call has to reach the hue slider, the square, both kinds of knob, the labels, the RGB
// sliders, the hex text and the swatch. A new scene for each case makes the single report certain
// to come from this call.
TEST(ColorPicker, SetColorUpdatesEveryPartAndReportsTheColourOnce) {
    struct Case {
        const char* what;
        Color color;
        const char* hex;
        std::array<const char*, 3> labels;
        float hue, saturation, value;
    };
    // Labels and hex digits are channels times 255, rounded. In orange, 0.5 gives 127.5, so 128 or
    // hex 80; in the blue, 0.3 gives 76.5, so 77 or hex 4D. Alpha appears in neither, which is why
    // the green case checks it through the reported colour.
    const Case cases[] = {
        {"orange", {1, 0.5f, 0, 1}, "#FF8000", {"255", "128", "0"}, 1 / 12.0f, 1, 1},
        {"a dark, pale blue", {0.3f, 0.4f, 0.5f, 1}, "#4D6680", {"77", "102", "128"}, 7 / 12.0f, 0.4f, 0.5f},
        {"half-transparent green keeps its alpha", {0, 0.6f, 0, 0.5f}, "#009900", {"0", "153", "0"}, 1 / 3.0f, 1, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PickerScene scene;
        ColorPicker& picker = scene.picker;
        picker.SetColor(c.color);
        scene.engine.Frames(1);
        ASSERT_EQ(scene.reported.size(), 1u);
        // The comparison is exact on purpose: the rounding of labels and sliders must not leak
        // into the colour. Orange keeps a green of 0.5, although its slider stands at 128/255,
        // about 0.502.
        EXPECT_EQ(scene.reported[0], c.color) << "the colour set is reported exactly";
        EXPECT_EQ(picker.CurrentColor(), c.color);
        EXPECT_NEAR(picker.hueSlider->Value(), c.hue, 1e-5f);
        EXPECT_NEAR(picker.svSquare->Saturation(), c.saturation, 1e-5f);
        EXPECT_NEAR(picker.svSquare->Value(), c.value, 1e-5f);
        // The knob stands at the colour's place in the square.
        Vec2 knob = scene.Centre(*picker.svSquare->handle);
        // Saturation runs from left to right and value from bottom to top.
        Vec2 expected = PickerScene::At(picker.svSquare->Transform(), c.saturation, c.value);
        EXPECT_NEAR(knob.x, expected.x, 0.01f);
        EXPECT_NEAR(knob.y, expected.y, 0.01f);
        Vec2 hueKnob = scene.Centre(*picker.hueSlider->handle);
        // The hue track is vertical with hue 0 at its bottom end, so only the y of the knob says
        // anything about the hue.
        EXPECT_NEAR(hueKnob.y, PickerScene::At(picker.hueTrack->Transform(), 0.5f, c.hue).y, 0.01f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(LabelText(picker, i), c.labels[i]);
            // The expected slider value is worked out from the label, so the slider must hold the
            // rounded whole step and not the raw channel: 77/255 for a channel of 0.3.
            float value = std::stof(c.labels[i]) / 255;
            EXPECT_FLOAT_EQ(picker.rgbSliders[i]->Value(), value);
            EXPECT_NEAR(scene.Centre(*picker.rgbSliders[i]->handle).x,
                        PickerScene::At(picker.rgbTracks[i]->Transform(), value, 0.5f).x, 0.01f)
                << "the knob stands at its value along the track";
        }
        EXPECT_EQ(picker.hexField->Text(), c.hex);
        EXPECT_EQ(picker.preview->GetColor(), c.color);
    }
}

TEST(ColorPicker, SettingTheSameColourAgainReportsItAgainAndCanBeSilent) {
    PickerScene scene;
    scene.picker.SetColor({1, 0, 0, 1});
    scene.picker.SetColor({1, 0, 0, 1});
    EXPECT_EQ(scene.reported.size(), 2u) << "a palette that opens re-applies its colour";
    // A silent call still has to update the parts, as the hex text shows; it only skips the
    // listeners.
    scene.picker.SetColor({0, 0, 1, 1}, ColorPicker::Notify::No);
    EXPECT_EQ(scene.reported.size(), 2u);
    EXPECT_EQ(scene.picker.hexField->Text(), "#0000FF");
}

TEST(ColorPicker, TheSquarePictureShowsTheHueAndIsRepaintedOnlyWhenTheHueChanges) {
    PickerScene scene;
    ColorPicker& picker = scene.picker;
    picker.SetColor({0, 1, 0, 1});
    // The reference is taken once and read again after later SetColor calls, which works only
    // while the square repaints this texture in place.
    const engine::Texture& picture = scene.SquarePicture();
    int last = ui::SVSquare::kPictureSize - 1;
    EXPECT_EQ(picture.GetPixel(0, last), Color::White()) << "top-left";
    EXPECT_EQ(picture.GetPixel(last, last), Color(0, 1, 0, 1)) << "top-right";
    EXPECT_EQ(picture.GetPixel(0, 0), Color::Black()) << "bottom-left";
    EXPECT_EQ(picture.GetPixel(last, 0), Color::Black()) << "bottom-right";

    // Counting from here leaves out the paints of the building and of the first SetColor. Both
    // greens have hue 1/3, so the darker one costs no paint, while blue at 2/3 costs exactly one.
    int paints = picker.svSquare->PaintCount();
    picker.SetColor({0, 0.5f, 0, 1}); // same hue, darker
    EXPECT_EQ(picker.svSquare->PaintCount(), paints);
    picker.SetColor({0, 0, 1, 1});
    EXPECT_EQ(picker.svSquare->PaintCount(), paints + 1);
    EXPECT_EQ(&scene.SquarePicture(), &picture) << "the same texture is painted again, not a new one";
    EXPECT_EQ(picture.GetPixel(last, last), Color(0, 0, 1, 1));
}

// The press is the first step and the moves are the others, and each must give one report. The
// release repeats the last point and must add none, so the number of reports equals the number of
// steps.
TEST(ColorPicker, ADragInTheSquareReportsEveryMoveWithTheColourUnderTheFinger) {
    PickerScene scene;
    ColorPicker& picker = scene.picker;
    picker.SetColor({1, 0, 0, 0.75f}); // hue 0; the alpha stays
    scene.reported.clear();
    int paints = picker.svSquare->PaintCount();
    const engine::RectTransform& square = picker.svSquare->Transform();

    struct Step {
        const char* what;
        Vec2 fractions;
        Color expected;
    };
    // With hue 0 the expected red is the value and green and blue are value * (1 - saturation).
    // The middle gives 0.5 and 0.5 * 0.5 = 0.25; a hundredth to the right of white gives 0.99. The
    // last point clamps to (1, 1), which is pure red.
    const Step steps[] = {
        {"top-left is white", {0, 1}, {1, 1, 1, 0.75f}},
        {"a small move already counts", {0.01f, 1}, {1, 0.99f, 0.99f, 0.75f}},
        {"top-right is the full hue", {1, 1}, {1, 0, 0, 0.75f}},
        {"the middle", {0.5f, 0.5f}, {0.5f, 0.25f, 0.25f, 0.75f}},
        {"the bottom is black", {0.3f, 0}, {0, 0, 0, 0.75f}},
        {"beyond the square the finger is clamped to its edge", {1.5f, 2}, {1, 0, 0, 0.75f}},
    };
    scene.Press(PickerScene::At(square, steps[0].fractions.x, steps[0].fractions.y));
    for (size_t i = 1; i < std::size(steps); ++i)
        scene.Move(PickerScene::At(square, steps[i].fractions.x, steps[i].fractions.y));
    scene.Release(PickerScene::At(square, 1.5f, 2));

    ASSERT_EQ(scene.reported.size(), std::size(steps));
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(steps[i].what);
        // The tolerance is well below the 0.01 that separates the first two steps, so the small
        // move can't pass with the colour of the press.
        ExpectColorNear(scene.reported[i], steps[i].expected, 0.002f);
    }
    EXPECT_EQ(picker.CurrentColor(), scene.reported.back());
    EXPECT_EQ(picker.hexField->Text(), "#FF0000");
    EXPECT_EQ(LabelText(picker, 0), "255");
    EXPECT_EQ(picker.svSquare->PaintCount(), paints) << "the hue did not change, so neither did the picture";
    // The drag went through white and black, which have no hue of their own, so this also shows
    // that the hue was not lost there.
    EXPECT_NEAR(picker.CurrentHSV().h, 0, 1e-6f);
}

// At saturation 0.5 and value 0.5 the strongest channel is 0.5 and the weakest 0.5 * (1 - 0.5) =
// 0.25. Moving the hue only changes which channels get which: cyan is (0.25, 0.5, 0.5) and blue
// (0.25, 0.25, 0.5).
TEST(ColorPicker, DraggingTheHueKeepsSaturationAndValueAndRepaintsTheSquare) {
    PickerScene scene;
    ColorPicker& picker = scene.picker;
    picker.SetColor({0.5f, 0.25f, 0.25f, 1}); // hue 0, saturation 0.5, value 0.5
    scene.reported.clear();
    const engine::RectTransform& hue = picker.hueTrack->Transform();
    scene.Press(PickerScene::At(hue, 0.5f, 0.5f));    // hue 0.5: cyan
    scene.Move(PickerScene::At(hue, 0.5f, 2 / 3.0f)); // blue
    scene.Release(PickerScene::At(hue, 0.5f, 2 / 3.0f));

    // Press and move report once each; the release at the same place adds nothing.
    ASSERT_EQ(scene.reported.size(), 2u);
    ExpectColorNear(scene.reported[0], {0.25f, 0.5f, 0.5f, 1}, 0.002f);
    ExpectColorNear(scene.reported[1], {0.25f, 0.25f, 0.5f, 1}, 0.002f);
    EXPECT_NEAR(picker.svSquare->Saturation(), 0.5f, 1e-5f);
    EXPECT_NEAR(picker.svSquare->Value(), 0.5f, 1e-5f);
    int last = ui::SVSquare::kPictureSize - 1;
    // The top-right corner shows the hue at full saturation and value, so it is pure blue although
    // the picked colour is a dull one.
    ExpectColorNear(scene.SquarePicture().GetPixel(last, last), {0, 0, 1, 1}, 0.01f);
    EXPECT_EQ(picker.hexField->Text(), ui::HexColor::Format(scene.reported[1]));
}

TEST(ColorPicker, AnRGBSliderSetsItsChannelInWholeStepsAndItsLabelFollows) {
    PickerScene scene;
    ColorPicker& picker = scene.picker;
    picker.SetColor({0, 0.2f, 0.4f, 1});
    scene.reported.clear();
    const engine::RectTransform& red = picker.rgbTracks[0]->Transform();
    // A finger just beyond the track's end, still on the slider, means the end value.
    scene.Press(PickerScene::At(picker.rgbSliders[0]->Transform(), 0.99f, 0.5f));
    // The middle is 127.5 of 255 and rounds to step 128. The next move, to 0.5001, is 127.53 and
    // gives the same step, so it must stay silent. The one at -1 lies far left of the track and
    // clamps to 0.
    scene.Move(PickerScene::At(red, 0.5f, 0.5f));
    scene.Move(PickerScene::At(red, 0.5001f, 0.5f)); // the same whole step: no report
    scene.Move(PickerScene::At(red, -1, 0.5f));
    scene.Release(PickerScene::At(red, -1, 0.5f));

    std::vector<float> reds;
    for (Color c : scene.reported) {
        reds.push_back(c.r);
        EXPECT_FLOAT_EQ(c.g, 0.2f) << "the other channels stay exactly";
        EXPECT_FLOAT_EQ(c.b, 0.4f);
    }
    // Five events lead to three reports. The floats are compared exactly, so the slider must
    // deliver true multiples of 1/255.
    EXPECT_EQ(reds, (std::vector<float>{1, 128 / 255.0f, 0}));

    // Label and hex text are read while the finger is still down, so they have to follow during
    // the drag and not only at its end. Green 0.2 is 51, hex 33, and blue 0.4 is 102, hex 66.
    scene.Press(PickerScene::At(red, 0.5f, 0.5f));
    EXPECT_EQ(LabelText(picker, 0), "128");
    EXPECT_EQ(picker.hexField->Text(), "#803366");
    scene.Release(PickerScene::At(red, 0.5f, 0.5f));
}

// RGB alone can't say which hue a grey or black came from, so the picker has to carry its HSV from
// one colour to the next. The test does this through SetColor, through the square and through an
// RGB slider.
TEST(ColorPicker, GreyKeepsTheHueSoTheHandlesDoNotJump) {
    PickerScene scene;
    ColorPicker& picker = scene.picker;
    picker.SetColor(ui::ColorHSV{0.6f, 1, 1}.ToRGB());
    picker.SetColor({0.5f, 0.5f, 0.5f, 1});
    EXPECT_NEAR(picker.hueSlider->Value(), 0.6f, 1e-5f) << "grey has no hue: the last one stays";
    EXPECT_FLOAT_EQ(picker.svSquare->Saturation(), 0);
    picker.SetColor(Color::Black());
    EXPECT_NEAR(picker.hueSlider->Value(), 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(picker.svSquare->Value(), 0);

    // Down to black in the square and back up: the saturation comes back with the hue.
    const engine::RectTransform& square = picker.svSquare->Transform();
    // The second point is black, where RGB would lose the hue. The final colour, about (0.2, 0.52,
    // 1), comes out only if the hue of 0.6 survived it.
    scene.Press(PickerScene::At(square, 0.8f, 0.5f));
    scene.Move(PickerScene::At(square, 0.8f, 0));
    scene.Move(PickerScene::At(square, 0.8f, 1));
    scene.Release(PickerScene::At(square, 0.8f, 1));
    ExpectColorNear(picker.CurrentColor(), ui::ColorHSV{0.6f, 0.8f, 1}.ToRGB(), 0.002f);

    // Dragging the only channel of a blue to 0 makes black; the knobs stay where they were.
    picker.SetColor({0, 0, 0.8f, 1});
    const engine::RectTransform& blue = picker.rgbTracks[2]->Transform();
    // The press alone sets blue to 0. The colour before had hue 4/6, saturation 1 and value 0.8,
    // and only the value may change when it turns black.
    scene.Press(PickerScene::At(blue, 0, 0.5f));
    scene.Release(PickerScene::At(blue, 0, 0.5f));
    EXPECT_EQ(picker.CurrentColor(), Color::Black());
    EXPECT_NEAR(picker.hueSlider->Value(), 4 / 6.0f, 1e-5f);
    EXPECT_FLOAT_EQ(picker.svSquare->Saturation(), 1);
    EXPECT_FLOAT_EQ(picker.svSquare->Value(), 0);
}

// Each case types into a field that shows the start colour and checks the text colour first,
// before any Return. An empty applied means no report at all and the start colour still in force.
TEST(ColorPicker, TypingAValidHexAppliesItAndAnInvalidOneShowsRedAndChangesNothing) {
    struct Case {
        const char* what;
        const char* typed;
        bool shownValid; // while the edit runs
        bool pressReturn;
        std::optional<Color> applied;
        const char* textAfter;
    };
    // In hex this is #336699, the text that the five-digit case must fall back to. The alpha of
    // 0.5 is there to show that typing, which has no digits for it, leaves it alone.
    const Color start{0.2f, 0.4f, 0.6f, 0.5f};
    // A typed colour keeps the alpha of the colour it replaces.
    auto HalfSeen = [](uint8_t r, uint8_t g, uint8_t b) { return Color{r / 255.0f, g / 255.0f, b / 255.0f, 0.5f}; };
    // In the short form each digit is doubled, so #abc becomes #AABBCC, but only when the edit
    // ends. Without Return the text stays as typed, which is why 00FF80 keeps its missing hash.
    // With seven characters at most, the 7 of #1234567 is dropped and the colour from the first
    // six digits stands.
    const Case cases[] = {
        {"six digits apply while typing", "#00FF80", true, false, HalfSeen(0, 255, 128), "#00FF80"},
        {"lower case without a hash goes in upper case", "00ff80", true, false, HalfSeen(0, 255, 128), "00FF80"},
        {"the short form is valid but applies only when the edit ends", "#abc", true, true, HalfSeen(0xAA, 0xBB, 0xCC),
         "#AABBCC"},
        {"five digits change nothing and give way on Return", "#12345", false, true, std::nullopt, "#336699"},
        {"letters beyond F never go in", "#GG11", false, false, std::nullopt, "#11"},
        {"the field takes seven characters at most", "#1234567", true, false, HalfSeen(0x12, 0x34, 0x56), "#123456"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PickerScene scene;
        ColorPicker& picker = scene.picker;
        picker.SetColor(start);
        // Setting the start colour has reported it, so the list is emptied to leave only what the
        // typing causes.
        scene.reported.clear();
        scene.TypeHex(c.typed);
        EXPECT_EQ(picker.hexField->textComponent->GetColor(),
                  c.shownValid ? picker.hexTextColor : picker.invalidHexTextColor);
        if (c.pressReturn) {
            EXPECT_TRUE(scene.reported.empty()) << "nothing applies before the edit ends";
            // Return ends the edit: a valid short form is applied now, an invalid text is replaced
            // by the colour in force, and either way the normal text colour must come back.
            scene.Send(InputEvent::KeyPress(Key::Return));
            EXPECT_EQ(picker.hexField->textComponent->GetColor(), picker.hexTextColor);
        }
        EXPECT_EQ(picker.hexField->Text(), c.textAfter);
        if (c.applied) {
            // The count must be exactly one: the half-typed forms on the way, such as the valid
            // #123 inside #123456, may not report a colour of their own.
            ASSERT_EQ(scene.reported.size(), 1u) << "one report for the colour applied";
            ExpectColorNear(scene.reported[0], *c.applied, 1e-6f);
            ExpectColorNear(picker.preview->GetColor(), *c.applied, 1e-6f);
        } else {
            EXPECT_TRUE(scene.reported.empty());
            EXPECT_EQ(picker.CurrentColor(), start);
        }
    }
}

TEST(ColorPicker, EndingAnEditByTappingElsewhereShowsTheColourInForce) {
    PickerScene scene;
    ColorPicker& picker = scene.picker;
    picker.SetColor({1, 0, 0, 1});
    // Two digits are no valid form, so the picker's colour is still the red set above while the
    // field shows the invalid text.
    scene.TypeHex("#00");
    EXPECT_EQ(picker.hexField->textComponent->GetColor(), picker.invalidHexTextColor);
    scene.Tap(PickerScene::At(picker.svSquare->Transform(), 1, 1)); // also a press on the square: red again
    EXPECT_FALSE(picker.hexField->IsFocused());
    EXPECT_EQ(picker.hexField->Text(), "#FF0000");
    EXPECT_EQ(picker.hexField->textComponent->GetColor(), picker.hexTextColor);
}

// The references held by the copied component must lead to the copy's own children. If one still
// pointed at the original, setting a colour on the clone would move the original's parts.
TEST(ColorPicker, AClonedPanelWorksOnItsOwnParts) {
    PickerScene scene;
    GameObject& copy = scene.engine->Instantiate(scene.picker.Object(), &scene.panel);
    ColorPicker& clone = *copy.GetComponent<ColorPicker>();
    scene.engine.Frames(1);
    EXPECT_EQ(clone.svSquare->Object().Parent(), &copy) << "the clone's square is its own";
    EXPECT_EQ(clone.rgbRows[2]->Parent(), &copy);
    clone.SetColor({0, 0, 1, 1});
    EXPECT_EQ(clone.hexField->Text(), "#0000FF");
    // The original was never given a colour, so it must still show the white it was built with.
    EXPECT_EQ(scene.picker.hexField->Text(), "#FFFFFF");
    ASSERT_TRUE(clone.svSquare->picture->GetSprite());
    ASSERT_TRUE(scene.picker.svSquare->picture->GetSprite());
    // With a shared texture, a new hue in one picker would repaint the square of the other.
    EXPECT_NE(clone.svSquare->picture->GetSprite()->GetTexture(),
              scene.picker.svSquare->picture->GetSprite()->GetTexture())
        << "the clone paints a picture of its own";
}

// The rows are switched off before the colour is set and on again only afterwards, so labels,
// values and knobs must have been updated while inactive or catch up by themselves in the next
// frame. Green 0.5 reads 128 after rounding.
TEST(ColorPicker, HiddenRGBRowsFollowTheColourSoShowingThemNeedsNoRefresh) {
    PickerScene scene;
    for (GameObject* row : scene.picker.rgbRows)
        row->SetActive(false);
    scene.picker.SetColor({0, 0.5f, 1, 1});
    scene.engine.Frames(1);
    for (GameObject* row : scene.picker.rgbRows)
        row->SetActive(true);
    scene.engine.Frames(1);
    EXPECT_EQ(LabelText(scene.picker, 1), "128");
    EXPECT_FLOAT_EQ(scene.picker.rgbSliders[2]->Value(), 1);
    EXPECT_NEAR(scene.Centre(*scene.picker.rgbSliders[2]->handle).x,
                PickerScene::At(scene.picker.rgbTracks[2]->Transform(), 1, 0.5f).x, 0.01f);
}

TEST(ColorPicker, ADragThatStartsBesideADrawnTrackButInsideItsSlidersPlaceMovesTheValue) {
    // The phone's content area, where the place of each slider is a finger wide around a thinner track.
    PickerScene scene({1080, 655});
    ColorPicker& picker = scene.picker;
    struct Slider {
        std::string what;
        ui::ColorSlider* slider;
        engine::Image* track;
    };
    // The hue slider is vertical and the RGB sliders are horizontal; the loop treats them alike
    // and swaps the axes where needed.
    std::vector<Slider> sliders = {{"hue", picker.hueSlider, picker.hueTrack}};
    for (int channel = 0; channel < 3; ++channel)
        sliders.push_back({picker.rgbRows[channel]->Name(), picker.rgbSliders[channel], picker.rgbTracks[channel]});
    for (const auto& [what, slider, trackImage] : sliders) {
        SCOPED_TRACE(what);
        bool horizontal = slider->direction == ui::ColorSlider::Direction::Horizontal;
        Rect place = slider->Transform().ScreenRect();
        // This is the size across the direction of travel, so height for a horizontal slider and
        // width for a vertical one.
        EXPECT_GE(horizontal ? place.height : place.width, 144) << "a finger wide";
        Rect track = trackImage->Transform().ScreenRect();
        EXPECT_LT(horizontal ? track.height : track.width, 60) << "the track keeps its look";
        // These are places across the slider, close to either edge. In a place 144 wide, 0.03 is
        // about 4 pixels in, while a track 60 wide in its middle would begin only at 42.
        for (float across : {0.03f, 0.97f}) {
            // The same colour is put back before each drag, so every press starts from a value
            // that the new one must differ from. It is set silently because only slider values
            // matter here.
            picker.SetColor({0.5f, 0.25f, 0.25f, 1}, ColorPicker::Notify::No);
            float before = slider->Value();
            const engine::RectTransform& rect = slider->Transform();
            Vec2 start = horizontal ? PickerScene::At(rect, 0.2f, across) : PickerScene::At(rect, across, 0.2f);
            Vec2 end = horizontal ? PickerScene::At(rect, 0.8f, across) : PickerScene::At(rect, across, 0.8f);
            scene.Press(start);
            float pressed = slider->Value();
            scene.Move(end);
            scene.Release(end);
            EXPECT_NE(pressed, before) << "the press at " << across << " across sets the value";
            // The drag runs from 0.2 to 0.8 along the slider, to the right or upwards, and both
            // directions must raise the value.
            EXPECT_GT(slider->Value(), pressed) << "and the drag moves it";
        }
    }
}
