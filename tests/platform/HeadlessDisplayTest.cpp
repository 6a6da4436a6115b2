#include "platform/headless/HeadlessDisplay.h"
#include "platform/headless/HeadlessLocalClock.h"

#include "engine/Engine.h"
#include "engine/EngineTestKit.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

namespace platform::headless {
namespace {

using engine::Color;
using engine::DrawCommand;
using engine::DrawList;
using engine::InputEvent;
using engine::Rect;
using engine::RectInt;
using engine::ScreenMetrics;
using engine::Texture;

struct Rgba {
    int r, g, b, a;
};

// The pixel at (x, y) of an RGBA8 picture, origin top-left.
Rgba PixelAt(const Texture& picture, int x, int y) {
    size_t at = (static_cast<size_t>(y) * static_cast<size_t>(picture.Width()) + static_cast<size_t>(x)) * 4;
    auto bytes = picture.Bytes();
    return {bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]};
}

// The software renderer's blending rounds its own way; two steps in 255 is well inside any real fault.
void ExpectPixel(const Texture& picture, int x, int y, Rgba expected, int tolerance = 2) {
    Rgba got = PixelAt(picture, x, y);
    EXPECT_TRUE(std::abs(got.r - expected.r) <= tolerance && std::abs(got.g - expected.g) <= tolerance &&
                std::abs(got.b - expected.b) <= tolerance && std::abs(got.a - expected.a) <= tolerance)
        << "pixel (" << x << ", " << y << ") is " << got.r << " " << got.g << " " << got.b << " " << got.a
        << ", expected " << expected.r << " " << expected.g << " " << expected.b << " " << expected.a;
}

// 2 x 2 texels, top row first: red, green / blue, white.
std::shared_ptr<Texture> Quadrants() {
    auto texture = std::make_shared<Texture>(2, 2);
    const uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    texture->SetBytes(rgba);
    texture->Apply();
    return texture;
}

DrawCommand Solid(Rect destination, Color color, RectInt clip) {
    DrawCommand command;
    command.destination = destination;
    command.color = color;
    command.clip = clip;
    return command;
}

DrawCommand Textured(std::shared_ptr<const Texture> texture, Rect source, Rect destination, Color color, RectInt clip) {
    DrawCommand command = Solid(destination, color, clip);
    command.texture = std::move(texture);
    command.source = source;
    return command;
}

constexpr RectInt kWholeScreen{0, 0, 40, 30};
constexpr Rgba kBlue{0, 0, 255, 255};

// A 40 x 30 frame over a blue clear colour: a red square, the quadrant texture tinted at its own size,
// its green texel alone through a source rectangle, a green bar cut to a small clip rectangle and a
// half-transparent white square.
DrawList SampleFrame(std::shared_ptr<const Texture> quadrants) {
    DrawList frame;
    frame.width = 40;
    frame.height = 30;
    frame.clearColor = {0, 0, 1, 1};
    frame.commands.push_back(Solid({2, 2, 4, 4}, {1, 0, 0, 1}, kWholeScreen));
    frame.commands.push_back(Textured(quadrants, {0, 0, 2, 2}, {10, 2, 2, 2}, {1, 0.5f, 0.25f, 1}, kWholeScreen));
    frame.commands.push_back(Textured(quadrants, {1, 0, 1, 1}, {16, 2, 1, 1}, Color::White(), kWholeScreen));
    frame.commands.push_back(Solid({0, 20, 40, 10}, {0, 1, 0, 1}, {10, 22, 5, 3}));
    frame.commands.push_back(Solid({30, 10, 5, 5}, {1, 1, 1, 0.5f}, kWholeScreen));
    return frame;
}

TEST(HeadlessDisplay, RasterisesTheFrameWithTintClippingAndBlending) {
    HeadlessDisplay display({40, 30, 160});
    display.Draw(SampleFrame(Quadrants()));
    auto picture = display.ReadPixels(kWholeScreen);
    ASSERT_EQ(picture->Width(), 40);
    ASSERT_EQ(picture->Height(), 30);

    struct Expected {
        const char* what;
        int x, y;
        Rgba pixel;
    };
    const Expected expected[] = {
        {"clear colour", 0, 0, kBlue},
        {"solid square", 2, 2, {255, 0, 0, 255}},
        {"solid square's last pixel", 5, 5, {255, 0, 0, 255}},
        {"just right of the square", 6, 2, kBlue},
        {"tinted red texel, top-left", 10, 2, {255, 0, 0, 255}},
        {"tinted green texel, top-right", 11, 2, {0, 128, 0, 255}},
        {"tinted blue texel, bottom-left", 10, 3, {0, 0, 64, 255}},
        {"tinted white texel, bottom-right", 11, 3, {255, 128, 64, 255}},
        {"source rectangle picks the green texel", 16, 2, {0, 255, 0, 255}},
        {"inside the clip", 10, 22, {0, 255, 0, 255}},
        {"last pixel inside the clip", 14, 24, {0, 255, 0, 255}},
        {"left of the clip", 9, 22, kBlue},
        {"right of the clip", 15, 22, kBlue},
        {"below the clip", 10, 25, kBlue},
        {"above the clip, inside the bar", 10, 21, kBlue},
        {"half-transparent white over blue", 32, 12, {128, 128, 255, 255}},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.what);
        ExpectPixel(*picture, e.x, e.y, e.pixel);
    }
}

