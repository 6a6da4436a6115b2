// Drawing only what changed: a frame is drawn and presented when something it shows has changed through
// the engine's setters (or a drawn texture has new pixels, or the display asks), and not otherwise; the
// display keeps the last frame readable meanwhile.

#include "CanvasScene.h"

#include "engine/gui/Image.h"
#include "engine/gui/Label.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

// A shown image with a texture, a shown label, a hidden panel with an image, and a spare texture.
struct RedrawScene {
    // The references below are bound in the order of declaration: the scene must exist before
    // objects are created in it, and the hidden panel before the image inside it.
    enginetest::CanvasScene scene;
    Image& box;
    Label& label;
    GameObject& hidden;
    Image& hiddenImage;
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(4, 4);
    // Not used by any image at first, so new pixels in it must not cause a drawing.
    std::shared_ptr<Texture> other = std::make_shared<Texture>(4, 4);

    RedrawScene()
        : box(scene.engine->CreateObject("box", &scene.canvas).AddComponent<Image>()),
          label(scene.engine->CreateObject("label", &scene.canvas).AddComponent<Label>()),
          hidden(scene.engine->CreateObject("hidden", &scene.canvas)),
          hiddenImage(scene.engine->CreateObject("inside", &hidden).AddComponent<Image>()) {
        box.SetSprite(Sprite::OfWholeTexture(texture));
        label.SetText("hello");
        hidden.SetActive(false);
        // Draws everything the setup changed, so that the next frame starts with nothing pending
        // and DrawsAfter measures its own change alone.
        scene.engine.Frames(2);
    }
    engine::Engine& App() { return *scene.engine; }
    // Whether the next frame, after `change`, is drawn and presented.
    bool DrawsAfter(const std::function<void()>& change) {
        // The change runs outside the frame and the frame then has to notice it. Comparing with
        // exactly one more means that a skipped frame and a double present both give false.
        uint64_t before = App().PresentedFrameCount();
        change();
        App().RunFrame();
        return App().PresentedFrameCount() == before + 1;
    }
};

} // namespace

// Each case makes one change to a settled scene. The false ones are of two kinds: a setter given
// the value already held, and a change to something not on the screen.
TEST(Redraw, AFrameIsDrawnOnlyWhenSomethingItShowsHasChanged) {
    struct Case {
        const char* name;
        std::function<void(RedrawScene&)> change;
        bool drawn;
    };
    const Case cases[] = {
        {"nothing", [](RedrawScene&) {}, false},
        {"a colour",
         [](RedrawScene& s) {
             s.box.SetColor({1, 0, 0, 1});
         },
         true},
        {"the same colour again", [](RedrawScene& s) { s.box.SetColor(Color::White()); }, false},
        {"a button's tint",
         [](RedrawScene& s) {
             // The tint is kept apart from the image's colour, so it has to mark the image as
             // changed by itself.
             s.box.SetStateTint({0.5f, 0.5f, 0.5f, 1});
         },
         true},
        {"a position",
         [](RedrawScene& s) {
             s.box.Transform().SetAnchoredPosition({10, 0});
         },
         true},
        {"the same position",
         [](RedrawScene& s) {
             // A new object already stands at (0, 0), so this writes the value it has.
             s.box.Transform().SetAnchoredPosition({0, 0});
         },
         false},
        {"a size",
         [](RedrawScene& s) {
             s.box.Transform().SetSizeDelta({50, 50});
         },
         true},
        {"a scale",
         [](RedrawScene& s) {
             s.box.Transform().SetLocalScale({2, 2, 1});
         },
         true},
        {"an offset",
         [](RedrawScene& s) {
             // Moves the upper right corner while the lower left stays, which changes position and
             // size together.
             s.box.Transform().SetOffsetMax({60, 60});
         },
         true},
        {"a sprite", [](RedrawScene& s) { s.box.SetSprite(Sprite::OfWholeTexture(s.other)); }, true},
        {"the texture's new pixels", [](RedrawScene& s) { s.texture->Apply(); }, true},
        {"another texture's pixels", [](RedrawScene& s) { s.other->Apply(); }, false},
        {"a text", [](RedrawScene& s) { s.label.SetText("world"); }, true},
        {"the same text", [](RedrawScene& s) { s.label.SetText("hello"); }, false},
        {"a font size", [](RedrawScene& s) { s.label.SetFontSize(20); }, true},
        {"an object hidden", [](RedrawScene& s) { s.box.Object().SetActive(false); }, true},
        {"an object shown", [](RedrawScene& s) { s.hidden.SetActive(true); }, true},
        {"a graphic disabled", [](RedrawScene& s) { s.box.SetEnabled(false); }, true},
        {"a new image", [](RedrawScene& s) { s.App().CreateObject("new", &s.scene.canvas).AddComponent<Image>(); },
         true},
        {"an object destroyed", [](RedrawScene& s) { s.App().Destroy(s.label.Object()); }, true},
        {"the sibling order", [](RedrawScene& s) { s.box.Object().SetAsLastSibling(); }, true},
        {"a parent", [](RedrawScene& s) { s.label.Object().SetParent(&s.box.Object()); }, true},
        {"the clear colour",
         [](RedrawScene& s) {
             s.scene.canvas.GetComponent<Canvas>()->SetClearColor({0, 0, 1, 1});
         },
         true},
        {"the screen's size",
         [](RedrawScene& s) {
             // Written straight into the display, past the engine's setters: the frame itself must
             // find the new size.
             s.scene.engine.display.metrics.width = 720;
             s.scene.engine.display.metrics.height = 1280;
         },
         true},
        {"an expose",
         [](RedrawScene& s) { s.scene.engine.display.queued.push_back(InputEvent::Of(InputEvent::Type::Expose)); },
         true},
        {"a hidden image's colour",
         [](RedrawScene& s) {
             // The image is itself active and enabled; it is hidden by its parent alone, so the
             // setter has to look further than its own object.
             s.hiddenImage.SetColor({1, 0, 0, 1});
         },
         false},
        {"a hidden image's place",
         [](RedrawScene& s) {
             s.hiddenImage.Transform().SetSizeDelta({5, 5});
         },
         false},
        {"a hidden object's child hidden", [](RedrawScene& s) { s.hiddenImage.Object().SetActive(false); }, false},
    };
    for (const Case& c : cases) {
        // A new scene for each case, as many of the changes would alter what the next one starts
        // from.
        RedrawScene s;
        EXPECT_EQ(s.DrawsAfter([&] { c.change(s); }), c.drawn) << c.name;
        // A drawn change must be used up by its frame; a mark left standing would make every later
        // frame draw again.
        EXPECT_FALSE(s.DrawsAfter([] {})) << c.name << ": the frame after it changes nothing";
    }
}

