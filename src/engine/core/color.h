/*
 * Holds a colour as four floats and blends it component by component. The operators work on alpha
 * too and clamp nothing, so sums and differences may leave 0..1.
 */
#pragma once

#include <cstdint>

namespace trellis {

// sRGB components in 0..1, with straight alpha.
struct Color {
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }

    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    // 0xFF8000 gives 1, about 0.5 and 0; bits above the lowest 24 are ignored.
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

constexpr Color Mix(Color from, Color to, float t) {
    return from + (to - from) * t;
}

constexpr Color Lighter(Color color, float amount) {
    // White takes the colour's own alpha, so the blend leaves the alpha alone. An amount of 0.25
    // turns black into a grey of 0.25.
    return Mix(color, {1, 1, 1, color.a}, amount);
}

constexpr Color Darker(Color color, float amount) {
    return Mix(color, {0, 0, 0, color.a}, amount);
}

}  // namespace trellis
