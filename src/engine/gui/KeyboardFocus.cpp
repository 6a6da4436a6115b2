/*
 * Each frame turns arrow and Return presses into moves and clicks of a focus ring, and otherwise
 * keeps the ring on its button. An arrow goes to Move, which gathers the pressable buttons under
 * Scope, lets FocusNavigation choose among their screen rectangles and hands the chosen one to
 * Focus. A frame that used no key goes to Follow while the ring shows, which hides the ring,
 * refocuses it or places it again. The focused button sits in a shared slot that a scene destroy
 * listener empties, so the slot has to be read again after anything that may destroy objects.
 */
#include "engine/gui/KeyboardFocus.h"

#include "engine/Engine.h"
#include "engine/gui/AccessibilityLabel.h"
#include "engine/gui/BackKeyPanel.h"
#include "engine/gui/Button.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/InputField.h"
#include "engine/gui/Label.h"
#include "engine/gui/ScrollRect.h"
#include "engine/scene/CloneMap.h"

#include <algorithm>

namespace engine {

namespace {

// An object counts as below itself, so a button on the scope object itself passes too.
bool IsBelow(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* o = &object; o; o = o->Parent())
        if (o == &ancestor)
            return true;
    return false;
}

// Whether a shown graphic of the object or of its shown children catches presses. It walks the tree
// rather than collecting it, since the ring asks every frame while it shows.
bool CatchesPresses(const GameObject& object) {
    // An inactive object rules out its whole subtree, while a graphic that takes no presses rules
    // out only itself and the search goes on below it.
    if (!object.ActiveSelf())
        return false;
    if (const Graphic* graphic = object.GetComponent<Graphic>();
        graphic && graphic->IsActiveAndEnabled() && graphic->RaycastTarget())
        return true;
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (CatchesPresses(object.Child(i)))
            return true;
    return false;
}

// Whether a shown child of the object, or one further down, is a button.
bool HoldsAButton(const GameObject& object) {
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        const GameObject& child = object.Child(i);
        // Only the child's own active flag is asked: a disabled or non-interactable button inside
        // still makes the outer one a holder of buttons.
        if (child.ActiveSelf() && (child.GetComponent<Button>() || HoldsAButton(child)))
            return true;
    }
    return false;
}

// Whether a press could reach the button: it is shown and can be pressed, something of it catches
// presses, it holds no other button (a panel's shade) and it is on the screen or in a scroll view.
bool Pressable(const Button& button, const Screen& screen) {
    if (!button.IsActiveAndEnabled() || !button.Interactable())
        return false;
    const GameObject& object = button.Object();
    if (!CatchesPresses(object) || HoldsAButton(object))
        return false;
    Vec2 centre = object.Transform().ScreenRect().Center();
    // The far edges are outside: on a screen 1080 wide, a centre at x 1079 is on it and one at
    // 1080 is not.
    bool onScreen = centre.x >= 0 && centre.y >= 0 && centre.x < screen.Width() && centre.y < screen.Height();
    // A button scrolled out of sight stays reachable, because Focus scrolls it into view.
    return onScreen || ScrollRect::Holding(object);
}

} // namespace

// The members left out take their default initializers, so the copy gets a slot of its own;
// copying the shared pointer would tie both components to one focused button.
KeyboardFocus::KeyboardFocus(const KeyboardFocus& other)
    : ComponentOf(other), ring(other.ring), caption(other.caption), captionText(other.captionText),
      ringMargin(other.ringMargin), captionGap(other.captionGap) {}

void KeyboardFocus::OnCreate() {
    // The listener holds the slot weakly and does not capture this component, so once the
    // component is gone the lock fails and the listener does nothing.
    std::weak_ptr<Button*> slot = focused;
    GetEngine().Scene().AddDestroyListener([slot](const Component* component) {
        if (auto held = slot.lock(); held && *held == component)
            *held = nullptr;
    });
}

// The ring's active flag is the only record of whether the focus shows.
bool KeyboardFocus::Showing() const { return ring && ring->Object().ActiveSelf(); }