TEST(HeadlessDisplay, ReadsAnAreaWithItsOriginTopLeftAndTransparentOutsideTheScreen) {
    HeadlessDisplay display({40, 30, 160});
    display.Draw(SampleFrame(Quadrants()));

    auto texels = display.ReadPixels({10, 2, 2, 2});
    ASSERT_EQ(texels->Width(), 2);
    ASSERT_EQ(texels->Height(), 2);
    ExpectPixel(*texels, 0, 0, {255, 0, 0, 255});
    ExpectPixel(*texels, 1, 1, {255, 128, 64, 255});

    // The area hangs over the top-left corner by two pixels each way.
    auto corner = display.ReadPixels({-2, -2, 10, 10});
    ASSERT_EQ(corner->Width(), 10);
    ExpectPixel(*corner, 0, 0, {0, 0, 0, 0}, 0);
    ExpectPixel(*corner, 1, 5, {0, 0, 0, 0}, 0);
    ExpectPixel(*corner, 2, 2, kBlue);
    ExpectPixel(*corner, 4, 4, {255, 0, 0, 255});

    auto beyond = display.ReadPixels({100, 100, 3, 3});
    ASSERT_EQ(beyond->Width(), 3);
    ExpectPixel(*beyond, 1, 1, {0, 0, 0, 0}, 0);
}

TEST(HeadlessDisplay, ScreenIsBlackBeforeTheFirstFrame) {
    HeadlessDisplay display({8, 8, 160});
    ExpectPixel(*display.ReadPixels({0, 0, 8, 8}), 7, 7, {0, 0, 0, 255}, 0);
}

TEST(HeadlessDisplay, ChangedTexturePixelsAreDrawnAfterApply) {
    HeadlessDisplay display({8, 8, 160});
    auto texture = std::make_shared<Texture>(1, 1);
    texture->SetPixel(0, 0, {1, 0, 0, 1});
    texture->Apply();
    DrawList frame;
    frame.commands.push_back(Textured(texture, {0, 0, 1, 1}, {0, 0, 8, 8}, Color::White(), {0, 0, 8, 8}));
    display.Draw(frame);
    ExpectPixel(*display.ReadPixels({0, 0, 8, 8}), 4, 4, {255, 0, 0, 255});

    texture->SetPixel(0, 0, {0, 1, 0, 1});
    texture->Apply();
    display.Draw(frame);
    ExpectPixel(*display.ReadPixels({0, 0, 8, 8}), 4, 4, {0, 255, 0, 255});
}

TEST(HeadlessDisplay, TextureIsDrawnByTwoDisplaysAndMayOutliveThem) {
    auto texture = Quadrants();
    DrawList frame;
    frame.commands.push_back(Textured(texture, {0, 0, 2, 2}, {0, 0, 2, 2}, Color::White(), {0, 0, 4, 4}));
    {
        auto first = std::make_unique<HeadlessDisplay>(ScreenMetrics{4, 4, 160});
        HeadlessDisplay second({4, 4, 160});
        first->Draw(frame);
        second.Draw(frame);
        ExpectPixel(*first->ReadPixels({0, 0, 4, 4}), 1, 1, {255, 255, 255, 255});
        ExpectPixel(*second.ReadPixels({0, 0, 4, 4}), 1, 0, {0, 255, 0, 255});
        first.reset();
        second.Draw(frame);
        ExpectPixel(*second.ReadPixels({0, 0, 4, 4}), 0, 1, {0, 0, 255, 255});
    }
    // The upload in the texture's cache belongs to a renderer that is gone; dropping it must not crash.
    texture.reset();
}

