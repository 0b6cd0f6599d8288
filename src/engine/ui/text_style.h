#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace trellis {

// The font asked first. Persian letters always come from the Persian font of the same weight, and a
// character that the chosen font lacks comes from the other one.
enum class Font { Latin, LatinMedium, Persian, PersianMedium };

// Where a text or a layout group's children sit in their rectangle. Each Right is 3 above its Left.
enum class Alignment { TopLeft, Left, BottomLeft, TopRight, Right, BottomRight, Top, Center, Bottom };

constexpr bool IsLeft(Alignment alignment) {
    return alignment <= Alignment::BottomLeft;
}

constexpr bool IsRight(Alignment alignment) {
    return alignment >= Alignment::TopRight && alignment <= Alignment::BottomRight;
}

// Left becomes right and right becomes left; a centred alignment stays.
constexpr Alignment Mirrored(Alignment alignment) {
    const int step = IsLeft(alignment) ? 3 : IsRight(alignment) ? -3 : 0;
    return static_cast<Alignment>(static_cast<int>(alignment) + step);
}

// 0 at the left, 1 at the right.
constexpr float HorizontalShare(Alignment alignment) {
    return IsLeft(alignment) ? 0.0f : IsRight(alignment) ? 1.0f : 0.5f;
}

// 0 at the bottom, 1 at the top.
constexpr float VerticalShare(Alignment alignment) {
    return 1.0f - 0.5f * static_cast<float>(static_cast<int>(alignment) % 3);
}

// Lengths are in ems, so a style suits any size.
struct TextStyle {
    static constexpr float kMaxOutline = 0.16f;

    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadowOffset;  // No shadow while this is zero.
    Color shadowColor{0, 0, 0, 0.4f};

    bool operator==(const TextStyle&) const = default;
};

}  // namespace trellis
