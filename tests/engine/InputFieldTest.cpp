// The text field driven as a person would: taps, typed text and keys, one frame each, including through
// the automation's `tap`, `type` and `key` lines.

#include "EngineTestKit.h"

#include "engine/automation/ScriptRunner.h"
#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/Image.h"
#include "engine/gui/InputCaret.h"
#include "engine/gui/InputField.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace engine;
using enginetest::TestEngine;

namespace {

// Digits only, the way a number field would want them.
std::optional<char32_t> DigitsOnly(const std::string&, size_t, char32_t c) {
    // The returned character goes into the text and nullopt drops it, so "1a2b" becomes "12". The
    // text and position arguments play no part in the choice.
    return c >= '0' && c <= '9' ? std::optional<char32_t>(c) : std::nullopt;
}

// A 600 x 120 field at the centre of the canvas (screen 240..840 x 900..1020), with its text label,
// placeholder and caret, and a button below it (screen y 1200..1300). The canvas is at scale 1.
struct FieldScene {
    // Declared before the engine: closing the engine ends a running edit, which still reports.
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    int clicks = 0;
    TestEngine engine;
    // Members are built in declaration order, and that matters here: the canvas is created through
    // the engine, and AddField, which makes the field, uses both. Moving one of them would use
    // another before it exists.
    GameObject& canvas;
    InputField& field;
    Button* button = nullptr;

    // The listeners capture `this`, so a scene must stay where it was built. They are attached
    // after the field is set up, which leaves `changes` and `ends` to what a test causes.
    FieldScene() : canvas(engine->CreateObject("Canvas")), field(AddField("field", {0, 0})) {
        canvas.AddComponent<Canvas>();
        canvas.Transform().Stretch();
        field.onValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
        field.onEndEdit.AddListener([this](const std::string& text) { ends.push_back(text); });
        GameObject& below = engine->CreateObject("button", &canvas);
        below.Transform().SetSizeDelta({600, 100});
        // Anchored positions count upwards from the canvas centre at screen (540, 960), while
        // screen y counts downwards: 960 + 290 = 1250 is the button's middle, and half its height
        // of 100 either way gives 1200..1300.
        below.Transform().SetAnchoredPosition({0, -290});
        below.AddComponent<Image>();
        button = &below.AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        engine.Frames(1);
    }

    // Tests may call this for a further field, but only the scene's own field has the recording
    // listeners, so edits in another one leave `changes` and `ends` alone.
    InputField& AddField(const std::string& name, Vec2 centre) {
        GameObject& object = engine->CreateObject(name, &canvas);
        object.Transform().SetSizeDelta({600, 120});
        object.Transform().SetAnchoredPosition(centre);
        object.AddComponent<Image>();
        auto& input = object.AddComponent<InputField>();
        GameObject& text = engine->CreateObject("Text", &object);
        text.Transform().Stretch();
        input.textComponent = &text.AddComponent<Label>();
        input.textComponent->SetAlignment(TextAnchor::MiddleLeft);
        // The label, the placeholder and the caret lie over the field, so all three are taken out
        // of hit testing; otherwise a tap could land on a child instead of the field's own image.
        input.textComponent->SetRaycastTarget(false);
        GameObject& placeholder = engine->CreateObject("Placeholder", &object);
        placeholder.Transform().Stretch();
        input.placeholder = &placeholder.AddComponent<Label>();
        input.placeholder->SetRaycastTarget(false);
        input.SetPlaceholderText("Name");
        GameObject& caret = engine->CreateObject("Caret", &object);
        auto& bar = caret.AddComponent<InputCaret>();
        bar.field = &input;
        bar.SetRaycastTarget(false);
        // Opaque red is what CaretBar searches for among the drawn commands, so nothing else in
        // the scene should be drawn untextured in it.
        bar.SetColor({1, 0, 0, 1});
        return input;
    }

