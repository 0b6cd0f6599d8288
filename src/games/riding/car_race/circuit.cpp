/*
 * Turns a polygon of apexes into a closed centre line, and converts between places on the road and
 * positions in the world. RoundOff replaces each corner with an arc, Knots spreads points over the
 * straights and arcs, and the constructor lays a spline through them. All later questions go to
 * that spline, so distances are measured along it and not along the arcs.
 */
#include "games/riding/car_race/circuit.h"

#include <utility>

namespace trellis::CarRace {
namespace {

// Of straight road before the lap line, for the starting grid.
constexpr float kGridLength = 40;
constexpr float kKnotSpacing = 12;

struct Arc {
    Vec3 PointAt(float share) const { return centre + Euler(0, degrees * share, 0) * (entry - centre); }
    float Length() const { return std::abs(degrees) * kDegToRad * glm::distance(entry, centre); }

    Vec3 entry;
    Vec3 centre;
    float degrees;
};

std::vector<Arc> RoundOff(const std::vector<Apex>& apexes) {
    const auto point = [&](std::size_t i) {
        const Apex& apex = apexes[i % apexes.size()];
        return Vec3(apex.x, 0, apex.z);
    };
    std::vector<Arc> arcs;
    for (std::size_t i = 0; i < apexes.size(); ++i) {
        const Vec3 in = Normalized(point(i) - point(i + apexes.size() - 1));
        const Vec3 out = Normalized(point(i + 1) - point(i));
        // Positive for a right turn: from +z round to +x gives 90 degrees.
        const float turn = std::atan2(glm::cross(in, out).y, glm::dot(in, out));
        const float radius = apexes[i].radius;
        // Where the arc touches the incoming straight. A right angle of radius 50 starts 50 before
        // its apex, as tan 45 is 1. The cuts of two neighbouring corners must fit on the straight
        // between them.
        const Vec3 entry = point(i) - in * radius * std::tan(std::abs(turn) / 2);
        arcs.push_back({entry, entry + glm::cross(kUp, in) * std::copysign(radius, turn), turn * kRadToDeg});
    }
    return arcs;
}

// Evenly spaced, so that a spline through them keeps to the straights and arcs.
art::Path Knots(const std::vector<Arc>& arcs) {
    float length = 0;
    Vec3 exit = arcs.back().PointAt(1);
    for (const Arc& arc : arcs)
        length += glm::distance(std::exchange(exit, arc.PointAt(1)), arc.entry) + arc.Length();
    // Stretched until a whole number fits: a length of 700 gives 58 knots, 12.07 apart.
    const float spacing = length / std::round(length / kKnotSpacing);
    const int gridKnots = static_cast<int>(kGridLength / spacing);

    art::Path knots;
    // Half a spacing in, the last knot also ends half a spacing short, so rounding errors cannot
    // add or lose one.
    float next = spacing / 2;
    for (const Arc& arc : arcs) {
        const float straight = glm::distance(exit, arc.entry);
        for (; next < straight + arc.Length(); next += spacing) {
            knots.push_back(next < straight ? Lerp(exit, arc.entry, next / straight)
                                            : arc.PointAt((next - straight) / arc.Length()));
        }
        next -= straight + arc.Length();
        exit = arc.PointAt(1);
    }
    // Until here the list starts where the last bend ends. This moves its start, the lap line,
    // about kGridLength down that straight.
    std::rotate(knots.begin(), knots.begin() + gridKnots, knots.end());
    return knots;
}

}  // namespace

Circuit::Circuit(const std::vector<Apex>& apexes) : line_(Knots(RoundOff(apexes)), /*closed=*/true) {
    for (const Arc& arc : RoundOff(apexes)) {
        bends_.push_back({line_.Nearest(arc.entry), line_.Nearest(arc.PointAt(1)), glm::sign(arc.degrees)});
    }
}

Vec3 Circuit::At(Spot spot, float height) const {
    return line_.PointAt(spot.along) + line_.RightAt(spot.along) * spot.right + kUp * height;
}

float Circuit::Heading(float along) const {
    const Vec3 way = line_.DirectionAt(along);
    return std::atan2(way.x, way.z) * kRadToDeg;
}

art::Placement Circuit::Place(Spot spot, float height, float scale) const {
    return {.at = At(spot, height), .turn = {0, Heading(spot.along), 0}, .scale = scale};
}

Spot Circuit::SpotOf(Vec3 position) const {
    const float along = line_.Nearest(position);
    return {along, glm::dot(position - line_.PointAt(along), line_.RightAt(along))};
}

}  // namespace trellis::CarRace
