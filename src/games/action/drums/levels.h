#pragma once

#include <array>

#include "art/palette.h"
#include "art/sounds.h"
#include "frame/hud/hud_canvas.h"

// In metres, round a drummer who stands at the origin and faces the camera.
namespace trellis::DrumsGame {

inline constexpr ReqScores kStars{{165, 300, 440}};

enum class DrumKind { Tom, Bass, Cymbal };

struct DrumSpot {
    float Side() const { return at.x < 0 ? -1 : 1; }

    DrumKind kind;
    Vec2 at;
    float radius;
    // How far the drum stands in front of the drummer.
    float front;
    Color color;
    art::sound::Name sound;
    float pitch = 1;
};

// In the order in which they join the cycle. Limbs at rest touch none of them. The toms stand in front of
// the chest, where a bent arm strikes them and arms that swing out straight, as in a jumping jack, pass
// them by; the cymbals and the bass drums are out where a straight limb reaches. A high cymbal is in the
// first cycle, as random flailing reaches it later than the drums round the body.
inline const std::array<DrumSpot, 6> kKit{{
    {DrumKind::Tom, {-0.14F, 1.F}, 0.12F, 0.42F, art::kRed, art::sound::kDrumSnare},
    {DrumKind::Cymbal, {-0.78F, 1.55F}, 0.27F, 0, art::kGold, art::sound::kDrumCrash},
    {DrumKind::Bass, {0.64F, 0.23F}, 0.23F, 0, art::kGreen, art::sound::kDrumKick},
    {DrumKind::Tom, {0.14F, 1.F}, 0.12F, 0.42F, art::kBlue, art::sound::kDrumMidTom},
    {DrumKind::Bass, {-0.64F, 0.23F}, 0.23F, 0, art::kOrange, art::sound::kDrumLowTom, 0.8F},
    {DrumKind::Cymbal, {0.78F, 1.55F}, 0.27F, 0, art::kGold, art::sound::kDrumOpenHat},
}};

}  // namespace trellis::DrumsGame