    // Press and release go in separate frames, so one tap advances the engine by two frames.
    void Tap(Vec2 at) {
        Send(InputEvent::Pointer(InputEvent::Type::PointerDown, at));
        Send(InputEvent::Pointer(InputEvent::Type::PointerUp, at));
    }
    void TapField() { Tap({540, 960}); }
    // The whole string travels as one event, which is why a test sees a single change reported for
    // it however many characters it adds.
    void Type(const std::string& text) { Send(InputEvent::Typed(text)); }
    void Press(Key key) { Send(InputEvent::KeyPress(key)); }
    // Runs the frame that takes in the event, so a test can check the effects as soon as this
    // returns.
    void Send(InputEvent event) {
        engine->Inject(std::move(event));
        engine.Frames(1);
    }
    // The red caret bar of the last frame, if one was drawn.
    std::optional<Rect> CaretBar() const {
        // The colour has to match exactly, alpha included. The selection band is drawn in the same
        // red with an alpha of 0.3, so it is not mistaken for the caret.
        for (const DrawCommand& command : engine.display.lastFrame.commands)
            if (!command.texture && command.color == Color{1, 0, 0, 1})
                return command.destination;
        return std::nullopt;
    }
};

} // namespace

TEST(InputField, ATapFocusesItAndTypedTextGoesInWithOneChangePerEdit) {
    FieldScene scene;
    scene.Type("ignored"); // nothing is focused yet
    EXPECT_EQ(scene.field.Text(), "");
    EXPECT_FALSE(scene.engine.display.textInput);

    scene.TapField();
    EXPECT_TRUE(scene.field.IsFocused());
    EXPECT_TRUE(scene.engine.display.textInput) << "the on-screen keyboard is asked for";
    EXPECT_EQ(scene.engine->Events().Selected(), &scene.field);
    scene.Type("ab");
    scene.Type("c");
    EXPECT_EQ(scene.field.Text(), "abc");
    EXPECT_EQ(scene.field.textComponent->Text(), "abc");
    // Two events give two entries, not three for the three letters, and each entry holds the whole
    // text after its edit.
    EXPECT_EQ(scene.changes, (std::vector<std::string>{"ab", "abc"}));
    EXPECT_TRUE(scene.ends.empty());
}

TEST(InputField, BackspaceAndTheArrowKeysEditAtTheCaret) {
    FieldScene scene;
    // Set silently, so that `changes` starts with the first key press. The tap then leaves the
    // caret behind the last letter, and the first Backspace takes the o.
    scene.field.SetText("héllo", InputField::Notify::No);
    scene.TapField();
    scene.Press(Key::Backspace);
    EXPECT_EQ(scene.field.Text(), "héll");
    // With the caret shown as a bar, "héll|" becomes "hé|ll" after two steps left, "h|ll" after
    // Backspace and "he|ll" after typing. A Backspace that went by bytes would leave half of the é
    // behind.
    scene.Press(Key::Left);
    scene.Press(Key::Left);
    scene.Press(Key::Backspace); // removes the two-byte é whole
    EXPECT_EQ(scene.field.Text(), "hll");
    scene.Type("e");
    EXPECT_EQ(scene.field.Text(), "hell");
    scene.Press(Key::Home);
    scene.Press(Key::Backspace); // nothing before the caret: no change
    // Moving the caret is no edit: Left and Home add nothing to the three real changes.
    EXPECT_EQ(scene.changes, (std::vector<std::string>{"héll", "hll", "hell"}));
}

TEST(InputField, TheLimitAndTheFilterApplyToTypedText) {
    FieldScene scene;
    scene.field.SetCharacterLimit(4);
    scene.field.SetContentFilter(DigitsOnly);
    scene.TapField();
    // Characters the filter drops use up none of the limit of four: "12" leaves room for two more,
    // so "345" adds the 3 and the 4 and loses the 5.
    scene.Type("1a2b");
    scene.Type("345");
    EXPECT_EQ(scene.field.Text(), "1234");
    scene.Type("x"); // dropped by the filter: no change reported
    EXPECT_EQ(scene.changes, (std::vector<std::string>{"12", "1234"}));
}

