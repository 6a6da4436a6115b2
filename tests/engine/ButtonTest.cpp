// The state colours of buttons.

#include "EngineTestKit.h"

#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(ButtonColours, TheTargetShowsTheStateColourAndFadesToIt) {
    enginetest::TestEngine engine;
    GameObject& canvas = engine->CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    GameObject& object = engine->CreateObject("button", &canvas);
    object.Transform().SetSizeDelta({200, 200});
    auto& image = object.AddComponent<Image>();
    image.SetColor({1, 0, 0, 1});
    auto& button = object.AddComponent<Button>();
    button.SetTargetGraphic(&image);
    // The button is still interactable here, so its tint leaves the image's own red as it is.
    engine.Frames(1);
    EXPECT_EQ(image.DrawColor(), (Color{1, 0, 0, 1}));

    // One frame is 1/60 s, about a sixth of the fade, so alpha has covered only a small part of
    // the way from 1 to 0.5. The check asks just that it has not arrived yet.
    button.SetInteractable(false);
    engine.Frames(1);
    Color midway = image.DrawColor();
    EXPECT_GT(midway.a, 0.5f) << "the tint fades over 0.1 s rather than jumping";
    // With these the tint has had 11 frames, about 0.18 s, so the fade is over and the final
    // colour can be compared.
    engine.Frames(10);
    Color disabled = image.DrawColor();
    // The image's own red and alpha are 1, so what is drawn equals the disabled tint's red and
    // alpha.
    EXPECT_NEAR(disabled.r, 0.78f, 1e-3);
    EXPECT_NEAR(disabled.a, 0.5f, 1e-3);

    // The point is the centre of the fake display's 1080 x 1920 screen, inside the button. Twelve
    // frames, 0.2 s, outlast a fade, so a pressed tint would show by then.
    engine->Inject(InputEvent::Pointer(InputEvent::Type::PointerDown, {540, 960}));
    engine.Frames(12);
    EXPECT_EQ(image.DrawColor(), disabled) << "a disabled button does not show presses";
}

TEST(ButtonLongPress, AHeldPressIsToldOnceInsteadOfAClick) {
    struct Case {
        const char* name;
        bool listensForLongPress;
        int heldFrames; // at 60 frames a second; the long press takes 0.5 s
        int clicks;
        int longPresses;
    };
    // The holds come to 0.2 s for 12 frames, 0.67 s for 40 and 3.3 s for 200.
    const Case cases[] = {
        {"a short press clicks", true, 12, 1, 0},
        {"a press held past the time is a long press, and its release clicks nothing", true, 40, 0, 1},
        {"held far longer, it is still told once", true, 200, 0, 1},
        {"without long-press listeners a held press clicks", false, 40, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enginetest::TestEngine engine;
        GameObject& canvas = engine->CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        GameObject& object = engine->CreateObject("button", &canvas);
        object.Transform().SetSizeDelta({200, 200});
        object.AddComponent<Image>();
        auto& button = object.AddComponent<Button>();
        int clicks = 0, longPresses = 0;
        button.onClick.AddListener([&] { ++clicks; });
        // Having a listener is itself what turns a held press into a long press: the last case
        // holds for the same 40 frames as the second and still clicks, because nothing is added
        // here.
        if (c.listensForLongPress)
            button.onLongPress.AddListener([&] { ++longPresses; });
        engine.Frames(1);
        engine->Inject(InputEvent::Pointer(InputEvent::Type::PointerDown, {540, 960}));
        engine.Frames(c.heldFrames);
        EXPECT_EQ(longPresses, c.longPresses) << "told while the finger is still down";
        engine->Inject(InputEvent::Pointer(InputEvent::Type::PointerUp, {540, 960}));
        engine.Frames(1);
        EXPECT_EQ(clicks, c.clicks);
        // Checked again because the release must not add a second long press.
        EXPECT_EQ(longPresses, c.longPresses);
    }
}
