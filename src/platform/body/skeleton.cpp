/*
 * Moves a jointed body towards its intent and works out where its landmarks show. Step turns the
 * intent into full-size units, then moves the trunk, the jump, the feet and the arms in that
 * order, since the feet are placed about x_ and the shoulders hang on a pelvis that depends on the
 * ankles and the jump. The Place methods derive own_ from that state, and the size is applied last
 * to give pose_. Positive y is up.
 */
#include "platform/body/skeleton.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace trellis::platform {
namespace {

using glm::vec2;
using glm::vec3;
using enum BodyPointIndex;

constexpr float kLegReach = Skeleton::kThigh + Skeleton::kShin;
constexpr float kStanceHalfWidth = 65;
constexpr float kMaxStride = 360;
constexpr float kMaxCrossStep = 150;
constexpr float kHighestKick = 520;
constexpr float kSquatDepth = 300;
constexpr float kSquatsPerSecond = 3;
constexpr float kBendDegreesPerSecond = 200;
constexpr float kElbowTurnRate = 18;
constexpr float kSecondsBetweenJumps = 0.12F;

constexpr float kKneeLiftPerStepRate = 45;
constexpr float kSideStepRate = 3;
constexpr float kSideStepKneeLift = 18;

constexpr vec2 kHangingWrist{45, -312};
constexpr vec2 kCircleCentre{90, -30};
// The centre lies 95 from the shoulder, so the far side of the circle, at 265, stays within the
// arm's reach of 320.
constexpr float kCircleRadius = 170;
constexpr float kFlapDegrees = 55;

// The right half of the face, from the base of the neck; the left half is its mirror image.
constexpr vec2 kNoseOffset{0, 92};
constexpr struct {
    BodyPointIndex left, right;
    vec2 offset;
} kFace[] = {{LeftEyeInner, RightEyeInner, {12, 114}},
             {LeftEye, RightEye, {22, 115}},
             {LeftEyeOuter, RightEyeOuter, {31, 114}},
             {LeftEar, RightEar, {46, 106}},
             {MouthLeft, MouthRight, {14, 72}}};

vec2 Direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

vec2 TurnClockwise(vec2 point, float degrees) {
    const vec2 turn = Direction(degrees);
    return {point.x * turn.x + point.y * turn.y, point.y * turn.x - point.x * turn.y};
}

// Shortens a number or a vector to the limit and keeps its sign or direction: -30 with a limit of
// 20 gives -20. A zero offset is returned without any division.
template <class T>
T Limited(T offset, float limit) {
    const float length = glm::length(offset);
    return length > limit ? offset * (limit / length) : offset;
}

template <class T>
void Approach(T& value, T target, float step) {
    value += Limited(target - value, step);
}

// Where the middle joint of a limb of two equal bones shows on the picture when it bends towards `bend`.
vec2 MiddleJoint(vec2 root, vec2 end, float bone, vec3 bend) {
    const float span = std::max(glm::distance(root, end), 1e-3F);
    const vec3 axis((end - root) / span, 0);
    // Capping at the bone's length keeps the square root below from a negative number when the
    // ends are too far apart.
    const float along = std::min(span / 2, bone);
    // Only the part of the bend at right angles to the limb counts. The tiny depth gives normalize
    // something to work on when the bend runs along the limb.
    const vec3 across = glm::normalize(bend - axis * glm::dot(bend, axis) + vec3(0, 0, 1e-4F));
    // With a span of 300 and bones of 160 the joint lies 150 along and about 56 across; the share
    // of that 56 that is depth is dropped, which shortens the limb on the picture.
    return root + vec2(axis * along + across * std::sqrt(bone * bone - along * along));
}

// From the shoulders down, each landmark of the right side follows its twin of the left.
BodyPointIndex OnSide(BodyPointIndex left, float sign) {
    return static_cast<BodyPointIndex>(static_cast<int>(left) + (sign > 0 ? 1 : 0));
}

// The first wish that is set wins, in the order hand, fromShoulder, angles, circles, flaps, and an
// arm with none hangs. The result is an offset from the shoulder and may exceed the arm's reach,
// which MoveArm cuts back.
vec2 WristFromShoulder(const ArmIntent& arm, vec2 shoulder, float sign, float phase, float lean) {
    const vec2 outwards{sign, 1};
    if (arm.hand) return *arm.hand - shoulder;
    if (arm.fromShoulder) return *arm.fromShoulder;
    if (arm.angles) {
        return Skeleton::kUpperArm * Direction(arm.angles->upperArm) +
               Skeleton::kForearm * Direction(arm.angles->forearm);
    }
    if (arm.circlesPerSecond != 0) return kCircleCentre * outwards + kCircleRadius * Direction(-360 * phase);
    if (arm.flapsPerSecond != 0) {
        const float raised = -kFlapDegrees * Direction(360 * phase).x;
        return TurnClockwise(Skeleton::kArmReach * Direction(raised) * outwards, lean);
    }
    return kHangingWrist * outwards;
}

}  // namespace

