/*
 * Turns a glyph's closed outline into a grid of bytes that hold each pixel's signed distance to
 * the edge. `Of` sizes the grid, lets every segment lower the squared distances near it, then
 * walks the rows with a winding test that gives each distance its sign. Edges buried inside
 * overlapping contours are skipped, so the overlap counts as one solid shape. Outline points run y
 * up and grid rows run down; `inGrid` makes the flip.
 */
#include "engine/ui/distance_field.h"

namespace trellis {
namespace {

constexpr float kProbePixels = 0.05f;
constexpr float kSpread = DistanceField::kSpread;

// Where the outline crosses a level line.
class Crossings {
public:
    Crossings(std::span<const OutlineSegment> outline, float y) {
        for (const auto& [from, to] : outline) {
            // An end exactly on the line counts as below it. A contour that passes through a
            // vertex there is thus counted once, one that only touches adds nothing or two
            // opposite crossings, and level segments never reach the division.
            if ((from.y <= y) == (to.y <= y)) continue;
            crossings_.emplace_back(glm::mix(from.x, to.x, (y - from.y) / (to.y - from.y)),
                                    to.y > from.y ? 1 : -1);
        }
    }

    bool IsInside(float x) const {
        int winding = 0;
        for (const auto& [at, direction] : crossings_) winding += at < x ? direction : 0;
        return winding != 0;
    }

private:
    std::vector<std::pair<float, int>> crossings_;
};

// An edge with filled area on both sides is no visible border, so it is probed just beside its
// middle.
bool IsBuried(const OutlineSegment& segment, std::span<const OutlineSegment> outline) {
    const Vec2 middle = (segment.from + segment.to) / 2.0f;
    const Vec2 along = Normalized(segment.to - segment.from) * kProbePixels;
    const auto inside = [&](Vec2 point) { return Crossings(outline, point.y).IsInside(point.x); };
    return inside(middle + Vec2(along.y, -along.x)) && inside(middle + Vec2(-along.y, along.x));
}

// Lowers the squared distances of the pixels in the segment's reach. Its ends count from the centre of
// the first pixel, y down.
void MeasureFrom(Vec2 from, Vec2 to, glm::ivec2 size, std::vector<float>& squared) {
    const Vec2 way = to - from;
    // The dot product with this gives the share of the way along the segment. The lower bound
    // keeps a segment without length finite.
    const Vec2 projector = way / std::max(glm::dot(way, way), 1e-6f);
    const glm::ivec2 first = glm::max(glm::ivec2(glm::min(from, to) - kSpread), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::max(from, to) + kSpread), size - 1);
    for (int y = first.y; y <= last.y; ++y) {
        float* row = &squared[y * size.x];
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 offset = Vec2(x, y) - from;
            const Vec2 gap = offset - way * Clamp01(glm::dot(offset, projector));
            row[x] = std::min(row[x], glm::dot(gap, gap));
        }
    }
}

DistanceField EmptyFieldAround(std::span<const OutlineSegment> outline) {
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    for (const OutlineSegment& segment : outline) {
        // Contours are closed, so each `to` is also some segment's `from`.
        low = glm::min(low, segment.from);
        high = glm::max(high, segment.from);
    }
    low = glm::floor(low) - kSpread;
    high = glm::ceil(high) + kSpread;
    return {.size = high - low, .topLeft = {low.x, high.y}};
}

}  // namespace

DistanceField DistanceField::Of(std::span<const OutlineSegment> outline) {
    if (outline.empty()) return {};
    DistanceField field = EmptyFieldAround(outline);
    const Vec2 firstPixel = Vec2(field.topLeft) + Vec2(0.5f, -0.5f);
    const auto inGrid = [&](Vec2 point) { return (point - firstPixel) * Vec2(1, -1); };

    // Distances start at their cap of 14 pixels, which is also as far as each segment looks.
    std::vector<float> squared(field.size.x * field.size.y, kSpread * kSpread);
    for (const OutlineSegment& segment : outline) {
        if (!IsBuried(segment, outline))
            MeasureFrom(inGrid(segment.from), inGrid(segment.to), field.size, squared);
    }
    field.pixels.reserve(squared.size());
    for (int y = 0; y < field.size.y; ++y) {
        const Crossings row(outline, firstPixel.y - y);
        for (int x = 0; x < field.size.x; ++x) {
            const float depth =
                std::sqrt(squared[y * field.size.x + x]) * (row.IsInside(firstPixel.x + x) ? 1 : -1);
            // The edge is stored as 14/17 of 255, or 210; one pixel inside gives 225, three or
            // more give 255, and 14 outside give 0.
            field.pixels.push_back(
                static_cast<uint8_t>(Clamp01(kEdgeValue + depth * kValuePerPixel) * 255 + 0.5f));
        }
    }
    return field;
}

}  // namespace trellis
