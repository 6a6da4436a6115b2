/*
 * Turns the finger's position into a saturation and value pair, and keeps the handle and the
 * painted picture in step with it. A finger's change and a call from outside both end in
 * SetSaturationValue, but the event is invoked for the finger alone.
 */
#include "ui/SVSquare.h"

#include "engine/scene/CloneMap.h"
#include "ui/PickerGradients.h"

#include <algorithm>

namespace ui {

// The texture, paintCount and the event's listeners are left out, so OnEnable finds a count of 0
// and paints.
SVSquare::SVSquare(const SVSquare& other)
    : ComponentOf(other), picture(other.picture), handle(other.handle), saturation(other.saturation),
      value(other.value), hue(other.hue) {}

void SVSquare::OnEnable() {
    if (paintCount == 0)
        Paint();
    ShowPicture();
    PlaceHandle();
}

void SVSquare::Paint() {
    if (!texture) {
        texture = std::make_shared<engine::Texture>(kPictureSize, kPictureSize);
        texture->SetName("saturation-value");
    }
    PickerGradients::PaintSaturationValue(*texture, hue);
    ++paintCount;
    ShowPicture();
}

void SVSquare::ShowPicture() {
    // A repaint writes into the same texture, so an image that already shows it keeps its sprite.
    if (picture && texture && (!picture->GetSprite() || picture->GetSprite()->GetTexture() != texture))
        picture->SetSprite(engine::Sprite::OfWholeTexture(texture));
}

void SVSquare::SetHue(float h) {
    // The count matters because hue starts at 0: SetHue(0) on a new square still has to paint.
    if (h == hue && paintCount > 0) {
        // The scene may have given the square its image after the first paint.
        ShowPicture();
        return;
    }
    hue = h;
    Paint();
}

void SVSquare::SetSaturationValue(float s, float v) {
    saturation = std::clamp(s, 0.0f, 1.0f);
    value = std::clamp(v, 0.0f, 1.0f);
    PlaceHandle();
}

void SVSquare::OnPointAt(engine::Vec2 fractions) {
    if (fractions.x == saturation && fractions.y == value)
        return;
    SetSaturationValue(fractions.x, fractions.y);
    onValueChanged.Invoke(saturation, value);
}

void SVSquare::PlaceHandle() {
    if (!handle)
        return;
    handle->SetAnchors({saturation, value}, {saturation, value});
    handle->SetPivot({0.5f, 0.5f});
    handle->SetAnchoredPosition({0, 0});
}

void SVSquare::RemapReferences(const engine::CloneMap& map) {
    map.Remap(picture);
    map.Remap(handle);
}

} // namespace ui
