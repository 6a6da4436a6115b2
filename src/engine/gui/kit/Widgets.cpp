/*
 * Builds widgets by adding components to objects and handing back references to them, keeping no
 * state between calls. The larger builders stack on the smaller: FillingChild makes the place,
 * AddImage or AddLabel draws on it, MakeButton adds the press handling, and MakeIconButton lays a
 * glyph over a button. ScrollView ties a clipping view to a fresh content object. PlaceTopLeft and
 * PlaceAtSide only set the anchors, pivot, position and size of a rectangle that exists already.
 */
#include "engine/gui/kit/Widgets.h"

#include "engine/Engine.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/RectMask.h"
#include "engine/gui/ScrollRect.h"

#include <algorithm>

namespace engine {

Image& Widgets::AddImage(GameObject& object, std::shared_ptr<Sprite> sprite, Color color, CatchPresses catchPresses) {
    auto& image = object.AddComponent<Image>();
    // The border has to be looked up before the sprite is moved into the image, because the move
    // leaves `sprite` null.
    if (sprite && !sprite->Border().IsZero())
        image.SetType(Image::Type::Sliced);
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    image.SetRaycastTarget(catchPresses == CatchPresses::Yes);
    return image;
}

GameObject& Widgets::FillingChild(GameObject& parent, const std::string& name, float inset) {
    GameObject& object = parent.GetEngine().CreateObject(name, &parent);
    object.Transform().Stretch();
    // Each offset counts rightwards and upwards from its own corner, so the far one is negative to
    // go inwards: an inset of 10 in a 200 x 100 parent leaves 180 x 80.
    object.Transform().SetOffsetMin({inset, inset});
    object.Transform().SetOffsetMax({-inset, -inset});
    return object;
}

Image& Widgets::FillingImage(GameObject& parent, const std::string& name, std::shared_ptr<Sprite> sprite, Color color,
                             float inset, CatchPresses catchPresses) {
    return AddImage(FillingChild(parent, name, inset), std::move(sprite), color, catchPresses);
}

Label& Widgets::AddLabel(GameObject& object, std::string text, const TextStyle& style) {
    auto& label = object.AddComponent<Label>();
    label.SetText(std::move(text));
    label.SetFontSize(style.fontSize);
    label.SetColor(style.color);
    label.SetBold(style.bold);
    label.SetAlignment(style.alignment);
    label.SetWrap(style.wrap);
    if (style.bestFitMinSize > 0)
        label.SetBestFit(true, style.bestFitMinSize);
    label.SetLineSpacing(style.lineSpacing);
    label.SetRaycastTarget(false);
    return label;
}

Label& Widgets::FillingLabel(GameObject& parent, const std::string& name, std::string text, const TextStyle& style,
                             float inset) {
    return AddLabel(FillingChild(parent, name, inset), std::move(text), style);
}

Button& Widgets::MakeButton(GameObject& object, std::shared_ptr<Sprite> sprite, Color color,
                            std::function<void()> onClick) {
    auto& image = AddImage(object, std::move(sprite), color, CatchPresses::Yes);
    auto& button = object.AddComponent<Button>();
    button.SetTargetGraphic(&image);
    // Calling an empty std::function throws, so an absent handler is not added as a listener.
    if (onClick)
        button.onClick.AddListener(std::move(onClick));
    return button;
}

Button& Widgets::MakeIconButton(GameObject& object, const IconLook& look, std::function<void()> onClick) {
    if (look.artInset <= 0) {
        Button& button = MakeButton(object, look.sprite, Color::White(), std::move(onClick));
        FillingImage(object, "Glyph", look.glyph, look.glyphColor, look.glyphInset).SetPreserveAspect(true);
        return button;
    }
    // The whole place takes presses; the art inside it shows them.
    Button& button = MakeButton(object, nullptr, Color::Clear(), std::move(onClick));
    Image& art = FillingImage(object, "Art", look.sprite, Color::White(), look.artInset);
    // MakeButton made the clear outer image the target, which would show no press states. That
    // image still catches the presses, since the art and the glyph are added without catching
    // them.
    button.SetTargetGraphic(&art);
    FillingImage(art.Object(), "Glyph", look.glyph, look.glyphColor, look.glyphInset).SetPreserveAspect(true);
    return button;
}

ScrollRect& Widgets::ScrollView(GameObject& view, ScrollAxis axis, const std::string& contentName,
                                std::shared_ptr<Sprite> sprite, Color color) {
    AddImage(view, std::move(sprite), color, CatchPresses::Yes);
    view.AddComponent<RectMask>();
    bool horizontal = axis == ScrollAxis::Horizontal;
    GameObject& content = view.GetEngine().CreateObject(contentName, &view);
    // The anchors span the view's left edge for a horizontal scroll and its top edge for a
    // vertical one.
    content.Transform().SetAnchors(horizontal ? Vec2{0, 0} : Vec2{0, 1}, horizontal ? Vec2{0, 1} : Vec2{1, 1});
    content.Transform().SetPivot({0, 1});
    // With those anchors a zero delta means the view's full extent across the axis and no length
    // along it; whoever fills the content gives it its length.
    content.Transform().SetSizeDelta({0, 0});
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = &content.Transform();
    scroll.horizontal = horizontal;
    scroll.vertical = !horizontal;
    return scroll;
}

void Widgets::PlaceTopLeft(RectTransform* rect, float x, float y, float width, float height) {
    if (!rect)
        return;
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    // Callers count y downwards while the rectangle's y grows upwards, hence the sign.
    rect->SetAnchoredPosition({x, -y});
    rect->SetSizeDelta({std::max(width, 0.0f), std::max(height, 0.0f)});
}

void Widgets::PlaceAtSide(RectTransform& rect, Side side, float inset, Vec2 size) {
    // Anchor and pivot share the same x, so the rectangle's own edge is what `inset` measures
    // from: Right with an inset of 12 gives a position of -12.
    float x = side == Side::Right ? 1.0f : 0.0f;
    rect.SetAnchors({x, 0.5f}, {x, 0.5f});
    rect.SetPivot({x, 0.5f});
    rect.SetAnchoredPosition({side == Side::Right ? -inset : inset, 0});
    rect.SetSizeDelta(size);
}

} // namespace engine