GameObject& KeyboardFocus::Scope() const {
    BackKeyPanel* top = BackKeyPanel::TopmostShown(GetEngine());
    GameObject* app = Object().Parent();
    return top ? top->Object() : app ? *app : Object();
}

std::vector<Button*> KeyboardFocus::Candidates(GameObject& scope) const {
    std::vector<Button*> candidates = scope.GetComponentsInChildren<Button>();
    const Screen& screen = GetEngine().GetScreen();
    // Removal keeps the order of the rest, and callers rely on index i of this list and of their
    // rectangles meaning the same button.
    std::erase_if(candidates, [&](const Button* button) { return !Pressable(*button, screen); });
    return candidates;
}

void KeyboardFocus::OnFrame() {
    Engine& engine = GetEngine();
    const Input& input = engine.GetInput();
    const std::pair<Key, FocusDirection> arrows[] = {{Key::Left, FocusDirection::Left},
                                                     {Key::Right, FocusDirection::Right},
                                                     {Key::Up, FocusDirection::Up},
                                                     {Key::Down, FocusDirection::Down}};
    // A frame that used a key leaves Follow to the next frame, which is when a panel opened by a
    // click is noticed.
    bool keyed = false;
    for (auto [key, direction] : arrows)
        if (input.GetKeyDown(key, KeyModifiers::None) && !InputField::Focused(engine)) {
            Move(direction);
            keyed = true;
        }
    if (input.GetKeyDown(Key::Return, KeyModifiers::None) && Showing() && !InputField::Focused(engine)) {
        if (Button* button = *focused) {
            // The click may run code that destroys the button, so the slot is read again below
            // instead of using `button`.
            button->Click();
            // The press may have changed what the button is called (a lock that locked).
            if (Button* still = *focused; still && captionText)
                captionText->SetText(AccessibilityLabel::Of(*still));
        }
        keyed = true;
    }
    if (!keyed && Showing())
        Follow();
}

void KeyboardFocus::Move(FocusDirection direction) {
    GameObject& scope = Scope();
    std::vector<Button*> candidates = Candidates(scope);
    Button* current = *focused;
    // Without a shown ring on a button that is still a candidate there is nothing to move from, so
    // the arrow only brings the ring to the first button.
    bool valid = Showing() && current && std::find(candidates.begin(), candidates.end(), current) != candidates.end();
    std::vector<Rect> rects;
    for (const Button* button : candidates)
        rects.push_back(button->Transform().ScreenRect());
    int next = -1;
    if (!valid) {
        next = FocusNavigation::First(rects);
    } else {
        Rect from = current->Transform().ScreenRect();
        next = FocusNavigation::Next(from, rects, direction);
        bool across = direction == FocusDirection::Left || direction == FocusDirection::Right;
        if (next < 0 && across) {
            // Along the focused button's row of siblings: the end of one row leads to the next.
            std::vector<Rect> siblings;
            std::vector<Button*> buttons;
            for (size_t i = 0; i < candidates.size(); ++i)
                if (candidates[i]->Object().Parent() == current->Object().Parent()) {
                    // Both lists grow together, so an index into the siblings also finds the
                    // button. If B and D of the candidates A, B, C, D share the parent, sibling 1
                    // is D and becomes candidate 3.
                    siblings.push_back(rects[i]);
                    buttons.push_back(candidates[i]);
                }
            int sibling = FocusNavigation::Following(from, siblings, direction == FocusDirection::Left);
            if (sibling >= 0)
                next = static_cast<int>(std::find(candidates.begin(), candidates.end(), buttons[size_t(sibling)]) -
                                        candidates.begin());
        }
    }
    // With no target the ring stays as it is, as for Up or Down with nothing further that way.
    if (next >= 0)
        Focus(*candidates[size_t(next)]);
}

