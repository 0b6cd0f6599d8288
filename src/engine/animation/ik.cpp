/*
 * Bends limbs and turns heads towards targets, starting from their current pose. `SolveLimb` is
 * pure geometry on the triangle formed by two bones and the reach; `IkGoal` measures that triangle
 * from the objects and blends the result in by weight.
 */
#include "engine/animation/ik.h"

namespace trellis {
namespace {

/// The angle of a triangle between sides `a` and `b`.
float AngleOpposite(float opposite, float a, float b) {
    // The clamp covers triangles that cannot close: bones of 1 and 1 with a reach of 3 give a
    // cosine of -3.5, held at -1, so the limb is straight instead of NaN.
    return std::acos(Clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1, 1)) * kRadToDeg;
}

}  // namespace

LimbRotations SolveLimb(const LimbShape& limb, Vec3 reach, Vec3 hinge) {
    const Vec3 up = -Normalized(reach);
    // A target on the limb's root gives no direction, so the lower bone folds back onto the upper.
    if (up == Vec3(0)) return {kNoRotation, AngleAxis(180, kRight)};

    const Vec3 forward = Normalized(glm::cross(hinge, up));
    const Quat aim = forward == Vec3(0) ? FromToRotation(kUp, up) : LookRotation(forward, up);
    const float distance = glm::length(reach);
    // Bones of 1 and 1 with a reach of 1.414 give a lift of 45 and a bend of 90. The two turn
    // opposite ways, which brings the end back onto the line of reach.
    const float lift = AngleOpposite(limb.lowerLength, limb.upperLength, distance);
    const float bend = 180 - AngleOpposite(distance, limb.upperLength, limb.lowerLength);
    return {aim * AngleAxis(-limb.fold * lift, kRight), AngleAxis(limb.fold * bend, kRight)};
}

void IkGoal::Apply() const {
    if (!end || !target || !IsFinite(target->Position())) return;
    // The limb is read off the hierarchy, and the reach is measured in the space of the upper
    // joint's parent, so `end` needs three ancestors.
    Object& lower = *end->Parent();
    Object& upper = *lower.Parent();
    if (weight > 0) {
        const LimbShape limb{glm::length(lower.LocalPosition()), glm::length(end->LocalPosition()), fold};
        const Vec3 reach = upper.Parent()->InverseTransformPoint(target->Position()) - upper.LocalPosition();
        if (!IsFinite(reach)) return;
        const LimbRotations solved = SolveLimb(limb, reach, upper.LocalRotation() * kRight);
        upper.SetLocalRotation(Slerp(upper.LocalRotation(), solved.upper, weight));
        lower.SetLocalRotation(Slerp(lower.LocalRotation(), solved.lower, weight));
    }
    // Comes after the joints, whose turning would carry the end's world rotation along.
    if (rotationWeight > 0) end->SetRotation(Slerp(end->Rotation(), target->Rotation(), rotationWeight));
}

void LookGoal::Apply() const {
    if (!head || !target || weight <= 0) return;
    const Vec3 direction = target->Position() - head->Position();
    if (!IsFinite(direction) || Normalized(direction) == Vec3(0)) return;
    const Quat posed = head->Rotation();
    // The limit applies before the weight: at 70 degrees and weight 0.5, a target 100 degrees away
    // turns the head by 35.
    const Quat facing = RotateTowards(posed, LookRotation(direction, head->Parent()->Up()), maxDegrees);
    head->SetRotation(Slerp(posed, facing, weight));
}

}  // namespace trellis
