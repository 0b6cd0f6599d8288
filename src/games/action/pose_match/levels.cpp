/*
 * Describes the wave as data: Shape turns limb angles and foot places into a body intent, and
 * WaveOfCards lists the cards in the order of play. Adding or dropping a card changes the score
 * that can be reached, so kStars has to be weighed again with it.
 */
#include "games/action/pose_match/levels.h"

namespace trellis::PoseGame {
namespace {

using platform::BodyIntent;

// Degrees above the level, pointing outwards.
struct Arm {
    float upperArm, forearm;
};
// Both angles are measured from the level, not the forearm's from the upper arm: kMuscle has a
// level upper arm and a nearly upright forearm. Beyond 90 or -90 the forearm points back inwards,
// as in kArch and kOnHip.
constexpr Arm kOut{0, 0}, kHigh{48, 48}, kLow{-45, -45}, kMuscle{0, 88}, kOnHip{-42, -135}, kArch{55, 120};
constexpr Arm kPuppet{0, -88}, kUpright{78, 82};

// In body-point units, with x outwards.
constexpr Vec2 kPlanted{65, -460}, kWide{235, -460}, kLifted{300, -370};

// Where the hands of a player who does not join in would hang.
const std::vector<Vec2> kByTheHips{{-2.7F, -0.9F}, {2.7F, -0.9F}};

// Mirrors the left side, so that one Arm serves both: kHigh gives 48 degrees on the right and 132
// on the left, and kWide puts the left foot at -235. The lean is not mirrored; a pose and its
// mirror image need opposite signs, such as 24 and -24.
BodyIntent Shape(Arm left, Arm right, Vec2 leftFoot, Vec2 rightFoot, float lean = 0, float squat = 0) {
    return {.lean = lean,
            .squat = squat,
            .leftArm = {.angles = {{180 - left.upperArm, 180 - left.forearm}}},
            .rightArm = {.angles = {{right.upperArm, right.forearm}}},
            .leftFoot = leftFoot * Vec2(-1, 1),
            .rightFoot = rightFoot};
}

}  // namespace

std::vector<Card> WaveOfCards() {
    using enum CardKind;
    const Card jump{Shape(kHigh, kHigh, kWide, kWide), Jump};
    return {
        {Shape(kOut, kOut, kWide, kWide)},
        {Shape(kHigh, kHigh, kWide, kWide), Plain, {kLeftWrist, kRightWrist}},
        {Shape(kMuscle, kMuscle, kWide, kWide, 0, 0.55F)},
        jump,
        {Shape(kArch, kOnHip, kWide, kPlanted, 24)},
        {Shape(kOnHip, kArch, kPlanted, kWide, -24)},
        {Shape(kOut, kOut, kPlanted, kLifted, -12), Long},
        {Shape(kUpright, kUpright, kPlanted, kPlanted), Plain, {}, kByTheHips},
        jump,
        {Shape(kHigh, kLow, kWide, kWide, 24), Plain, {kLeftWrist, kRightWrist}},
        {Shape(kOut, kOut, kWide, kWide, 0, 0.75F), Plain, {}, {{0, 4.6F}}},
        {Shape(kOut, kHigh, kLifted, kPlanted, 20), Plain, {kLeftAnkle, kRightWrist}},
        {Shape(kPuppet, kMuscle, kWide, kWide, 0, 0.55F), Long},
        jump,
        {Shape(kLow, kHigh, kWide, kWide, -24)},
        {Shape(kHigh, kHigh, kWide, kWide), Long, {kLeftWrist, kRightWrist}},
    };
}

}  // namespace trellis::PoseGame
