/*
 * Builds the memory game as one modal panel and returns pointers to the parts that the scene needs
 * later. The controller and the layout sit together on the panel's shade and share the same cards:
 * the controller gets them as game objects to deal to, the layout as rectangles to place. Header
 * items have fixed places, while the board and the cards get no size here and depend on
 * MemoryGameLayout for it. The hub, the unlock controller and the engine are borrowed, so they
 * must outlive the game.
 */
#include "scene/MemoryGameBuilder.h"

#include "engine/Engine.h"
#include "engine/automation/SceneValues.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/kit/ModalPanel.h"
#include "scene/GamePictures.h"
#include "scene/InterfaceArt.h"
#include "scene/MemoryGameLayout.h"
#include "scene/SceneText.h"
#include "ui/Theme.h"
#include "unlock/MemoryGameCard.h"
#include "unlock/MemoryGameController.h"

#include <string>

namespace scene {

namespace {

using engine::GameObject;
using engine::Widgets;

// 150 canvas units are at least 48 dp on every phone (the 720 x 1280 one at 320 dpi is the tightest).
constexpr float pressSide = 150;

// A child of `size` in the window's header, centred on its height: at the window's left edge, middle or
// right edge as `anchorX` is 0, 0.5 or 1, moved `x` units from there.
GameObject& AddToHeader(GameObject& window, const std::string& name, float anchorX, float x, engine::Vec2 size) {
    GameObject& object = window.GetEngine().CreateObject(name, &window);
    object.Transform().SetAnchors({anchorX, 1}, {anchorX, 1});
    object.Transform().SetPivot({0.5f, 0.5f});
    // The offset is measured from the window's top edge to the item's centre: with a header 170
    // high it is -24 - 85 = -109, whatever the item's own height.
    object.Transform().SetAnchoredPosition({x, -24 - MemoryGameLayout::headerHeight / 2});
    object.Transform().SetSizeDelta(size);
    return object;
}

// The header: the game's pictogram on the left, the seconds left in the middle and the close button on the
// right.
void BuildHeader(engine::ModalPanel& modal, InterfaceArt& art, unlock::MemoryGameController& game) {
    GameObject& window = modal.Window();
    // The centre lies 32 + 75 = 107 units in, the same distance as the close button's on the other
    // side, so the two balance although the glyph is only 120 wide.
    GameObject& icon = AddToHeader(window, "Glyph", 0, 32 + pressSide / 2, {120, 120});
    Widgets::AddImage(icon, art.Get("icon_game"), ui::Theme::ButtonText()).SetPreserveAspect(true);

    GameObject& pill = AddToHeader(window, "TimerPill", 0.5f, 0, {240, 130});
    Widgets::AddImage(pill, art.Get("button"), engine::Color::White());
    engine::TextStyle timerStyle = SceneText::Style(84);
    timerStyle.bold = true;
    timerStyle.wrap = false;
    // The controller keeps this label to write the time into; "60" is just the text it starts
    // with.
    game.Timer = &Widgets::FillingLabel(pill, "Timer", "60", timerStyle, 8);

    // Centred 107 units in from the right edge, the button spans 32 to 182 units from it, which
    // leaves a margin of 32.
    GameObject& close = AddToHeader(window, "CloseMiniGame", 1, -32 - pressSide / 2, {pressSide, pressSide});
    Widgets::MakeIconButton(close, {art.Get("round_button"), art.Get("icon_close"), ui::Theme::ButtonText(), 40},
                            [&game] { game.Close(false); });
    SceneText::Describe(close, localization::Keys::closebutton);
}

// The two card sprites, fetched once and shared by all the cards instead of being looked up again
// for each.
struct CardArt {
    std::shared_ptr<engine::Sprite> back;
    std::shared_ptr<engine::Sprite> front;
};

// A card, face down: a button drawn with the card's back, and its face picture, hidden, on the front.
unlock::MemoryGameCard& BuildCard(GameObject& board, int index, const CardArt& art) {
    GameObject& card = board.GetEngine().CreateObject("Card" + std::to_string(index), &board);
    engine::Button& button = Widgets::MakeButton(card, art.back, engine::Color::White(), nullptr);
    // The spoken number starts at 1 while the object names start at 0, so "Card0" is described
    // with "1". The index is captured by value because the function outlives this call.
    SceneText::Describe(card, localization::Keys::cardlabel, [index] { return std::vector{std::to_string(index + 1)}; });
    GameObject& face = board.GetEngine().CreateObject("Image", &card);
    // With no size of its own, the face stretches between its anchors: it fills the middle 84% of
    // the card each way and follows when the layout resizes the card.
    face.Transform().SetAnchors({0.08f, 0.08f}, {0.92f, 0.92f});
    face.Transform().SetSizeDelta({0, 0});
    face.SetActive(false);
    auto& faceImage = Widgets::AddImage(face, nullptr, engine::Color::White());
    faceImage.SetPreserveAspect(true);

    auto& memoryCard = card.AddComponent<unlock::MemoryGameCard>();
    memoryCard.Image = &faceImage;
    // This is the image that MakeButton has put on the card, so the lookup has to come after that
    // call.
    memoryCard.Background = card.GetComponent<engine::Image>();
    memoryCard.Button = &button;
    memoryCard.CardBack = art.back;
    memoryCard.CardWhite = art.front;
    return memoryCard;
}

} // namespace

MemoryGameBuilder MemoryGameBuilder::Build(engine::Engine& engine, GameObject& sceneRoot, InterfaceArt& art,
                                           model::Layers& layers, unlock::UnlockController& unlock,
                                           engine::SceneValues& values) {
    engine::ModalPanel modal = engine::ModalPanel::Build(sceneRoot, {.name = "MiniGame",
                                                                     .shade = {0, 0, 0, 0.55f},
                                                                     .windowName = "MiniGameWindow",
                                                                     .sprite = art.Get("panel"),
                                                                     .color = ui::Theme::IconBackground(),
                                                                     .roomName = "MiniGameRoom"});
    GameObject& miniGame = modal.Shade();
    // The layout has no rectangles yet; if it is enabled at this point, its Arrange returns early,
    // and it does its work once the pointers below are set.
    auto& layout = miniGame.AddComponent<MemoryGameLayout>();
    auto& game = miniGame.AddComponent<unlock::MemoryGameController>();
    game.Layers = &layers;
    game.UnlockController = &unlock;
    // May hold fewer than pictureCount sprites, or none, when the catalogue has fewer previews.
    game.Sprites = GamePictures::Choose(engine.GetResources(), pictureCount);
    BuildHeader(modal, art, game);

    GameObject& board = engine.CreateObject("GameField", &modal.Window());
    CardArt cardArt{art.Get("card_back"), art.Get("card_front")};
    for (int index = 0; index < cardCount; ++index) {
        unlock::MemoryGameCard& card = BuildCard(board, index, cardArt);
        // Both lists take the cards in the same order, and the layout places them by index, so
        // Card0 is at the top left and the numbers run along the rows.
        game.GameField.push_back(&card);
        layout.cards.push_back(&card.Transform());
    }
    layout.room = &modal.Room().Transform();
    layout.window = &modal.Window().Transform();
    layout.board = &board.Transform();

    values.Bind("MemoryGameController.partTime", game.partTime);
    values.Bind("MemoryGameController.SELECT_TIME", game.SELECT_TIME);
    return {&miniGame, &modal.Room(), &game};
}

} // namespace scene