TEST(HeadlessDisplay, ResizeChangesTheSizeAtOnceAndQueuesOneEvent) {
    HeadlessDisplay display({40, 30, 320});
    DrawList red;
    red.clearColor = {1, 0, 0, 1};
    display.Draw(red);

    display.Resize(20, 50);
    EXPECT_EQ(display.Metrics().width, 20);
    EXPECT_EQ(display.Metrics().height, 50);
    EXPECT_EQ(display.Metrics().dpi, 320);

    std::vector<InputEvent> events;
    display.PollEvents(events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputEvent::Type::Resize);
    EXPECT_EQ(events[0].size.x, 20);
    EXPECT_EQ(events[0].size.y, 50);
    events.clear();
    display.PollEvents(events);
    EXPECT_TRUE(events.empty());

    // The last frame is rasterised again at the new size.
    auto picture = display.ReadPixels({0, 0, 20, 50});
    ExpectPixel(*picture, 19, 49, {255, 0, 0, 255}, 0);
}

TEST(HeadlessDisplay, EveryFrameLastsExactlyOneSixtiethOfASecond) {
    HeadlessDisplay display({4, 4, 160});
    double total = 0;
    for (int i = 0; i < 120; ++i) {
        double seconds = display.NextFrameSeconds();
        ASSERT_EQ(seconds, 1.0 / 60);
        total += seconds;
    }
    EXPECT_NEAR(total, 2.0, 1e-9);
}

} // namespace
} // namespace platform::headless

namespace platform::headless {
namespace {

// Slices of a sliced image meet at fractional pixels; both must snap to the same edge, leaving no gap of
// the clear colour between them, and a textured slice must do the same.
TEST(HeadlessDisplay, RectanglesMeetingAtAFractionalEdgeLeaveNoGap) {
    HeadlessDisplay display({40, 30, 160});
    DrawList frame;
    frame.width = 40;
    frame.height = 30;
    frame.clearColor = {0, 0, 1, 1};
    frame.commands.push_back(Solid({3.4f, 0, 7.3f, 10}, {1, 0, 0, 1}, kWholeScreen));
    frame.commands.push_back(Solid({10.7f, 0, 9.6f, 10}, {1, 0, 0, 1}, kWholeScreen));
    frame.commands.push_back(Textured(Quadrants(), {0, 0, 1, 1}, {20.3f, 0, 6.45f, 10}, Color::White(), kWholeScreen));
    display.Draw(frame);
    auto picture = display.ReadPixels({0, 0, 40, 30});
    for (int x = 3; x < 27; ++x)
        ExpectPixel(*picture, x, 5, {255, 0, 0, 255});
    ExpectPixel(*picture, 2, 5, kBlue);
    ExpectPixel(*picture, 27, 5, kBlue);
}

// The headless device clock starts at the real time and then counts the simulated frames, not the real
// time they take: a minute of frames is a minute on the clock, however fast it ran.
TEST(HeadlessLocalClock, RunsWithTheSimulatedFrames) {
    HeadlessDisplay display({8, 8, 160});
    std::time_t before = std::time(nullptr);
    HeadlessLocalClock clock(display);
    std::time_t start = clock.Now();
    EXPECT_GE(start, before);
    EXPECT_LE(start, std::time(nullptr));
    for (int frame = 0; frame < 59; ++frame)
        display.NextFrameSeconds();
    EXPECT_EQ(clock.Now(), start) << "59 frames are less than a second";
    for (int frame = 0; frame < 60 * 60 + 1; ++frame)
        display.NextFrameSeconds();
    EXPECT_EQ(clock.Now(), start + 61);
    EXPECT_DOUBLE_EQ(display.SimulatedSeconds(), 61);
}

// A frame in which nothing changed is not drawn again, and the screen still shows the last one.
TEST(HeadlessDisplay, TheScreenStillShowsTheLastDrawnFrameWhenNothingIsDrawn) {
    HeadlessDisplay display({64, 64, 160});
    enginetest::TestEngine fakes;
    engine::Engine engine({}, {display, fakes.text, fakes.system, fakes.files, fakes.localClock, fakes.network, fakes.web});
    engine.Log().SetEcho(false);
    engine::GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>().referenceResolution = {64, 64};
    engine::GameObject& box = engine.CreateObject("box", &canvas);
    box.Transform().Stretch();
    box.AddComponent<engine::Image>().SetColor({1, 0, 0, 1});
    engine.RunFrame();
    uint64_t drawn = engine.PresentedFrameCount();
    for (int i = 0; i < 5; ++i)
        engine.RunFrame();
    EXPECT_EQ(engine.PresentedFrameCount(), drawn);
    std::shared_ptr<Texture> pixel = display.ReadPixels({32, 32, 1, 1});
    std::span<const uint8_t> bytes = pixel->Bytes();
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), (std::vector<uint8_t>{255, 0, 0, 255}));
}

} // namespace
} // namespace platform::headless