Skeleton::Skeleton(const BodyLimits& limits, float size) : limits(limits), size_(size) {
    left_.ankle = RestingAnkle(left_);
    right_.ankle = RestingAnkle(right_);
    // Places every landmark, so that Pose() is complete before the owner's first step.
    Step(1);
}

vec2 Skeleton::Unscaled(vec2 inPicture) const {
    // The inverse of the scaling that ends Step. At size 0.5 a hand wished at (100, 40) becomes
    // (200, 540), twice as far from the anchor; size_ must not be zero.
    return kSizeAnchor + (inPicture - kSizeAnchor) / size_;
}

BodyIntent Skeleton::InOwnUnits(const BodyIntent& asked) const {
    BodyIntent own = asked;
    own.x = Unscaled({asked.x, kFloorY}).x;
    for (ArmIntent* arm : {&own.leftArm, &own.rightArm}) {
        if (arm->hand) arm->hand = Unscaled(*arm->hand);
    }
    for (std::optional<vec2>* foot : {&own.leftFoot, &own.rightFoot}) {
        if (*foot) *foot = Unscaled(**foot);
    }
    return own;
}

void Skeleton::Step(float seconds) {
    wish_ = InOwnUnits(intent);
    MoveTrunk(seconds);
    MoveJump(seconds);
    MoveFeet(seconds);
    MoveArm(left_, wish_.leftArm, seconds);
    MoveArm(right_, wish_.rightArm, seconds);

    PlaceHead();
    for (const Side* side : {&left_, &right_}) {
        PlaceArm(*side);
        PlaceLeg(*side);
    }
    for (int point = 0; point < kBodyPointCount; ++point)
        pose_[point] = kSizeAnchor + (own_[point] - kSizeAnchor) * size_;
}

void Skeleton::MoveTrunk(float seconds) {
    const float bend = kBendDegreesPerSecond * seconds;
    // The lesser of the body's own limit and the general one applies, so a profile can slow a body
    // down but not lift it above human speed.
    Approach(x_, wish_.x, std::min(limits.stepSpeed, kMaxStepSpeed) * seconds);
    Approach(lean_, Limited(wish_.lean, kMaxLean), bend);
    Approach(headTilt_, Limited(wish_.headTilt, kMaxHeadTilt), bend);
    Approach(squat_, std::clamp(wish_.squat, 0.F, 1.F), kSquatsPerSecond * seconds);
}

void Skeleton::MoveJump(float seconds) {
    if (!IsAirborne()) {
        secondsOnGround_ += seconds;
        if (!wish_.jump || secondsOnGround_ < kSecondsBetweenJumps) return;
        // Cleared in the owner's intent, as wish_ is rebuilt from it each step: one request gives
        // one jump, and a request made in the air waits for the landing.
        intent.jump = false;
        secondsOnGround_ = 0;
        // The launch speed that just reaches the height: for 120 it is about 1128, and the top
        // comes after 0.21 s.
        riseSpeed_ = std::sqrt(
            2 * kGravity * std::clamp(wish_.jumpHeight, 0.F, std::min(limits.jumpHeight, kMaxJumpHeight)));
    }
    // Uses the mean speed over the step, so the arc does not depend on the frame rate.
    height_ = std::max(0.F, height_ + (riseSpeed_ - kGravity * seconds / 2) * seconds);
    riseSpeed_ -= kGravity * seconds;
}

void Skeleton::MoveFeet(float seconds) {
    const float walkRate = std::clamp(wish_.stepsPerSecond, 0.F, kMaxStepsPerSecond);
    const bool sideStepping = walkRate == 0 && std::abs(wish_.x - x_) > 1;
    kneeLift_ = sideStepping ? kSideStepKneeLift : kKneeLiftPerStepRate * walkRate;
    gaitPhase_ = glm::fract(gaitPhase_ + (sideStepping ? kSideStepRate : walkRate) / 2 * seconds);

    const auto move = [&](Side& side, const std::optional<vec2>& wish, const Side& other) {
        vec2 target = wish.value_or(RestingAnkle(side));
        // A foot leaves the floor only once the other one is back on it.
        const float highest = other.ankle.y > kFloorY + 1 ? 0 : kHighestKick;
        // Multiplying by the sign makes outwards positive for both feet: a left foot wished 400 to
        // the right of x_ stops at 150.
        target.x = x_ + side.sign * std::clamp(side.sign * (target.x - x_), -kMaxCrossStep, kMaxStride);
        target.y = std::clamp(target.y, kFloorY, kFloorY + highest);
        Approach(side.ankle, target, std::min(limits.footSpeed, kMaxFootSpeed) * seconds);
    };
    move(right_, wish_.rightFoot, left_);
    move(left_, wish_.leftFoot, right_);
}

