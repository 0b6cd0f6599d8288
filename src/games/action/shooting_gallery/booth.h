#pragma once

#include "games/action/shooting_gallery/levels.h"

namespace trellis::Shooter {

// The middle of each row of targets, from the top. Each stands behind a board of waves, which hides what
// sinks; lower rows are nearer.
inline const std::array<Vec3, 3> kRows{{{0, 2.55F, 9}, {0, 0.15F, 6}, {0, -2.25F, 3}}};
inline constexpr float kRowWidth = 13.4F;

// The fairground booth: back wall, waves, counter, prize shelves and awning.
void BuildBooth(Object& scene, const Level& level);

}  // namespace trellis::Shooter