TEST(Redraw, AKeyPressOrAMoveOverNothingDrawsNothing) {
    RedrawScene s;
    // Injected before the frame, so the frame does handle the event and must still find nothing to
    // draw.
    EXPECT_FALSE(s.DrawsAfter([&] { s.App().Inject(InputEvent::KeyPress(Key::Left)); }));
    EXPECT_FALSE(s.DrawsAfter([&] { s.App().Inject(InputEvent::Pointer(InputEvent::Type::PointerMove, {5, 5})); }));
}

TEST(Redraw, ALabelDrawsANewTextInItsOwnPictureAndAClonesTextNeverShowsInItsTemplate) {
    RedrawScene s;
    // The k-th label picture of the last frame, in drawing order: the template's, then the clone's.
    auto pictureOf = [&](size_t k) -> std::shared_ptr<const Texture> {
        // The && keeps k from being counted down by commands that are not label pictures. With k =
        // 1 the first label compares 1 with 0 and leaves 0, and the second one matches.
        for (const DrawCommand& command : s.App().LastFrame().commands)
            if (command.texture && command.texture->Name() == "label" && k-- == 0)
                return command.texture;
        return nullptr;
    };
    // Holding the pointer keeps this texture alive, so a different address later really means a
    // different picture.
    std::shared_ptr<const Texture> picture = pictureOf(0);
    ASSERT_NE(picture, nullptr);
    // Copied now because the same texture is redrawn further down and will then report its new
    // width.
    int templateWidth = picture->Width();

    Label& clone = s.App().Instantiate(s.label, &s.scene.canvas);
    clone.SetText("a much longer text");
    // The change is empty because the clone and its text were made just before the call; they are
    // still waiting for this frame.
    EXPECT_TRUE(s.DrawsAfter([] {}));
    std::shared_ptr<const Texture> clonePicture = pictureOf(1);
    ASSERT_NE(clonePicture, nullptr);
    EXPECT_NE(clonePicture, picture);
    EXPECT_EQ(picture->Width(), templateWidth) << "the template's picture is its own";

    uint64_t revision = picture->Revision();
    // The same pointer with a higher revision shows that the pixels were replaced inside the
    // texture; the smaller width shows that it was fitted to the shorter text.
    EXPECT_TRUE(s.DrawsAfter([&] { s.label.SetText("hi"); }));
    EXPECT_EQ(pictureOf(0), picture) << "the new text is drawn in the same picture";
    EXPECT_GT(picture->Revision(), revision);
    EXPECT_LT(picture->Width(), templateWidth);
}