void Skeleton::MoveArm(Side& side, const ArmIntent& arm, float seconds) {
    const float beat = arm.circlesPerSecond != 0 ? arm.circlesPerSecond : arm.flapsPerSecond;
    side.armPhase =
        beat == 0 ? 0 : glm::fract(side.armPhase + Limited(beat, kMaxArmBeatsPerSecond) * seconds);

    const vec2 shoulder = Shoulder(side);
    const vec2 wish = WristFromShoulder(arm, shoulder, side.sign, side.armPhase, lean_);
    // Being dragged along by the shoulder counts against the hand's speed.
    const vec2 dragged = shoulder + Limited(side.wrist - shoulder, kArmReach);
    // At 2500 a second and a step of 1/50 s the hand has 50 to spend; dragged by 20, it has 30
    // left.
    const float step =
        std::min({arm.speed, limits.handSpeed, kMaxHandSpeed}) * seconds - glm::distance(dragged, side.wrist);
    side.wrist = dragged;
    Approach(side.wrist, shoulder + Limited(wish, kArmReach), std::max(step, 0.F));

    const vec3 relaxed{0.45F * side.sign, -0.8F, 0.4F};
    const vec3 bend = arm.angles ? vec3(Direction(arm.angles->upperArm), 0) : relaxed;
    side.elbowBend = glm::mix(bend, side.elbowBend, std::exp(-kElbowTurnRate * seconds));
}

vec2 Skeleton::RestingAnkle(const Side& side) const {
    // The right foot swings in the first half of the phase and the left in the second, so this
    // gait does not lift both at once.
    const float swing = side.sign * std::sin(glm::two_pi<float>() * gaitPhase_);
    return {x_ + side.sign * kStanceHalfWidth, kFloorY + kneeLift_ * std::max(0.F, swing)};
}

vec2 Skeleton::Pelvis() const {
    float y = kFloorY + kLegReach - kSquatDepth * squat_;
    for (const Side* side : {&left_, &right_}) {
        const float aside = side->ankle.x - (x_ + side->sign * kHipHalfWidth);
        // Each leg caps the hips' height at what it can reach: an ankle 360 outwards from x_ is
        // 310 beyond its hip, so the hips stand at most 353 above it. The jump is added
        // afterwards, since the ankles are kept without it.
        y = std::min(y, side->ankle.y + std::sqrt(std::max(0.F, kLegReach * kLegReach - aside * aside)));
    }
    return {x_, y + height_};
}

vec2 Skeleton::OnTrunk(vec2 fromPelvis) const {
    return Pelvis() + TurnClockwise(fromPelvis, lean_);
}

vec2 Skeleton::Shoulder(const Side& side) const {
    return OnTrunk({side.sign * kShoulderHalfWidth, kTorsoLength});
}

void Skeleton::PlaceHead() {
    const vec2 neck = OnTrunk({0, kTorsoLength});
    const auto onHead = [&](vec2 offset) { return neck + TurnClockwise(offset, lean_ + headTilt_); };
    own_[Nose] = onHead(kNoseOffset);
    for (const auto& [left, right, offset] : kFace) {
        own_[left] = onHead({-offset.x, offset.y});
        own_[right] = onHead(offset);
    }
}

void Skeleton::PlaceArm(const Side& side) {
    const auto place = [&](BodyPointIndex left, vec2 at) { own_[OnSide(left, side.sign)] = at; };
    const vec2 shoulder = Shoulder(side);
    const vec2 elbow = MiddleJoint(shoulder, side.wrist, kUpperArm, side.elbowBend);
    // Shorter than 1 when the forearm points into or out of the picture, so the hand shortens with
    // it.
    const vec2 along = (side.wrist - elbow) / kForearm;
    const vec2 thumbwards = side.sign * vec2(along.y, -along.x);
    place(LeftShoulder, shoulder);
    place(LeftElbow, elbow);
    place(LeftWrist, side.wrist);
    place(LeftPinky, side.wrist + 40.F * along - 12.F * thumbwards);
    place(LeftIndex, side.wrist + 44.F * along + 6.F * thumbwards);
    place(LeftThumb, side.wrist + 24.F * along + 16.F * thumbwards);
}

void Skeleton::PlaceLeg(const Side& side) {
    const auto place = [&](BodyPointIndex left, vec2 at) { own_[OnSide(left, side.sign)] = at; };
    const vec2 hip = Pelvis() + vec2(side.sign * kHipHalfWidth, 0);
    // The ankle may trail behind a moving trunk, so the leg's length is enforced here.
    const vec2 ankle = hip + Limited(side.ankle + vec2(0, height_) - hip, kLegReach);
    place(LeftHip, hip);
    place(LeftKnee, MiddleJoint(hip, ankle, kThigh, {0.3F * side.sign, 0.3F, -1}));
    place(LeftAnkle, ankle);
    place(LeftHeel, ankle + vec2(-4 * side.sign, -22));
    place(LeftFootIndex, ankle + vec2(18 * side.sign, -32));
}

const BodyPose& StandingPose() {
    static const BodyPose kPose = Skeleton().Pose();
    return kPose;
}

}  // namespace trellis::platform
