#pragma once

#include <array>

#include "engine/core/math.h"

/// The figure's measures, in metres at its natural height. Each joint's place is given in its parent's
/// space, for the right side. At rest no joint is turned: limbs hang straight down and the face is to +z.
namespace trellis::art::anatomy {

inline constexpr float kHeight = 1.7F;
inline constexpr float kUpperArm = 0.225F, kForearm = 0.205F;
inline constexpr float kThigh = 0.29F, kShin = 0.27F, kAnkleHeight = 0.1F;
inline constexpr float kToe = 0.16F, kHeel = 0.07F;

inline const Vec3 kHips{0, 0.7F, 0};
inline const Vec3 kHipSocket{0.092F, -0.04F, 0};
inline const Vec3 kWaist{0, 0.06F, 0};
inline const Vec3 kShoulder{0.19F, 0.312F, 0};
inline const Vec3 kNeck{0, 0.43F, 0};
inline const Vec3 kHeadCentre{0, 0.228F, 0.01F};
inline const Vec3 kHeadRadii{0.268F, 0.252F, 0.25F};
inline const Vec3 kPalm{0, -0.06F, 0};

/// The sign of x on a side: 0 is the figure's left and 1 its right.
constexpr float Outward(int side) {
    return side == 0 ? -1.F : 1.F;
}

/// The names of the joints' objects, by which clips find them.
inline constexpr const char *kHipsName = "Hips", *kChestName = "Chest", *kHeadName = "Head";
struct SideNames {
    const char *upperArm, *forearm, *hand, *thigh, *shin, *foot;
};
inline constexpr std::array<SideNames, 2> kSideNames{{
    {"UpperArmL", "ForearmL", "HandL", "ThighL", "ShinL", "FootL"},
    {"UpperArmR", "ForearmR", "HandR", "ThighR", "ShinR", "FootR"},
}};

}  // namespace trellis::art::anatomy
