/*
 * Turns a line's points into a ribbon whose width and colour run from start to end, rounds its
 * ends on request and hands it to the painter.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/painter.h"

namespace trellis {
namespace {

// Narrows the ribbon along a half circle beyond its last point.
void RoundOffEnd(std::vector<RibbonPoint>& ribbon) {
    // A copy, because push_back may move the elements and leave a reference dangling.
    const RibbonPoint end = ribbon.back();
    const Vec3 outward = Normalized(end.position - ribbon[ribbon.size() - 2].position);
    for (const float degrees : {25.0F, 45.0F, 65.0F, 85.0F}) {
        // At 45 degrees the ribbon is 0.71 of the end's width and reaches 0.35 widths beyond it.
        const float angle = degrees * kDegToRad;
        ribbon.push_back({end.position + outward * std::sin(angle) * end.width / 2.0F,
                          std::cos(angle) * end.width, end.color});
    }
}

}  // namespace

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds = Bounds::Empty();
    for (const Vec3& point : points)
        bounds.Include(Bounds::Around(InWorld(point), Vec3(std::max(startWidth, endWidth))));
    return bounds;
}

void LineRenderer::Paint(Painter& painter) const {
    // A single point would divide by zero below and give RoundOffEnd no direction.
    if (points.size() < 2) return;
    std::vector<RibbonPoint> ribbon;
    for (const Vec3& point : points) {
        // Goes by index, not by length: the second of five points gets 0.25.
        const float along = static_cast<float>(ribbon.size()) / static_cast<float>(points.size() - 1);
        ribbon.push_back(
            {InWorld(point), Lerp(startWidth, endWidth, along), Mix(startColor, endColor, along)});
    }
    if (roundEnds) {
        RoundOffEnd(ribbon);
        // Brings the start to the back for the second rounding. The order stays reversed, as each
        // point carries its own width and colour.
        std::ranges::reverse(ribbon);
        RoundOffEnd(ribbon);
    }
    painter.Ribbon(ribbon);
}

}  // namespace trellis
