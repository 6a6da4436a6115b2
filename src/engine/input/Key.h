#pragma once

#include <cstdint>

namespace engine {

// Keys the app and the text field react to. Escape is also the device's back button.
enum class Key {
    Unknown,
    Escape,
    Backspace,
    Delete,
    Return,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};

// The modifier keys held down with a key press, as bits: a desktop's shortcuts (ctrl+z) and reverse
// moves (shift+Tab) read them. A phone's keys come without any.
enum class KeyModifiers : uint8_t { None = 0, Shift = 1, Ctrl = 2 };

constexpr KeyModifiers operator|(KeyModifiers a, KeyModifiers b) {
    return static_cast<KeyModifiers>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

// The key for a letter or digit character, Unknown for anything else.
constexpr Key KeyForCharacter(char c) {
    if (c >= 'a' && c <= 'z')
        return static_cast<Key>(static_cast<int>(Key::A) + (c - 'a'));
    if (c >= 'A' && c <= 'Z')
        return static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
    if (c >= '0' && c <= '9')
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (c - '0'));
    return Key::Unknown;
}

} // namespace engine
