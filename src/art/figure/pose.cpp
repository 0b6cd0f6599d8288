/*
 * Turns a few keyed body poses into an animation clip of joint rotations. PoseCycle adds mirrored
 * keys and hands over to PoseLoop, which closes the loop; PoseLoop and PoseClip both end in Bake.
 * Bake puts the keys on curves, samples them at even steps and has JointRotations solve the arms
 * and legs of each sample. Rotations and hip shift go into the clip together, since the legs are
 * solved for that very shift.
 */
#include "art/figure/pose.h"

#include <functional>
#include <stdexcept>

#include "art/figure/anatomy.h"
#include "engine/animation/ik.h"

namespace trellis::art {
namespace {

using namespace anatomy;

constexpr float kFramesPerSecond = 40;
/// Seconds by which the loose ends of the body trail the trunk.
constexpr float kTrail = 0.045F;

// Out and forward form one rotation vector, whose length is the angle and whose direction is the
// axis: out 30 and forward 40 make a single swing of 50 degrees. The twist stands on the right and
// so acts first. A swing of almost nothing has no direction, so kRight serves as its axis.
void PoseArm(const ArmPose& arm, float outward, JointRotations::Side& side) {
    const Vec3 swing{-arm.forward, 0, arm.out * outward};
    const float degrees = glm::length(swing);
    side.upperArm =
        AngleAxis(degrees, degrees > 1e-3F ? swing / degrees : kRight) * AngleAxis(arm.twist * outward, kUp);
    side.forearm = AngleAxis(-arm.elbow, kRight);
    side.hand = AngleAxis(-arm.wrist * outward, kForward);
}

/// How far the ankle rises when the foot rocks onto its toes or heel.
float AnkleLift(float pitch) {
    const float angle = pitch * kDegToRad;
    // The ankle circles the toe or heel: the sine term lifts it, the cosine term lowers it as it
    // tips over. The maximum keeps the result from going negative.
    return std::max(0.F,
                    std::sin(angle) * (pitch > 0 ? kToe : -kHeel) + kAnkleHeight * (std::cos(angle) - 1));
}

void PoseLeg(const FootPose& foot, float outward, Vec3 shift, Quat hips, JointRotations::Side& side) {
    const Vec3 ankle{(kHipSocket.x + foot.out) * outward, kAnkleHeight + foot.up + AnkleLift(foot.pitch),
                     foot.forward};
    const Quat toHips = glm::inverse(hips);
    // The ankle's target is brought into the space of the hips and measured from the socket, so
    // moving hips change the reach and not the place of the foot.
    const Vec3 reach = toHips * (ankle - kHips - shift) - kHipSocket * Vec3(outward, 1, 1);
    const Quat heading = AngleAxis(foot.turn * outward, kUp);
    const LimbRotations leg = SolveLimb({kThigh, kShin}, reach, toHips * heading * kRight);
    side.thigh = leg.upper;
    side.shin = leg.lower;
    // Undoing hips, thigh and shin leaves heading and pitch alone to decide how the foot stands.
    side.foot = glm::inverse(hips * leg.upper * leg.lower) * heading * AngleAxis(foot.pitch, kRight);
}

// The pointers lead into the given pose and hold only while it stays in place. Their order ties
// each of the 32 numbers to its curve; a field left out here would keep its default in every
// frame.
std::vector<float*> NumbersOf(Pose& pose) {
    std::vector<float*> numbers;
    for (Vec3* v : {&pose.shift, &pose.hips, &pose.chest, &pose.head}) {
        numbers.insert(numbers.end(), {&v->x, &v->y, &v->z});
    }
    for (ArmPose& arm : pose.arms) {
        numbers.insert(numbers.end(), {&arm.out, &arm.forward, &arm.elbow, &arm.twist, &arm.wrist});
    }
    for (FootPose& foot : pose.feet) {
        numbers.insert(numbers.end(), {&foot.out, &foot.up, &foot.forward, &foot.pitch, &foot.turn});
    }
    return numbers;
}

/// Interpolates every number of a pose on a curve of its own.
class PoseCurve {
public:
    PoseCurve(const std::vector<PoseKey>& keys, Wrap wrap) : length_(keys.back().time), wrap_(wrap) {
        std::vector<std::vector<AnimationCurve::Key>> columns;
        for (PoseKey key : keys) {
            const std::vector<float*> numbers = NumbersOf(key.pose);
            columns.resize(numbers.size());
            for (size_t i = 0; i < numbers.size(); ++i) columns[i].push_back({key.time, *numbers[i]});
        }
        for (const auto& column : columns)
            curves_.emplace_back(column, Interpolation::Smooth, wrap == Wrap::Loop);
    }