TEST(InputField, ReturnEndsTheEditAndLaterTypingIsIgnored) {
    FieldScene scene;
    scene.TapField();
    scene.Type("ok");
    scene.Press(Key::Return);
    EXPECT_FALSE(scene.field.IsFocused());
    EXPECT_FALSE(scene.engine.display.textInput);
    EXPECT_EQ(scene.engine->Events().Selected(), nullptr);
    EXPECT_EQ(scene.ends, (std::vector<std::string>{"ok"}));
    // Nothing is focused by now, so neither the text nor the second Return may reach the field or
    // add to `ends`.
    scene.Type("more");
    scene.Press(Key::Return);
    EXPECT_EQ(scene.field.Text(), "ok");
    EXPECT_EQ(scene.ends.size(), 1u) << "an edit ends once";
}

TEST(InputField, APressElsewhereEndsTheEditAndStillReachesWhatItPressed) {
    struct Case {
        const char* what;
        Vec2 at;
        // How many clicks the button should have counted. The press that ends the edit must not be
        // swallowed on the way, hence 1 for the button.
        int clicks;
    };
    // A y of 1250 lies inside the button's 1200..1300, and 1700 is below both the field and the
    // button. Each case builds its own scene, so the counts start from zero.
    for (Case c : {Case{"on a button", {540, 1250}, 1}, Case{"on empty canvas", {540, 1700}, 0}}) {
        SCOPED_TRACE(c.what);
        FieldScene scene;
        scene.TapField();
        scene.Type("x");
        scene.Tap(c.at);
        EXPECT_FALSE(scene.field.IsFocused());
        EXPECT_FALSE(scene.engine.display.textInput);
        EXPECT_EQ(scene.ends, (std::vector<std::string>{"x"}));
        EXPECT_EQ(scene.clicks, c.clicks);
    }
}

TEST(InputField, TappingTheFocusedFieldKeepsTheEditAndAnotherFieldTakesTheFocus) {
    FieldScene scene;
    InputField& second = scene.AddField("second", {0, 400}); // screen y 500..620
    scene.engine.Frames(1);
    scene.TapField();
    scene.TapField();
    EXPECT_TRUE(scene.field.IsFocused());
    // The second tap lands inside the focused field, so it must not be treated as a press
    // elsewhere, which would have reported an end.
    EXPECT_TRUE(scene.ends.empty());

    scene.Tap({540, 560});
    EXPECT_FALSE(scene.field.IsFocused());
    EXPECT_TRUE(second.IsFocused());
    // The old edit ends in the same tap that starts the new one, so its end must not leave the
    // keyboard switched off.
    EXPECT_TRUE(scene.engine.display.textInput) << "the keyboard stays up for the new field";
    scene.Type("b");
    EXPECT_EQ(second.Text(), "b");
    EXPECT_EQ(scene.field.Text(), "");
}

TEST(InputField, HidingOrDisablingTheFieldEndsTheEditAndADisabledFieldIgnoresTaps) {
    FieldScene scene;
    scene.TapField();
    // No frame runs between hiding the field and the checks, so the edit has to end within the
    // SetActive call itself. The same holds for SetInteractable below.
    scene.field.Object().SetActive(false);
    EXPECT_FALSE(scene.field.IsFocused());
    EXPECT_FALSE(scene.engine.display.textInput);
    EXPECT_EQ(scene.ends.size(), 1u);

    scene.field.Object().SetActive(true);
    scene.TapField();
    scene.field.SetInteractable(false);
    EXPECT_FALSE(scene.field.IsFocused());
    scene.TapField();
    EXPECT_FALSE(scene.field.IsFocused());
    // One end for hiding and one for disabling; the tap on the disabled field starts no edit and
    // so adds none.
    EXPECT_EQ(scene.ends.size(), 2u);
}

