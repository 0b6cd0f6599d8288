#pragma once

#include "art/model.h"
#include "art/theme.h"
#include "engine/core/random.h"

/// What the fixed and the endless landscapes share. Everything is in metres.
namespace trellis::art {

/// Below the game's own floor at y = 0, with room for patches between.
inline constexpr float kGroundLevel = -0.08f;
/// How far an island's beach reaches beyond the play area.
inline constexpr float kShore = 15;
inline constexpr Color kDeepSea = Rgb(0x1E9CE0);

/// A rectangle of land to be planted.
struct Plot {
    Vec2 centre;
    Vec2 size;
    /// How far a point is from the play area; negative inside it.
    std::function<float(Vec2)> gap;
    /// The spacing of plants, as a factor.
    float sparseness = 1;
    /// Seen from afar only: leaves out small things and enlarges the rest.
    bool distant = false;
};

/// Adds ground patches, small plants, trees and buildings to `parent`.
void Plant(Object& parent, const ThemeLook& look, const Plot& plot, Rng& rng);
void AddScenery(MeshBuilder& b, const std::vector<Scenery>& kinds, Placement where, Rng& rng);
/// Sand, surf and shallows round a rectangle of land.
void AddIsland(MeshBuilder& b, const ThemeLook& look, Vec2 centre, Vec2 size);

/// The plain, hills, peaks, clouds and balloons round the origin, starting `radius` from it. With
/// `openRoad`, the hills leave a gap straight ahead and behind.
Object& AddHorizon(Object& parent, const ThemeLook& look, float radius, Rng& rng, bool openRoad = false);

}  // namespace trellis::art
