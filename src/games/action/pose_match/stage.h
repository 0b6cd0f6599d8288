#pragma once

#include "games/action/pose_match/game_controller_pose_game.h"

namespace trellis::PoseGame {

inline const Vec3 kCameraPosition{0, 2.6F, -27};

// A child of `parent` whose content is pushed `depth` units back from the plane z = 0, and grown so that the
// camera sees it in the same place.
Object& AddBehindPlane(Object& parent, std::string name, float depth);

// The catwalk, its crowd, and the photographers' cameras, which flash at each comparison.
void BuildCatwalk(Object& scene, GameController_PoseGame& game);

// The player's likeness: the toy figure's parts, stretched between the controller's points.
void BuildPuppet(Object& scene, GameController_PoseGame& game);

}  // namespace trellis::PoseGame
