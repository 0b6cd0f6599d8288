#pragma once

#include "engine/scene/object.h"

// The models and effects of the road. Nothing here changes a play.
namespace trellis::BallRoad {

class ColorManager;
class Player;

inline constexpr float kRoadWidth = 10;
inline constexpr float kBallRadius = 0.46F;
// The top of the road, on which the balls roll.
inline constexpr float kRoadY = 0.75F - kBallRadius;
// Each ball's distance from the middle of the pair.
inline constexpr float kBallOffset = 1.3F;

// These return what dresses an object; its copies share their meshes.
Template RoadTileLook(const ColorManager& colors);
Template SkittleLook(const ColorManager& colors);
Template DiamondLook();

// `rig` faces down the road and holds both balls.
void DressPlayer(Player& player, Object& rig, Object& camera, const ColorManager& colors);
void BuildFinishGate(Object& parent, Vec3 at);

// Templates of effects that play where they are put.
void BuildSkittleBurst(Object& burst);
void BuildDiamondBurst(Object& burst);
void BuildConfettiCannon(Object& cannon);

}  // namespace trellis::BallRoad
