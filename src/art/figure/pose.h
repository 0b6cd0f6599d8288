#pragma once

#include <array>
#include <string>
#include <vector>

#include "art/figure/look.h"
#include "engine/animation/clip.h"

namespace trellis::art {

/// In degrees, meaning the same on either side. {90, 0, 0} is held out sideways, {0, 90, 0} points ahead,
/// {160, 0, 0} is up beside the head and {90, 0, 90, 90} shows off a muscle.
struct ArmPose {
    float out = 12;
    float forward = 0;
    float elbow = 14;
    float twist = 0;  ///< Where the elbow folds to: 0 forwards, 90 outwards and up, -90 inwards and down.
    float wrist = 0;  ///< Towards the palm.
};

/// Where a foot is put, in metres from its place when standing; the knee follows. Feet stay where they are
/// put, however the hips move.
struct FootPose {
    float out = 0.015F;
    float up = 0;
    float forward = 0;
    float pitch = 0;  ///< Degrees: positive stands on the toes, negative on the heel.
    float turn = 8;   ///< Degrees outwards, knee included.
};

/// A whole-body pose of the figure at its natural height. Turns are Euler degrees on top of the part below:
/// x bows forwards, y turns to its right, z tips to its left. Pairs are {left, right}.
struct Pose {
    Vec3 shift{0};  ///< Of the hips, in metres; down is a crouch.
    Vec3 hips{0};
    Vec3 chest{0};
    Vec3 head{0};
    std::array<ArmPose, 2> arms;
    std::array<FootPose, 2> feet;
};

constexpr std::array<ArmPose, 2> BothArms(ArmPose arm) {
    return {arm, arm};
}
constexpr std::array<FootPose, 2> BothFeet(FootPose foot) {
    return {foot, foot};
}
/// Left and right exchanged.
Pose Mirrored(const Pose& pose);

/// The local rotation of each joint in a pose.
struct JointRotations {
    struct Side {
        Quat upperArm, forearm, hand, thigh, shin, foot;
    };

    explicit JointRotations(const Pose& pose);

    Quat hips, chest, head;
    std::array<Side, 2> sides;
};

struct PoseKey {
    float time = 0;  ///< Seconds.
    Pose pose;
};

/// A clip for the figure that flows through the poses, the head and hands trailing a little, and ends at
/// the last. The face shows `mood`.
///
///     PoseClip("star", {{0, {}}, {0.5F, {.arms = BothArms({135}), .feet = BothFeet({0.2F})}}, {1, {}}});
AnimationClip PoseClip(std::string name, const std::vector<PoseKey>& keys, Mood mood = Mood::Happy);
/// A looping clip, back at its first pose (of time 0) after `seconds`.
AnimationClip PoseLoop(std::string name, float seconds, std::vector<PoseKey> keys, Mood mood = Mood::Happy);
/// A looping clip whose second half mirrors its first, which is all that the keys cover: gaits and dances.
AnimationClip PoseCycle(std::string name, float seconds, std::vector<PoseKey> keys, Mood mood = Mood::Happy);

/// The name of the clip signal that gives the figure this face.
std::string MoodSignal(Mood mood);

}  // namespace trellis::art
