#include "ui/ColorSlider.h"

#include "engine/scene/CloneMap.h"

#include <algorithm>
#include <cmath>

namespace ui {

float ColorSlider::Snapped(float raw) const {
    float clamped = std::clamp(raw, 0.0f, 1.0f);
    if (wholeSteps <= 0)
        return clamped;
    float steps = static_cast<float>(wholeSteps);
    return std::round(clamped * steps) / steps;
}

void ColorSlider::SetValue(float newValue) {
    value = Snapped(newValue);
    PlaceHandle();
}

void ColorSlider::OnPointAt(engine::Vec2 fractions) {
    float wanted = Snapped(direction == Direction::Horizontal ? fractions.x : fractions.y);
    if (wanted == value)
        return;
    value = wanted;
    PlaceHandle();
    onValueChanged.Invoke(value);
}

void ColorSlider::PlaceHandle() {
    if (!handle)
        return;
    // The handle keeps its own size, centred across the slider at the value along it, inside the end
    // insets: at value v it stands v of the way from one inset edge to the other.
    float shift = endInset * (1 - 2 * value);
    if (direction == Direction::Horizontal) {
        handle->SetAnchors({value, 0.5f}, {value, 0.5f});
        handle->SetAnchoredPosition({shift, 0});
    } else {
        handle->SetAnchors({0.5f, value}, {0.5f, value});
        handle->SetAnchoredPosition({0, shift});
    }
    handle->SetPivot({0.5f, 0.5f});
}

void ColorSlider::RemapReferences(const engine::CloneMap& map) { map.Remap(handle); }

} // namespace ui
