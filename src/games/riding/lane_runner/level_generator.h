#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace trellis::Runner {

// The three lanes lie this far apart, the middle one at x = 0.
inline constexpr float kLaneWidth = 2;
inline constexpr float kTrackStartZ = -600;
inline constexpr float kTrackLength = 740;

// Lays out the whole track, as children of its object, when that is first switched on.
class LevelGenerator : public Component {
public:
    void OnCreate() override;

    // Kinds 1 and 3 are rare, and those from 4 on come without coins.
    std::vector<Template> traps;
    // The first goes beside kinds 2 and 3 and on free lanes, the second beside kind 1.
    std::vector<Template> coins;
    float trapDistance = 0;

private:
    int DrawKind();
    int MakeRarer(int kind);
    void PlaceCoins(int kind, int lane);
    void PlaceExtraCoin(int trapLane);
    void Place(const Template& build, int lane, float height, int zOffset = 0);
};

}  // namespace trellis::Runner
