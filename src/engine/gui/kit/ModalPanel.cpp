/*
 * Builds a modal panel as a shade over the whole parent with a window inside it, then fills that
 * window with texts and buttons. Build comes first, and the other methods work on the shade and
 * window it returns. The shade's active state is the panel's open state: closing hides the shade,
 * and everything below it goes too.
 */
#include "engine/gui/kit/ModalPanel.h"

#include "engine/Engine.h"
#include "engine/gui/BackKeyPanel.h"
#include "engine/gui/Button.h"
#include "engine/gui/FitInParent.h"
#include "engine/gui/Image.h"
#include "engine/gui/PressCatcher.h"

namespace engine {

ModalPanel ModalPanel::Build(GameObject& parent, const ModalPanelLook& look) {
    GameObject& shade = Widgets::FillingChild(parent, look.name);
    Widgets::AddImage(shade, nullptr, look.shade, CatchPresses::Yes);
    // The panel starts closed; the caller shows it by activating the shade.
    shade.SetActive(false);
    GameObject& room = look.roomName.empty() ? shade : Widgets::FillingChild(shade, look.roomName);
    GameObject& window = parent.GetEngine().CreateObject(look.windowName, &room);
    window.Transform().SetAnchors(look.anchor, look.anchor);
    // One point serves as anchor and pivot, so an anchor of {0.5, 0} sets the window's bottom
    // middle on that of its parent, and the position is the distance from there.
    window.Transform().SetPivot(look.anchor);
    window.Transform().SetAnchoredPosition(look.position);
    window.Transform().SetSizeDelta(look.size);
    auto& fit = window.AddComponent<FitInParent>();
    fit.margin = look.margin;
    fit.minimumHeight = look.minimumHeight;
    // The same height as in the size set above, so both have to change together.
    fit.fullHeight = look.size.y;
    Widgets::AddImage(window, look.sprite, look.color, CatchPresses::Yes);
    // Presses on the window's own background stop there, even when the shade is a button.
    window.AddComponent<PressCatcher>();
    return {shade, window};
}

// The band spans the window's width and hangs from its top edge. In a window 600 wide, a side
// margin of 20 leaves 560; top 30 and height 50 cover the strip from 30 to 80 below the edge.
GameObject& ModalPanel::AddBand(const std::string& name, float top, float height, float sideMargin) const {
    GameObject& band = window->GetEngine().CreateObject(name, window);
    band.Transform().SetAnchors({0, 1}, {1, 1});
    band.Transform().SetPivot({0.5f, 1});
    band.Transform().SetSizeDelta({-2 * sideMargin, height});
    band.Transform().SetAnchoredPosition({0, -top});
    return band;
}

Label& ModalPanel::AddText(const std::string& name, std::string text, const TextStyle& style, float top, float height,
                           float sideMargin) const {
    return Widgets::AddLabel(AddBand(name, top, height, sideMargin), std::move(text), style);
}

// The centre is measured from the middle of the window's bottom edge: {0, 60} with a height of 80
// reaches from 20 to 100 above it.
Button& ModalPanel::AddButton(const std::string& name, const std::string& text, const ButtonLook& look, Vec2 centre,
                              Vec2 size, std::function<void()> onClick) const {
    GameObject& object = window->GetEngine().CreateObject(name, window);
    object.Transform().SetAnchors({0.5f, 0}, {0.5f, 0});
    object.Transform().SetPivot({0.5f, 0.5f});
    object.Transform().SetSizeDelta(size);
    object.Transform().SetAnchoredPosition(centre);
    Button& button = Widgets::MakeButton(object, look.sprite, look.color, std::move(onClick));
    // A button without text, such as one with only a picture, gets no label object.
    if (!text.empty())
        Widgets::FillingLabel(object, "Text", text, look.text, look.textInset);
    return button;
}

Button& ModalPanel::AddCloseButton(const std::string& name, const IconLook& look, Vec2 centre, float side) const {
    GameObject& object = window->GetEngine().CreateObject(name, window);
    // Placed from the top right corner, so a centre inside the window has negative coordinates:
    // {-40, -40} with side 60 leaves 10 to both edges.
    object.Transform().SetAnchors({1, 1}, {1, 1});
    object.Transform().SetPivot({0.5f, 0.5f});
    object.Transform().SetAnchoredPosition(centre);
    object.Transform().SetSizeDelta({side, side});
    // The handler captures the object's pointer, not this, because the ModalPanel value may be
    // gone when the button is clicked.
    GameObject* panel = shade;
    return Widgets::MakeIconButton(object, look, [panel] { panel->SetActive(false); });
}

// Turns the shade that Build made into a button, with its image as the target graphic. Clicking
// does only what onPress does, so closing is up to the caller. Each call adds another Button, so
// one call per panel is enough.
Button& ModalPanel::OnPressBeside(std::function<void()> onPress) const {
    auto& button = shade->AddComponent<Button>();
    button.SetTargetGraphic(shade->GetComponent<Image>());
    button.onClick.AddListener(std::move(onPress));
    return button;
}

// A given function replaces the default of hiding the shade, so it must close the panel itself; an
// empty one selects the default.
void ModalPanel::CloseOnBack(std::function<void()> close) const {
    GameObject* panel = shade;
    BackKeyPanel::On(
        *shade, close ? std::move(close) : [panel] { panel->SetActive(false); });
}

} // namespace engine
