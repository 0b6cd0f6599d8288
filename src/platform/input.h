#pragma once

#include <array>
#include <cstddef>
#include <string>

#include <glm/vec2.hpp>

namespace trellis::platform {

// Keys by their place on the keyboard, whatever its layout.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Space, Enter, Escape, Backspace, Tab, Shift, Control, F11,
    Count
};
// clang-format on

// A key or a button. `pressed` and `released` hold for the one frame in which it happened.
struct ButtonState {
    void Set(bool down) {
        pressed |= down && !held;
        released |= !down && held;
        held = down;
    }
    void EndFrame() { pressed = released = false; }

    bool held = false;
    bool pressed = false;
    bool released = false;
};

// What the player did since the last frame. The window fills it in; so do tests.
struct Input {
    ButtonState& operator[](Key key) { return keys[static_cast<std::size_t>(key)]; }
    const ButtonState& operator[](Key key) const { return keys[static_cast<std::size_t>(key)]; }

    void EndFrame() {
        for (ButtonState& key : keys) key.EndFrame();
        primary.EndFrame();
        secondary.EndFrame();
        typed.clear();
    }

    glm::vec2 pointer{0, 0};  // The mouse or the first finger: pixels from the screen's bottom left.
    ButtonState primary;      // The left mouse button or a touch.
    ButtonState secondary;
    std::array<ButtonState, static_cast<std::size_t>(Key::Count)> keys;
    std::string typed;  // UTF-8.
};

}  // namespace trellis::platform
