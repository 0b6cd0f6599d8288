#pragma once

#include <vector>

#include "art/curves.h"

namespace trellis::CarRace {

// From the middle of the road.
inline constexpr float kRoadEdge = 9.5F;
inline constexpr float kBarrierOffset = 12;

// A corner of the polygon that a circuit is drawn from, and the radius that rounds it.
struct Apex {
    float x;
    float z;
    float radius;
};

// A place along a circuit: so far past the lap line, and so far to the right of the middle.
struct Spot {
    float along;
    float right = 0;
};

// The middle line of a closed, level road of straights and arcs. Distances begin at the lap line, which lies
// on the straight that leads to the first apex, and wrap round.
class Circuit {
public:
    struct Bend {
        float from;
        float to;
        float side;  // 1 turns right and -1 left.
    };

    explicit Circuit(const std::vector<Apex>& apexes);

    const art::Spline& Line() const { return line_; }
    float Length() const { return line_.Length(); }
    const std::vector<Bend>& Bends() const { return bends_; }

    Vec3 At(Spot spot, float height = 0) const;
    // Degrees.
    float Heading(float along) const;
    // At the spot and facing along the road.
    art::Placement Place(Spot spot, float height = 0, float scale = 1) const;
    Spot SpotOf(Vec3 position) const;

private:
    art::Spline line_;
    std::vector<Bend> bends_;
};

}  // namespace trellis::CarRace
