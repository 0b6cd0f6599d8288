/*
 * Once a step, casts a ray down from each wheel of a body that is not kinematic and turns the
 * nearest ground hit into a contact made of four impulse rows. The contacts are then solved in
 * several passes, because wheels on one body change each other's speeds. Rows apply impulses
 * straight to the body's velocity, so each row sees the work of those before it. Within a contact
 * the order counts: the two rows that hold the wheel up come first, since their impulses limit the
 * tyre's grip.
 */
#include "engine/physics/internal/bullet_wheels.h"

#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/simulation.h"
#include "engine/physics/wheel_collider.h"

namespace trellis::physics {
namespace {

constexpr btScalar kStep = Clock::kFixedStep;
constexpr int kIterations = 12;
// The share of a bottomed-out wheel's overlap with the ground that one step undoes.
constexpr btScalar kRecovery = 0.2;

// One direction in which the ground pushes a point of the body, with the impulse given so far.
class Row {
public:
    Row(btRigidBody& body, Vec3 point, Vec3 direction)
        : body_(body),
          lever_(ToBullet(point) - body.getCenterOfMassPosition()),
          direction_(ToBullet(direction)),
          yield_(body.computeImpulseDenominator(ToBullet(point), direction_)) {}

    btScalar Speed() const { return body_.getVelocityInLocalPoint(lever_).dot(direction_); }
    btScalar Impulse() const { return impulse_; }

    // Brings the speed to `target`, less `softness` for each unit of impulse, as far as the limits allow.
    void Solve(btScalar target, btScalar least, btScalar most, btScalar softness = 0) {
        // The limits apply to the running total, not to this change, so a later pass can take back
        // part of an earlier push. With a yield of 0.5, a speed of -2 and a target of 0, the
        // impulse becomes 4. If another wheel then lifts the speed to 1, the total falls to 2.
        const btScalar wanted = impulse_ + (target - Speed() - softness * impulse_) / (yield_ + softness);
        const btScalar allowed = std::clamp(wanted, least, most);
        body_.applyImpulse(direction_ * (allowed - impulse_), lever_);
        impulse_ = allowed;
    }

private:
    btRigidBody& body_;
    btVector3 lever_;
    btVector3 direction_;
    // Change of speed along the direction for one unit of impulse.
    btScalar yield_;
    btScalar impulse_ = 0;
};

}  // namespace

// A wheel on the ground, for one step.
class WheelContact {
public:
    static std::optional<WheelContact> Find(WheelCollider& wheel, BulletBody& body, Simulation& simulation) {
        const float reach = wheel.suspensionDistance + wheel.radius;
        const QueryFilter filter{.layers = wheel.groundLayers, .ignoreTriggers = true};
        auto hits = simulation.CastRay(wheel.object.Position(), -wheel.object.Up(), reach, filter);
        std::erase_if(hits, [&](const RayHit& hit) { return hit.collider->object.IsWithin(body.object); });
        wheel.grounded_ = !hits.empty();
        // Hits come sorted by distance, so the first is the nearest. With a suspension of 0.3 and
        // a radius of 0.4, a hit at 0.5 compresses by 0.2, and one at 0.3 is capped at 0.3.
        wheel.compression_ = hits.empty() ? 0 : std::min(reach - hits[0].distance, wheel.suspensionDistance);
        if (hits.empty()) return std::nullopt;

        const RayHit& hit = hits[0];
        const Vec3 axle = wheel.object.Rotation() * AngleAxis(wheel.steerAngle, kUp) * kRight;
        const Vec3 heading = Normalized(glm::cross(axle, hit.normal));
        // An axle parallel to the normal leaves no rolling direction, so there is nothing to
        // solve.
        if (heading == Vec3(0)) return std::nullopt;
        return WheelContact(wheel, body.Native(), hit, heading);
    }

    void Solve() {
        // The spring's force is taken at the end of the step, which no stiffness can make overshoot.
        const btScalar resistance = wheel_.spring * kStep + wheel_.damper;
        // With neither spring nor damper the divisions below would be by zero.
        if (resistance > 0) {
            const btScalar depth = wheel_.compression_ * upright_;
            spring_.Solve(wheel_.spring * depth / resistance, 0, BT_LARGE_FLOAT, 1 / (resistance * kStep));
        }
        // With travel left, the target lets the wheel sink just fast enough to use it up in this
        // step. Once bottomed out by 0.05, it asks for a speed that undoes 0.01.
        stop_.Solve(-travelLeft_ * (travelLeft_ < 0 ? kRecovery : 1) / kStep, 0, BT_LARGE_FLOAT);

        const btScalar hold = wheel_.grip * (spring_.Impulse() + stop_.Impulse());
        const btScalar drive = wheel_.motorTorque / wheel_.radius * kStep;
        const btScalar brake = (wheel_.brakeTorque + wheel_.rollingResistance) / wheel_.radius * kStep;
        // The target is standstill and the motor only shifts the limits. A drive of 5 and a brake
        // of 2 allow 3 to 7, so the car is pushed on; a drive of 1 and a brake of 3 allow -2 to 4,
        // which can hold it still.
        along_.Solve(0, std::clamp(drive - brake, -hold, hold), std::clamp(drive + brake, -hold, hold));
        across_.Solve(0, -hold * wheel_.sidewaysStiffness, hold * wheel_.sidewaysStiffness);
        // Taken from the body's speed over the ground, as the wheel has no spin of its own.
        wheel_.rpm_ = static_cast<float>(along_.Speed()) / (2 * kPi * wheel_.radius) * 60;
    }

private:
    WheelContact(WheelCollider& wheel, btRigidBody& body, const RayHit& hit, Vec3 heading)
        : wheel_(wheel),
          upright_(glm::dot(hit.normal, wheel.object.Up())),
          travelLeft_((hit.distance - wheel.radius) * upright_),
          spring_(body, hit.point, hit.normal),
          stop_(spring_),
          along_(body, ForcePoint(wheel, hit), heading),
          across_(body, ForcePoint(wheel, hit), glm::cross(hit.normal, heading)) {}

    static Vec3 ForcePoint(const WheelCollider& wheel, const RayHit& hit) {
        return hit.point + wheel.object.Up() * wheel.forceAppPointDistance;
    }

    WheelCollider& wheel_;
    // The cosine between the suspension and the ground's normal.
    float upright_;
    float travelLeft_;
    Row spring_;
    // Starts as a copy of the unused spring row, so it must be declared after that one. From then
    // on it sums its own impulse.
    Row stop_;
    Row along_;
    Row across_;
};

void SolveWheels(BulletBody& body, Simulation& simulation) {
    if (body.kinematic) return;
    std::vector<WheelContact> contacts;
    for (WheelCollider* wheel : static_cast<const Rigidbody&>(body.body).Wheels()) {
        if (const auto contact = WheelContact::Find(*wheel, body, simulation)) contacts.push_back(*contact);
    }
    for (int i = 0; i < kIterations; ++i) {
        for (WheelContact& contact : contacts) contact.Solve();
    }
}

}  // namespace trellis::physics
