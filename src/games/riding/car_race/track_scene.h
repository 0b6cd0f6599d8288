#pragma once

#include "games/riding/car_race/levels.h"
#include "games/riding/car_race/track_triggers.h"

namespace trellis::CarRace {

inline constexpr int kDashboardLayer = 8;
// The invisible zones meet only the cars, not each other nor the props and barriers.
inline constexpr int kZoneLayer = 28;
inline constexpr int kTracksideLayer = 29;

// Of the cars' origins, and so of the waypoints.
inline constexpr float kAxleHeight = 0.5F;
// Of what is painted on the road, which lies at 0.
inline constexpr float kPaintHeight = 0.02F;

// The player's comes first.
inline constexpr std::array<Spot, 3> kGrid{{{-15, 0}, {-5, -3.8F}, {-9, 3.8F}}};

Object& AddAt(Object& parent, std::string name, const art::Placement& place);
// Makes the object an invisible trigger box.
Object& MakeZone(Object& object, Vec3 size);

// All that the cars meet: the ground, the barriers, the waypoints, the bends and the lap line. Hidden.
Track& BuildTrack(Object& scene, const Circuit& circuit, const Level& level);
// All that is only seen. Returns the green start lights, hidden.
Object& BuildTrackside(Object& scene, const Circuit& circuit, const Level& level);
// Boost pads, puddles and things to smash, hidden. Puddles form as `player` comes near.
Object& BuildProps(Object& scene, const Circuit& circuit, const Level& level, Object& player);

}  // namespace trellis::CarRace