TEST(InputField, ThePlaceholderShowsOnlyWhileTheTextIsEmpty) {
    FieldScene scene;
    GameObject& placeholder = scene.field.placeholder->Object();
    EXPECT_TRUE(placeholder.ActiveSelf());
    scene.TapField();
    scene.Type("a");
    EXPECT_FALSE(placeholder.ActiveSelf());
    scene.Press(Key::Backspace);
    EXPECT_TRUE(placeholder.ActiveSelf());
    // Without a Notify argument SetText reports the change, unlike the Notify::No calls that
    // prepare a text in other tests. The placeholder follows at once, with no frame in between.
    scene.field.SetText("set");
    EXPECT_FALSE(placeholder.ActiveSelf());
    EXPECT_EQ(scene.changes.back(), "set") << "setting the text reports it too";
}

TEST(InputField, TheCaretStandsAfterTheTypedTextAndBlinks) {
    FieldScene scene;
    EXPECT_FALSE(scene.CaretBar()) << "no caret without focus";
    scene.TapField();
    std::optional<Rect> empty = scene.CaretBar();
    ASSERT_TRUE(empty);
    // The fake text is half the font size (40 pixels) wide per byte; the label's left edge is x 240.
    EXPECT_NEAR(empty->x + empty->width / 2, 240, 1);
    scene.Type("abc");
    std::optional<Rect> typed = scene.CaretBar();
    ASSERT_TRUE(typed);
    // Measured from the bar's place in the empty field, so the bar's own width cancels out: three
    // bytes move it 60 pixels, and Left then takes it back to 40.
    EXPECT_NEAR(typed->x - empty->x, 3 * 20, 1);
    scene.Press(Key::Left);
    EXPECT_NEAR(scene.CaretBar()->x - empty->x, 2 * 20, 1);

    scene.engine.Frames(36); // past half of the one-second blink: off
    EXPECT_FALSE(scene.CaretBar());
    scene.engine.Frames(30); // on again
    EXPECT_TRUE(scene.CaretBar());
}

TEST(InputField, TheAutomationTapsTypesAndPressesKeysIntoIt) {
    FieldScene scene;
    ScriptRunner runner(*scene.engine);
    // The `type` line passes on its text with the space, giving "ab cd"; backspace leaves "ab c",
    // return reports it, and the last line finds nothing focused.
    std::istringstream script("tap 540 960\ntype ab cd\nkey backspace\nkey return\ntype ignored\n");
    std::ostringstream errors;
    ASSERT_EQ(runner.Run(script, "field.txt", errors), 0) << errors.str();
    EXPECT_EQ(scene.field.Text(), "ab c");
    EXPECT_EQ(scene.ends, (std::vector<std::string>{"ab c"}));
}

TEST(InputField, ASelectAllFieldSelectsItsTextOnATapAndTypingReplacesIt) {
    FieldScene scene;
    scene.field.selectAllOnFocus = true;
    scene.field.SetText("#FF0000", InputField::Notify::No);
    scene.TapField();
    EXPECT_TRUE(scene.field.HasSelection());
    // The band covers the text (seven bytes of the fake 20-pixel-wide characters) and hides the caret.
    std::optional<Rect> band;
    for (const DrawCommand& command : scene.engine.display.lastFrame.commands)
        if (!command.texture && command.color == Color{1, 0, 0, 0.3f})
            band = command.destination;
    ASSERT_TRUE(band);
    EXPECT_NEAR(band->x, 240, 1);
    EXPECT_NEAR(band->width, 7 * 20, 1);

    // Text added behind the old one would give "#FF00000"; a selection is replaced as a whole
    // instead, and none is left afterwards.
    scene.Type("0");
    EXPECT_EQ(scene.field.Text(), "0");
    EXPECT_FALSE(scene.field.HasSelection());
    EXPECT_TRUE(scene.CaretBar()) << "the caret is back after the edit";
    scene.Press(Key::Return);
    scene.TapField();
    scene.Press(Key::Backspace);
    EXPECT_EQ(scene.field.Text(), "") << "each tap selects anew";
}