void KeyboardFocus::Focus(Button& button) {
    *focused = &button;
    // Scrolling comes before Place, which reads the button's screen rectangle and would otherwise
    // use the one from before the scroll.
    if (ScrollRect* scroll = ScrollRect::Holding(button.Object()))
        scroll->ScrollIntoView(button.Transform());
    // Follow hides the ring once the count differs from this one, so presses made before the focus
    // don't count.
    pressesSeen = GetEngine().Events().PressCount();
    if (captionText)
        captionText->SetText(AccessibilityLabel::Of(button));
    // Over whatever was shown last, a sheet included.
    Object().SetAsLastSibling();
    for (RectTransform* part : {ring, caption})
        if (part)
            part->Object().SetActive(true);
    placedFor = {};
    Place();
}

void KeyboardFocus::Follow() {
    Button* current = *focused;
    if (GetEngine().Events().PressCount() != pressesSeen || !current) {
        Hide();
        return;
    }
    // A panel that opened over the button takes the focus; one that closed gives it back to the app.
    GameObject& scope = Scope();
    // Besides leaving the scope, a button loses the ring when it is disabled, or when its centre
    // leaves the screen outside a scroll view.
    if (!IsBelow(current->Object(), scope) || !Pressable(*current, GetEngine().GetScreen())) {
        std::vector<Button*> candidates = Candidates(scope);
        std::vector<Rect> rects;
        for (const Button* button : candidates)
            rects.push_back(button->Transform().ScreenRect());
        int first = FocusNavigation::First(rects);
        if (first < 0)
            Hide();
        else
            Focus(*candidates[size_t(first)]);
        return;
    }
    // The button may have moved, for instance by scrolling, and the ring goes with it.
    Place();
}

// Emptying the slot as well means the next arrow starts again from the first button.
void KeyboardFocus::Hide() {
    *focused = nullptr;
    for (RectTransform* part : {ring, caption})
        if (part)
            part->Object().SetActive(false);
}

void KeyboardFocus::Place() {
    Button* current = *focused;
    if (!current || !ring)
        return;
    Rect shown = current->Transform().ScreenRect();
    // An unmoved button costs only this comparison per frame; Focus clears the remembered
    // rectangle to get past it.
    if (shown == placedFor)
        return;
    placedFor = shown;
    RectTransform& space = Transform();
    Rect area = space.GetRect();
    // Screen y grows downward and local y upward, so the lower-left corner comes from y plus
    // height. Subtracting the area's corner gives offsets from its lower left, where the anchors
    // below are put.
    Vec2 low = space.ScreenToLocal({shown.x, shown.y + shown.height}) - Vec2{area.x, area.y};
    Vec2 high = space.ScreenToLocal({shown.x + shown.width, shown.y}) - Vec2{area.x, area.y};
    for (RectTransform* part : {ring, caption}) {
        part->SetAnchors({0, 0}, {0, 0});
        part->SetPivot({0, 0});
    }
    // With corners (100, 200) and (300, 260) and a margin of 10, the ring sits at (90, 190) and
    // measures 220 by 80.
    ring->SetAnchoredPosition(low - Vec2{ringMargin, ringMargin});
    ring->SetSizeDelta(high - low + Vec2{2 * ringMargin, 2 * ringMargin});
    if (!caption)
        return;
    // Under the ring, or over it where the screen ends below; kept inside the screen's sides.
    Vec2 size = caption->SizeDelta();
    // The inner max keeps the upper bound from falling under 0, which std::clamp requires; a
    // caption wider than the area starts at 0.
    float x = std::clamp((low.x + high.x - size.x) / 2, 0.0f, std::max(0.0f, area.width - size.x));
    // With margin 10, gap 12 and a caption 40 high, a button whose lower edge is at 200 gives 138,
    // while one at 50 gives -12 and sends the caption above the ring.
    float below = low.y - ringMargin - captionGap - size.y;
    float y = below >= 0 ? below : high.y + ringMargin + captionGap;
    caption->SetAnchoredPosition({x, std::min(y, area.height - size.y)});
}

// The copy constructor takes over the original's pointers; without this step a clone would move
// and hide the original's ring.
void KeyboardFocus::RemapReferences(const CloneMap& map) {
    ring = map.Map(ring);
    caption = map.Map(caption);
    map.Remap(captionText);
}

} // namespace engine
