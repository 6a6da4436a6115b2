/*
 * Turns a card by toggling the picture's object and swapping the background's sprite; a null part
 * is skipped on its own.
 */
#include "unlock/MemoryGameCard.h"

#include "engine/gui/Image.h"

namespace unlock {

void MemoryGameCard::Show() {
    if (Image)
        Image->Object().SetActive(true);
    if (Background)
        Background->SetSprite(CardWhite);
}

void MemoryGameCard::Hide() {
    if (Image)
        Image->Object().SetActive(false);
    if (Background)
        Background->SetSprite(CardBack);
}

} // namespace unlock
