#include "engine/physics/character_joint.h"

#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/bullet_simulation.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace trellis {
namespace {

// Bullet numbers the three slides before the three turns.
constexpr int kFirstTurn = 3;

physics::BulletSimulation& SimulationOf(const Component& component) {
    return static_cast<physics::BulletSimulation&>(component.GetWorld().Use<Physics>().Internals());
}

// Turns x onto `twist` and y towards `swing`.
Quat JointFrame(Vec3 twist, Vec3 swing) {
    const Vec3 across = Normalized(glm::cross(twist, swing));
    return across == Vec3(0) ? FromToRotation(kRight, twist)
                             : LookRotation(across, glm::cross(across, twist));
}

}  // namespace

CharacterJoint::CharacterJoint(Rigidbody& connected) : connected_(connected) {}

CharacterJoint::~CharacterJoint() = default;

void CharacterJoint::OnCreate() {
    const Quat toConnected = glm::inverse(connected_->Rotation());
    frame_ = JointFrame(axis, swingAxis);
    connectedAnchor_ = toConnected * (body_.Position() - connected_->Position());
    connectedFrame_ = toConnected * body_.Rotation() * frame_;
}

void CharacterJoint::OnFixedUpdate() {
    if (!connected_) return;
    Project();
    physics::BulletSimulation& simulation = SimulationOf(*this);
    btRigidBody* own = simulation.NativeBody(body_);
    btRigidBody* other = simulation.NativeBody(*connected_);
    if (!own || !other) return;

    // Bullet measures from the centres of mass, which may move.
    const btTransform inOwn = physics::ToBullet({-body_.CenterOfMass(), frame_});
    const btTransform inOther =
        physics::ToBullet({connectedAnchor_ - connected_->CenterOfMass(), connectedFrame_});
    if (!IsInWorld()) {
        native_ = std::make_unique<btGeneric6DofSpring2Constraint>(*own, *other, inOwn, inOther);
        simulation.Dynamics().addConstraint(native_.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
    }
    native_->setFrames(inOwn, inOther);
    Limit(0, lowTwistLimit, highTwistLimit, twistLimitSpring);
    Limit(1, {-swing1Limit.limit}, swing1Limit, swingLimitSpring);
    Limit(2, {-swing2Limit.limit}, swing2Limit, swingLimitSpring);
}

// A body that is disabled takes the constraints on it out of the world.
bool CharacterJoint::IsInWorld() const {
    const btDiscreteDynamicsWorld& world = SimulationOf(*this).Dynamics();
    for (int i = 0; i < world.getNumConstraints(); ++i) {
        if (world.getConstraint(i) == native_.get()) return true;
    }
    return false;
}

void CharacterJoint::Release() {
    if (IsInWorld()) SimulationOf(*this).Dynamics().removeConstraint(native_.get());
    native_.reset();
}

void CharacterJoint::Project() {
    const Vec3 place = connected_->Position() + connected_->Rotation() * connectedAnchor_;
    if (glm::distance(body_.Position(), place) > projectionDistance && enableProjection)
        object.SetPosition(place);
}

void CharacterJoint::Limit(int index, JointLimit low, JointLimit high, LimitSpring spring) {
    const int turn = kFirstTurn + index;
    const float least = low.limit * kDegToRad;
    const float most = high.limit * kDegToRad;
    if (spring.spring <= 0) {
        native_->setLimit(turn, least, most);
        native_->setBounce(turn, std::max(low.bounciness, high.bounciness));
        return;
    }
    // Bullet's own springs divide infinity by infinity when a body is frozen. A range that ends before it
    // begins leaves the axis free.
    native_->setLimit(turn, 1, -1);
    const auto angle = static_cast<float>(native_->getAngle(index));
    const float excess = angle - Clamp(angle, least, most);
    if (excess != 0) PushBack(glm::mat3_cast(frame_)[index], excess, spring);
}

// Damped as a spring that is solved implicitly is, and no stiffer than one step can bear.
void CharacterJoint::PushBack(Vec3 localAxis, float excess, LimitSpring spring) {
    constexpr float dt = Clock::kFixedStep;
    const Vec3 lever = glm::cross(body_.CenterOfMass(), localAxis);
    const float inertia =
        glm::dot(body_.InertiaTensor(), localAxis * localAxis) + body_.mass * glm::dot(lever, lever);
    const float stiffness = std::min(spring.spring, inertia / (2 * dt * dt));
    const float damping = std::min(spring.damper + stiffness * dt, inertia / dt);
    const Vec3 about = body_.Rotation() * localAxis;
    const float rate = glm::dot(body_.angularVelocity - connected_->angularVelocity, about);
    const Vec3 torque = about * (stiffness * excess + damping * rate);
    body_.AddTorque(-torque);
    connected_->AddTorque(torque);
}

}  // namespace trellis