    // In a clip that ends, the lag shrinks once fewer than 0.135 s remain: 0.03 s before the end
    // it is 0.01 s, and at the end 0. A loop wraps instead, so its start trails the end of the
    // round before.
    Pose WithTrail(float time) const {
        // A clip that ends must arrive whole at its last pose.
        const float earlier = wrap_ == Wrap::Loop ? Repeat(time - kTrail, length_)
                                                  : time - std::min(kTrail, (length_ - time) / 3);
        const Pose trailing = At(earlier);
        Pose pose = At(time);
        pose.head = trailing.head;
        for (int side : {0, 1}) {
            pose.arms[side].elbow = Lerp(pose.arms[side].elbow, trailing.arms[side].elbow, 0.5F);
            pose.arms[side].wrist = trailing.arms[side].wrist;
        }
        return pose;
    }

private:
    Pose At(float time) const {
        Pose pose;
        const std::vector<float*> numbers = NumbersOf(pose);
        for (size_t i = 0; i < numbers.size(); ++i) *numbers[i] = curves_[i].Evaluate(time);
        return pose;
    }

    std::vector<AnimationCurve> curves_;
    float length_;
    Wrap wrap_;
};

void AddJointTracks(AnimationClip& clip, const std::vector<JointRotations>& frames) {
    const auto add = [&](const char* joint, auto pick) {
        std::vector<Quat> rotations;
        // The rotations go to the clip without times, so the frames have to be evenly spaced, as
        // Bake makes them.
        for (const JointRotations& frame : frames) rotations.push_back(std::invoke(pick, frame));
        clip.TurnThrough(joint, std::move(rotations));
    };
    add(kHipsName, &JointRotations::hips);
    add(kChestName, &JointRotations::chest);
    add(kHeadName, &JointRotations::head);
    using Side = JointRotations::Side;
    for (int side : {0, 1}) {
        const SideNames& names = kSideNames[side];
        for (const auto& limb : {std::pair{names.upperArm, &Side::upperArm},
                                 {names.forearm, &Side::forearm},
                                 {names.hand, &Side::hand},
                                 {names.thigh, &Side::thigh},
                                 {names.shin, &Side::shin},
                                 {names.foot, &Side::foot}}) {
            add(limb.first, [&](const JointRotations& frame) { return frame.sides[side].*limb.second; });
        }
    }
}

/// The legs are solved for every frame, since feet would slide and sink between rotations keyed far apart.
AnimationClip Bake(std::string name, const std::vector<PoseKey>& keys, Wrap wrap, Mood mood) {
    // Must come before the first use of keys.back(), here and in PoseCurve.
    if (keys.empty()) throw std::invalid_argument("The clip \"" + name + "\" has no poses");
    AnimationClip clip(std::move(name), keys.back().time, wrap);
    const PoseCurve curve(keys, wrap);
    // Rounded up, so that the last sample falls exactly on the end: 0.51 s gives 20.4, hence 21
    // steps and 22 frames. At least one step avoids a division by zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(clip.length * kFramesPerSecond)));
    std::vector<JointRotations> frames;
    std::vector<AnimationClip::Key> shifts;
    for (int step = 0; step <= steps; ++step) {
        const float time = clip.length * static_cast<float>(step) / static_cast<float>(steps);
        const Pose pose = curve.WithTrail(time);
        frames.emplace_back(pose);
        shifts.push_back({time, pose.shift});
    }
    AddJointTracks(clip, frames);
    clip.Move(kHipsName, shifts, Interpolation::Linear).Signal(0, MoodSignal(mood));
    return clip;
}

}  // namespace

// A reflection in x reverses sideways shifts and the turns about y and z, but not bowing about x.
// Limbs just swap places, as their numbers mean the same on either side.
Pose Mirrored(const Pose& pose) {
    const Vec3 flip{1, -1, -1};
    return {pose.shift * Vec3(-1, 1, 1),
            pose.hips * flip,
            pose.chest * flip,
            pose.head * flip,
            {pose.arms[1], pose.arms[0]},
            {pose.feet[1], pose.feet[0]}};
}

JointRotations::JointRotations(const Pose& pose)
    : hips(Euler(pose.hips)), chest(Euler(pose.chest)), head(Euler(pose.head)) {
    for (int side : {0, 1}) {
        PoseArm(pose.arms[side], Outward(side), sides[side]);
        PoseLeg(pose.feet[side], Outward(side), pose.shift, hips, sides[side]);
    }
}

AnimationClip PoseClip(std::string name, const std::vector<PoseKey>& keys, Mood mood) {
    return Bake(std::move(name), keys, Wrap::Once, mood);
}

AnimationClip PoseLoop(std::string name, float seconds, std::vector<PoseKey> keys, Mood mood) {
    if (!keys.empty()) keys.push_back({seconds, keys.front().pose});
    return Bake(std::move(name), keys, Wrap::Loop, mood);
}

AnimationClip PoseCycle(std::string name, float seconds, std::vector<PoseKey> keys, Mood mood) {
    // The count is fixed before the vector grows. In a cycle of 1 s, keys at 0 and 0.25 gain
    // mirrored ones at 0.5 and 0.75, and PoseLoop adds 1. Keys must stay below half of `seconds`
    // to keep this order.
    for (size_t i = 0, half = keys.size(); i < half; ++i) {
        keys.push_back({keys[i].time + seconds / 2, Mirrored(keys[i].pose)});
    }
    return PoseLoop(std::move(name), seconds, std::move(keys), mood);
}

std::string MoodSignal(Mood mood) {
    return "mood" + std::to_string(static_cast<int>(mood));
}

}  // namespace trellis::art
