#include "scene/PickerArt.h"

#include <algorithm>
#include <cmath>

namespace scene {

namespace {

constexpr int kKnobSize = 64;
constexpr int kCornerRadius = 16;

// How much of the pixel centred at distance `d` lies inside a circle of radius `r`: a one-pixel ramp,
// which smooths the edges.
float Inside(float d, float r) { return std::clamp(r - d + 0.5f, 0.0f, 1.0f); }

void Put(std::span<uint8_t> bytes, size_t pixel, float grey, float alpha) {
    bytes[pixel * 4 + 0] = bytes[pixel * 4 + 1] = bytes[pixel * 4 + 2] = engine::Color::ToByte(grey);
    bytes[pixel * 4 + 3] = engine::Color::ToByte(alpha);
}

std::shared_ptr<engine::Sprite> MakeKnob() {
    auto texture = std::make_shared<engine::Texture>(kKnobSize, kKnobSize);
    std::span<uint8_t> bytes = texture->MutableBytes();
    const float centre = kKnobSize / 2.0f;
    const float outer = centre - 1, rim = 3, ring = 7;
    for (int y = 0; y < kKnobSize; ++y)
        for (int x = 0; x < kKnobSize; ++x) {
            float d = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
            float whole = Inside(d, outer);
            float hole = Inside(d, outer - rim - ring - rim);
            // Dark rims outside and inside the white ring keep it visible on every colour.
            float white = Inside(d, outer - rim) - Inside(d, outer - rim - ring);
            float alpha = whole - hole;
            float grey = alpha > 0 ? std::clamp(white / alpha, 0.0f, 1.0f) * 0.8f + 0.2f : 0;
            Put(bytes, static_cast<size_t>(y) * kKnobSize + x, grey, alpha * (0.55f + 0.45f * grey));
        }
    texture->SetName("picker-knob");
    texture->Apply();
    return std::make_shared<engine::Sprite>(texture, engine::Rect{0, 0, kKnobSize, kKnobSize}, engine::Vec2{0.5f, 0.5f},
                                            100, "picker-knob");
}

std::shared_ptr<engine::Sprite> MakeRoundedRect() {
    // A middle of some texels, not one: stretching a single texel far leaves seams at the slices' edges.
    const int size = kCornerRadius * 2 + 16;
    auto texture = std::make_shared<engine::Texture>(size, size);
    std::span<uint8_t> bytes = texture->MutableBytes();
    const float r = static_cast<float>(kCornerRadius);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance from the nearest corner's centre, or 0 along the straight edges.
            float dx = std::max({r - (x + 0.5f), (x + 0.5f) - (size - r), 0.0f});
            float dy = std::max({r - (y + 0.5f), (y + 0.5f) - (size - r), 0.0f});
            Put(bytes, static_cast<size_t>(y) * size + x, 1, Inside(std::hypot(dx, dy), r));
        }
    texture->SetName("picker-rounded");
    texture->Apply();
    auto sprite = std::make_shared<engine::Sprite>(texture, engine::Rect{0, 0, float(size), float(size)},
                                                   engine::Vec2{0.5f, 0.5f}, 100, "picker-rounded");
    float border = static_cast<float>(kCornerRadius);
    sprite->SetBorder({border, border, border, border});
    return sprite;
}

} // namespace

PickerArt::PickerArt() : knob(MakeKnob()), roundedRect(MakeRoundedRect()) {}

} // namespace scene
