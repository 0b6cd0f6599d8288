/*
 * Keeps a body's simulated pose apart from the scene transform that displays it. Outside changes
 * are read into the pose, a step starts from there, the solver's result arrives, and a blend of
 * the last two poses is written back. The remembered transform and its version tell this class's
 * own writes from those of others, so reads and writes must both end by remembering. Queued
 * pushes, gravity, drag and limits are turned into the velocities that go to the solver.
 */
#include "engine/physics/internal/proxies.h"

#include <algorithm>

namespace trellis::physics {
namespace {

// These floors keep divisions by mass and inertia finite when either is zero.
constexpr float kLeastMass = 1e-7F;
constexpr float kLeastInertia = 1e-12F;
// Smaller differences are rounding on the way through the hierarchy, not moves.
constexpr float kRounding = 1e-6F;

bool Differs(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, so the nearer of the two counts.
    return std::min(glm::length(a - b), glm::length(a + b)) > kRounding;
}

}  // namespace

BodyProxy::BodyProxy(BodyBase& source) : body(source), object(source.object), kinematic(source.isKinematic) {
    Remember();
    pose = previous_ = shown_;
}

void BodyProxy::Remember() {
    shown_ = {object.Position(), object.Rotation()};
    version_ = object.TransformVersion();
}

// Axis by axis, so that a game which sets only x does not pull y and z back to their interpolated values.
void BodyProxy::ReadTransform() {
    if (!IsDisplaced()) return;
    const Pose before = shown_;
    Remember();
    // Grows with the distance from the origin, as float rounding does: 0.001 at 1000 units.
    const float tolerance = kRounding * glm::length(shown_.position);
    for (int axis = 0; axis < 3; ++axis) {
        const float now = shown_.position[axis];
        const bool same =
            now == before.position[axis] || (!kinematic && std::abs(now - before.position[axis]) < tolerance);
        // Setting both poses makes this a teleport: nothing is interpolated across it and Travel
        // leaves it out. An axis that is not finite keeps its simulated value.
        if (!same && std::isfinite(now)) pose.position[axis] = previous_.position[axis] = now;
    }
    if (Differs(shown_.rotation, before.rotation)) pose.rotation = previous_.rotation = shown_.rotation;
}

void BodyProxy::WriteTransform(float blend) {
    Pose target = pose;
    if (blend < 1 && body.interpolate) {
        // From 2 to 4 with a blend of 0.25 shows 2.5.
        target.position = previous_.position + (pose.position - previous_.position) * blend;
        if (previous_.rotation != pose.rotation) {
            target.rotation = glm::slerp(previous_.rotation, pose.rotation, blend);
        }
    }
    const bool displaced = IsDisplaced();
    if (!displaced && target == shown_) return;
    // Once something else has moved the transform, what was remembered no longer describes it, so
    // both parts are written even if they look unchanged.
    if (displaced || target.position != shown_.position) object.SetPosition(target.position);
    if (displaced || target.rotation != shown_.rotation) object.SetRotation(target.rotation);
    Remember();
}

void BodyProxy::BeginStep() {
    ReadTransform();
    previous_ = pose;
    // Set after the previous pose was stored, so this counts as movement within the step and not
    // as a teleport.
    if (body.nextPosition_ && IsFinite(*body.nextPosition_)) pose.position = *body.nextPosition_;
    if (body.nextRotation_) pose.rotation = glm::normalize(*body.nextRotation_);
    body.nextPosition_.reset();
    body.nextRotation_.reset();
    // Otherwise pushes would pile up and all act at once when the body stops being kinematic.
    if (body.isKinematic) body.pushes_.clear();
    // Written at once, so that the Sync which follows in Simulation::Step finds the colliders at
    // the new place.
    if (previous_ != pose) WriteTransform(1);
}

Motion BodyProxy::Effect(const BodyBase::Push& push, Vec3 inertia) const {
    const bool lasts = push.mode == ForceMode::Force || push.mode == ForceMode::Acceleration;
    const bool weighed = push.mode == ForceMode::Force || push.mode == ForceMode::Impulse;
    const float time = lasts ? Clock::kFixedStep : 1;
    const auto turn = [&](Vec3 torque) {
        // Inertia is known along the body's axes, so the torque is turned into them, divided axis
        // by axis and turned back.
        return pose.rotation * (glm::inverse(pose.rotation) * torque / glm::max(inertia, kLeastInertia));
    };
    // A push of 10 on a mass of 2 gives 5 as an impulse, and 5 times the step as a force.
    const Vec3 velocity = push.force * time / (weighed ? Mass() : 1);
    if (!push.point) return {velocity, (weighed ? turn(push.torque) : push.torque) * time};
    const Vec3 lever = *push.point - (pose.position + pose.rotation * CenterOfMass());
    // Multiplying by the mass gives back the impulse in each mode, with the time already in it.
    return {velocity, turn(glm::cross(lever, velocity * Mass()))};
}

Motion BodyProxy::Accelerate(Motion motion, Vec3 gravity, Vec3 inertia) {
    for (const BodyBase::Push& push : body.pushes_) {
        const Motion effect = Effect(push, inertia);
        if (!IsFinite(effect.velocity + effect.spin)) continue;
        motion.velocity += effect.velocity;
        motion.spin += effect.spin;
    }
    body.pushes_.clear();
    // Dividing by the drag can slow a body but never reverse it, however large the drag: a product
    // of 1 halves the speed.
    return Constrain({(motion.velocity + gravity * Clock::kFixedStep) / (1 + body.drag * Clock::kFixedStep),
                      motion.spin / (1 + body.angularDrag * Clock::kFixedStep)});
}

Motion BodyProxy::Constrain(Motion motion) const {
    if (!IsFinite(motion.velocity + motion.spin)) return {};
    motion.velocity *= FreeAxes(body.freezePosition);
    motion.spin *= FreeAxes(body.freezeRotation);
    const float rate = glm::length(motion.spin);
    // Scaling the whole vector keeps the axis of the spin: 14 about y with a limit of 7 becomes 7
    // about y.
    if (rate > body.maxAngularVelocity) motion.spin *= body.maxAngularVelocity / rate;
    return motion;
}

void BodyProxy::Arrive(const Pose& solved) {
    const Vec3 free = FreeAxes(body.freezePosition);
    pose.position = solved.position * free + pose.position * (1.F - free);
    // Rotation is held only when all three axes are frozen. With fewer, the freeze acts through
    // the spin in Constrain.
    if (FreeAxes(body.freezeRotation) != Vec3()) pose.rotation = solved.rotation;
}

float BodyProxy::Mass() const {
    return std::max(body.mass, kLeastMass);
}

}  // namespace trellis::physics
