#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace trellis {

// A short straight piece of a glyph's closed contours, in pixels, y up.
struct OutlineSegment {
    Vec2 from;
    Vec2 to;
};

// A glyph as distances to its edge, from which any size and any outline can be drawn.
struct DistanceField {
    static constexpr int kPixelsPerEm = 72;
    // The pixels that it reaches outside the edge, where its value is 0, and inside, where it is 1.
    static constexpr int kSpread = 14;
    static constexpr int kDepth = 3;
    static constexpr float kValuePerPixel = 1.0f / (kSpread + kDepth);
    static constexpr float kEdgeValue = kSpread * kValuePerPixel;

    // Contours may overlap. FreeType's own renderers do not serve: they take milliseconds a glyph, and
    // either show such overlaps as seams or ripple in large text.
    static DistanceField Of(std::span<const OutlineSegment> outline);

    uint32_t key = 0;  // Tells it from every other glyph of every font.
    glm::ivec2 size;
    glm::ivec2 topLeft;           // From the glyph's origin, y up.
    std::vector<uint8_t> pixels;  // Top row first.
};

}  // namespace trellis
