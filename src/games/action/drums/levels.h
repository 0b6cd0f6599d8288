#pragma once

#include <array>

#include "art/palette.h"
#include "art/sounds.h"
#include "frame/hud/hud_canvas.h"

// In metres, round a drummer who stands at the origin and faces the camera.
namespace trellis::DrumsGame {

inline constexpr ReqScores kStars{{145, 270, 390}};

enum class DrumKind { Tom, Bass, Cymbal };

struct DrumSpot {
    float Side() const { return at.x < 0 ? -1 : 1; }

    DrumKind kind;
    Vec2 at;
    float radius;
    Color color;
    art::sound::Name sound;
    float pitch = 1;
};

// In the order in which they join the cycle. Limbs at rest touch none of them.
inline const std::array<DrumSpot, 6> kKit{{
    {DrumKind::Tom, {-0.94F, 0.92F}, 0.26F, art::kRed, art::sound::kDrumSnare},
    {DrumKind::Tom, {0.94F, 0.92F}, 0.26F, art::kBlue, art::sound::kDrumMidTom},
    {DrumKind::Bass, {0.64F, 0.23F}, 0.23F, art::kGreen, art::sound::kDrumKick},
    {DrumKind::Cymbal, {-0.78F, 1.55F}, 0.27F, art::kGold, art::sound::kDrumCrash},
    {DrumKind::Bass, {-0.64F, 0.23F}, 0.23F, art::kOrange, art::sound::kDrumLowTom, 0.8F},
    {DrumKind::Cymbal, {0.78F, 1.55F}, 0.27F, art::kGold, art::sound::kDrumOpenHat},
}};

}  // namespace trellis::DrumsGame
