/*
 * Turns a 2D collider into shapes that Box2D accepts: one circle, or a set of convex polygons. An
 * outline is scaled and placed first, then cut by ear clipping, and slivers are dropped last. The
 * cutting works on counter-clockwise outlines, in which a left bend is a convex corner.
 */
#include "engine/physics/internal/box2d_shapes.h"

#include <algorithm>

namespace trellis::physics {
namespace {

using Outline = std::vector<b2Vec2>;

// Positive if the way from a by b to c bends left.
float Bend(b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    return b2Cross(b - a, c - b);
}

float SignedArea(const Outline& outline) {
    float twice = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) twice += Bend(outline[0], outline[i - 1], outline[i]);
    return twice / 2;
}

float Perimeter(const Outline& outline) {
    float length = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        length += b2Distance(outline[i], outline[(i + 1) % outline.size()]);
    return length;
}

Outline Corner(const Outline& outline, std::size_t i) {
    const std::size_t count = outline.size();
    return {outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]};
}

// Convex means here that no corner bends right; straight corners pass. With Box2D's default limit
// of 8, a convex outline of 10 corners still loses two ears and gives two triangles and an
// octagon.
bool FitsOnePiece(const Outline& outline) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        if (SignedArea(Corner(outline, i)) < 0) return false;
    }
    return outline.size() <= b2_maxPolygonVertices;
}

// A point on the triangle's border blocks the ear too. Points equal to a corner are passed over by
// value, so a repeated vertex does not block its twin.
bool IsEar(const Outline& corner, const Outline& outline) {
    return SignedArea(corner) >= 0 && std::ranges::none_of(outline, [&](b2Vec2 point) {
               return std::ranges::find(corner, point) == corner.end() &&
                      Bend(corner[0], corner[1], point) >= 0 && Bend(corner[1], corner[2], point) >= 0 &&
                      Bend(corner[2], corner[0], point) >= 0;
           });
}

// Clips ears until the rest is convex and has few enough corners.
std::vector<Outline> ConvexPieces(Outline outline) {
    // A negative scale mirrors the outline and so reverses its winding; this undoes that as well.
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    std::vector<Outline> pieces;
    while (outline.size() > 3 && !FitsOnePiece(outline)) {
        // If no corner is an ear, the search stops at the last one and clips it, so each round
        // removes a corner and the loop ends.
        std::size_t ear = 0;
        while (ear + 1 < outline.size() && !IsEar(Corner(outline, ear), outline)) ++ear;
        pieces.push_back(Corner(outline, ear));
        outline.erase(outline.begin() + ear);
    }
    pieces.push_back(std::move(outline));
    return pieces;
}

}  // namespace

float PlanarAngle(Quat rotation) {
    const Vec3 right = rotation * kRight;
    return std::atan2(right.y, right.x);
}

Box2dShapes MakeBox2dShapes(const Collider2D& collider, Vec2 scale, const b2Transform& place) {
    const auto placed = [&](Vec2 point) {
        // The centre is added before scaling: point 1 with centre 1 at scale 2 lands at 4.
        return b2Mul(place, ToBox2d((point + collider.Center()) * scale));
    };
    Box2dShapes shapes;
    if (const auto* round = std::get_if<CircleShape>(&collider.GetShape())) {
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_p = placed({});
        // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale (2, -3)
        // gives 1.5.
        circle->m_radius =
            std::max(round->radius * std::max(std::abs(scale.x), std::abs(scale.y)), b2_linearSlop);
        shapes.push_back(std::move(circle));
        return shapes;
    }
    Outline outline;
    for (const Vec2& point : std::get<PolygonShape>(collider.GetShape()).outline)
        outline.push_back(placed(point));
    for (const Outline& piece : ConvexPieces(std::move(outline))) {
        // A strip of width w and length L has area wL and a perimeter of about 2L, so this drops
        // strips no wider than about the slop. Box2D's Set asserts on degenerate polygons.
        if (SignedArea(piece) <= b2_linearSlop / 2 * Perimeter(piece)) continue;
        auto polygon = std::make_unique<b2PolygonShape>();
        polygon->Set(piece.data(), piece.size());
        shapes.push_back(std::move(polygon));
    }
    return shapes;
}

}  // namespace trellis::physics
