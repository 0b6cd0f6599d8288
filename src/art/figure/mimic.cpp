#include "art/figure/mimic.h"

#include "art/figure/anatomy.h"

namespace trellis::art {
namespace {

using Point = BodyPointIndex;

// A person's limbs, in lengths of their torso. The arms are on the short side, so that one held flat to
// the picture is never taken for foreshortened.
constexpr float kArmBone = 0.42F, kLeg = 1.5F;
constexpr float kMaxTilt = 45, kMaxCrouch = 0.36F;

/// The landmarks in the figure's own x and y, in torso lengths.
class BodyView {
public:
    BodyView(const BodyPose& body, bool reflected) : body_(body), reflected_(reflected) {
        unit_ = std::max(glm::length(Middle(Point::LeftShoulder) - Middle(Point::LeftHip)), 1.F);
    }

    /// Of a pair of landmarks, named by its left one, that which the figure's `side` follows.
    Vec2 At(Point left, int side) const {
        const Vec2 point = body_[static_cast<int>(left) + (reflected_ ? 1 - side : side)] / unit_;
        return {reflected_ ? -point.x : point.x, point.y};
    }
    Vec2 Middle(Point left) const { return (At(left, 0) + At(left, 1)) / 2.F; }
    /// Degrees by which the pair's right point is above its left.
    float Tilt(Point left) const {
        const Vec2 across = At(left, 1) - At(left, 0);
        return Clamp(std::atan2(across.y, std::abs(across.x)) * kRadToDeg, -kMaxTilt, kMaxTilt);
    }

private:
    const BodyPose& body_;
    bool reflected_;
    float unit_ = 1;
};

/// `lean` is the least that it points forwards, which keeps it clear of the trunk.
Vec3 BoneDirection(Vec2 seen, float lean) {
    const float hidden = std::sqrt(std::max(0.F, kArmBone * kArmBone - glm::dot(seen, seen)));
    return Normalized(Vec3(seen, std::max(hidden, lean * kArmBone)));
}

ArmPose ArmOf(const BodyView& view, int side, Quat toChest) {
    const Vec3 asRight{anatomy::Outward(side), 1, 1};
    const Vec2 elbow = view.At(Point::LeftElbow, side);
    Vec3 upper = toChest * BoneDirection(elbow - view.At(Point::LeftShoulder, side), 0.12F) * asRight;
    Vec3 lower = toChest * BoneDirection(view.At(Point::LeftWrist, side) - elbow, 0.4F) * asRight;
    // The big head and round trunk are in the way of an arm held straight up or down.
    const float clearance = upper.y * upper.y * (upper.y > 0 ? 0.5F : 0.16F);
    const Vec3 aside = kRight * clearance * Clamp01(1 - upper.x * 1.2F);
    if (upper.y > 0) lower = Normalized(lower + aside * 0.7F);
    upper = Normalized(upper + aside);

    const Vec2 swing = Normalized(Vec2(upper.x, upper.z)) * AngleBetween(-kUp, upper);
    const Vec3 fold = glm::inverse(FromToRotation(-kUp, upper)) * lower;
    return {swing.x, swing.y, AngleBetween(upper, lower), std::atan2(fold.x, fold.z) * kRadToDeg};
}

void PlaceFeet(const BodyView& view, Pose& pose) {
    constexpr float kFigureLeg = anatomy::kThigh + anatomy::kShin;
    std::array<Vec2, 2> reach;
    for (int side : {0, 1}) {
        const Vec2 leg = view.At(Point::LeftAnkle, side) - view.At(Point::LeftHip, side);
        reach[side] = leg * kFigureLeg / std::max(kLeg, glm::length(leg));
    }
    const float lowest = std::min(reach[0].y, reach[1].y);
    pose.shift.y = Clamp(-lowest - kFigureLeg, -kMaxCrouch, 0);
    pose.chest.x = -pose.shift.y * 50;
    pose.head.x = -pose.chest.x;
    for (int side : {0, 1}) {
        pose.feet[side] = {
            .out = reach[side].x * anatomy::Outward(side), .up = reach[side].y - lowest, .turn = 14};
    }
}

}  // namespace

Pose PoseOfBody(const BodyPose& body, const MimicOptions& options) {
    const BodyView view(body, options.facesPlayer);
    const Vec2 spine = view.Middle(Point::LeftShoulder) - view.Middle(Point::LeftHip);
    const float lean = Clamp(std::atan2(-spine.x, spine.y) * kRadToDeg, -kMaxTilt, kMaxTilt);
    const float roll = (lean + view.Tilt(Point::LeftShoulder)) / 2;

    Pose pose;
    pose.hips.z = options.legs ? roll * 0.3F : 0;
    pose.chest.z = roll - pose.hips.z;
    pose.head.z = (view.Tilt(Point::LeftEar) - roll) * 0.7F;
    if (options.legs) PlaceFeet(view, pose);
    const Quat toChest = glm::inverse(Euler(pose.hips) * Euler(pose.chest));
    for (int side : {0, 1}) pose.arms[side] = ArmOf(view, side, toChest);
    return pose;
}

}  // namespace trellis::art
