/*
 * Computes the largest card that fits the room both ways, then derives the board and the window
 * from it. OnFrame compares the room's size with the one last arranged for and repeats the work
 * only when it differs.
 */
#include "scene/MemoryGameLayout.h"

#include "engine/Engine.h"
#include "engine/gui/kit/Widgets.h"
#include "engine/scene/RectTransform.h"

#include <algorithm>

namespace scene {

namespace {

constexpr float screenMargin = 24;
constexpr float padding = 32;
constexpr float spacing = 24;
constexpr float cardAspect = 256.0f / 320.0f; // width over height, as the card art
// The header's timer and close button need this much of the window's width.
constexpr float minWindowWidth = 640;

} // namespace

void MemoryGameLayout::Arrange() {
    if (!room || !window || !board || cards.empty())
        return;
    engine::Vec2 size = room->GetRect().Size();
    arrangedFor = size;
    // By the screen's orientation: the room of a square screen is wider than high.
    int columns = GetEngine().GetScreen().IsLandscape() ? 6 : 4;
    // Rounds up, so a part-filled last row still counts: 12 cards give 15 / 4 = 3 rows, or 17 / 6
    // = 2.
    int rows = (static_cast<int>(cards.size()) + columns - 1) / columns;
    float areaWidth = size.x - 2 * (screenMargin + padding);
    float areaHeight = size.y - 2 * (screenMargin + padding) - headerHeight;
    float byWidth = (areaWidth - spacing * float(columns - 1)) / float(columns);
    float byHeight = (areaHeight - spacing * float(rows - 1)) / float(rows) * cardAspect;
    // The tighter direction decides. A portrait room of 720 x 1280 leaves 608 x 998, so byWidth is
    // 134 and byHeight about 253: the cards become 134 x 167.5. The zero keeps a tiny room from
    // giving negative sizes.
    float cardWidth = std::max(0.0f, std::min(byWidth, byHeight));
    float cardHeight = cardWidth / cardAspect;
    float boardWidth = cardWidth * float(columns) + spacing * float(columns - 1);
    float boardHeight = cardHeight * float(rows) + spacing * float(rows - 1);

    // The room's limit is applied last, so it wins over minWindowWidth on a narrow room; the board
    // is then centred in whatever width results.
    float windowWidth = std::min(std::max(boardWidth + 2 * padding, minWindowWidth), size.x - 2 * screenMargin);
    window->SetSizeDelta({windowWidth, boardHeight + 2 * padding + headerHeight});
    engine::Widgets::PlaceTopLeft(board, (windowWidth - boardWidth) / 2, padding + headerHeight, boardWidth,
                                  boardHeight);
    for (size_t k = 0; k < cards.size(); ++k) {
        float column = float(k % size_t(columns));
        float row = float(k / size_t(columns));
        engine::Widgets::PlaceTopLeft(cards[k], column * (cardWidth + spacing), row * (cardHeight + spacing), cardWidth,
                                      cardHeight);
    }
}

void MemoryGameLayout::OnFrame() {
    if (room && room->GetRect().Size() != arrangedFor)
        Arrange();
}

} // namespace scene
