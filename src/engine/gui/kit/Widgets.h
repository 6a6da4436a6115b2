#pragma once

#include "engine/gui/Label.h"
#include "engine/image/Sprite.h"
#include "engine/math/Color.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;

// Whether a graphic is a target for the pointer, so that presses on it stop there.
enum class CatchPresses { No, Yes };

enum class ScrollAxis { Horizontal, Vertical };

enum class Side { Left, Right };

// How a label draws its text; the defaults are a label's own.
struct TextStyle {
    float fontSize = 40;
    Color color = Color::White();
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    // Above 0: the font shrinks, down to this size, until the text fits the label's rectangle.
    float bestFitMinSize = 0;
    float lineSpacing = 1;
};

// A button drawn with a picture on top: `glyph` tinted `glyphColor`, `glyphInset` units in from the edges
// of the button's art, its aspect kept. The art is drawn `artInset` units in from the button's edges, so
// that the place a finger may press can be larger than what it sees.
struct IconLook {
    std::shared_ptr<Sprite> sprite{};
    std::shared_ptr<Sprite> glyph{};
    Color glyphColor = Color::White();
    float glyphInset = 0;
    float artInset = 0;
};

// The engine's widget kit: builders that put images, labels, buttons and scroll views together from the
// engine's components, for the app's scene builders and the platform's in-app dialogs alike. It knows no
// art and no theme: every sprite and colour comes from the caller. Call them while a scene is built; each
// object they make is named as the caller says, so that scripts and tests find it.
class Widgets {
public:
    // An image on `object` that fills its rectangle: `sprite` tinted `color`, nine-sliced when the sprite has
    // a border, a plain rectangle of `color` without a sprite.
    static Image& AddImage(GameObject& object, std::shared_ptr<Sprite> sprite, Color color,
                           CatchPresses catchPresses = CatchPresses::No);
    // A new child of `parent` named `name` that fills it, `inset` units in from every edge.
    static GameObject& FillingChild(GameObject& parent, const std::string& name, float inset = 0);
    // A filling child (as FillingChild) drawn as AddImage draws; returns its image.
    static Image& FillingImage(GameObject& parent, const std::string& name, std::shared_ptr<Sprite> sprite, Color color,
                               float inset = 0, CatchPresses catchPresses = CatchPresses::No);
    // A label on `object` showing `text` in `style`. Labels never catch presses: a press on one reaches what
    // lies below it (the button it captions).
    static Label& AddLabel(GameObject& object, std::string text, const TextStyle& style);
    // A filling child (as FillingChild) with a label (as AddLabel); returns the label.
    static Label& FillingLabel(GameObject& parent, const std::string& name, std::string text, const TextStyle& style,
                               float inset = 0);
    // Makes `object` a button drawn as AddImage draws (it catches presses, and its image shows the press
    // states); a press calls `onClick` when one is given.
    static Button& MakeButton(GameObject& object, std::shared_ptr<Sprite> sprite, Color color,
                              std::function<void()> onClick);
    // A button (as MakeButton, untinted) with the glyph of `look` in a child named "Glyph"; with an art
    // inset, the art is a child named "Art" that shows the press states and holds the glyph.
    static Button& MakeIconButton(GameObject& object, const IconLook& look, std::function<void()> onClick);
    // Makes `view` a clipped scroll view along `axis`, drawn as AddImage draws `sprite` and `color` (clear
    // by default) and catching presses, so that a drag anywhere in it scrolls. A new child `contentName` is
    // the content: it spans the view across the axis, starts at the view's top (left) edge with its pivot
    // at its top-left corner, and holds nothing yet. Returns the scroll rect, its `content` set.
    static ScrollRect& ScrollView(GameObject& view, ScrollAxis axis, const std::string& contentName,
                                  std::shared_ptr<Sprite> sprite = nullptr, Color color = Color::Clear());
    // Places a rectangle by its top-left corner, in units from the top-left corner of its parent; a
    // negative size counts as 0. Does nothing without a rectangle.
    static void PlaceTopLeft(RectTransform* rect, float x, float y, float width, float height);
    // Places a rectangle of `size` against one side of its parent, `inset` units in, centred from top to
    // bottom (an icon before a text, on the side where the text starts).
    static void PlaceAtSide(RectTransform& rect, Side side, float inset, Vec2 size);
};

} // namespace engine
