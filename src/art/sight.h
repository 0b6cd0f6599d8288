#pragma once

#include "art/palette.h"
#include "engine/render/sprite_renderer.h"

namespace trellis::art {

/// Over the play and under the effects.
inline constexpr int kSightOrder = 400;

/// The picture of a gun sight for a 2D game, on a child of `carrier`. It pops in when shown, and waits at
/// the screen's edge while the carrier is beyond it.
SpriteRenderer& AddSight(Object& carrier, float radius, Color color);

/// The recoil of a shot.
void Kick(SpriteRenderer& sight);

}  // namespace trellis::art
