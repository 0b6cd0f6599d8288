/*
 * Mirrors 2D colliders and bodies into a Box2D world. A collider keeps shapes in its own space for
 * bounds, overlaps and rays, and has a native body only if it stands alone; a body that is not
 * kinematic collects fixtures from its parts instead. BeforeSolve writes mass, pose and velocity
 * to the native body, and AfterSolve brings the result back to the component. Box2D knows no z and
 * no tilt, so AfterSolve keeps those of the old pose.
 */
#include "engine/physics/internal/box2d_proxies.h"

#include <algorithm>

#include "engine/physics/physics_base.h"

namespace trellis::physics {
namespace {

b2Body* CreateBody(b2World& world, b2BodyType type, const Pose& pose) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = ToBox2d(pose.position);
    definition.angle = PlanarAngle(pose.rotation);
    return world.CreateBody(&definition);
}

// Clears the caller's pointer too, so a second call does nothing. Box2D destroys the fixtures
// along with their body.
void DestroyBody(b2World& world, b2Body*& body) {
    if (body) world.DestroyBody(std::exchange(body, nullptr));
}

void SetState(b2Body& body, const Pose& pose, const Motion& motion) {
    body.SetTransform(ToBox2d(pose.position), PlanarAngle(pose.rotation));
    body.SetLinearVelocity(ToBox2d(motion.velocity));
    body.SetAngularVelocity(motion.spin.z);
}

}  // namespace

Box2dCollider::~Box2dCollider() {
    DestroyBody(world_, native_);
}

Box2dShapes Box2dCollider::ShapesAt(const Pose& place) const {
    return MakeBox2dShapes(static_cast<const Collider2D&>(collider), scale, ToBox2d(place));
}

void Box2dCollider::Rebuild() {
    DestroyBody(world_, native_);
    shapes_ = ShapesAt({});
    Follow();
    if (!StandsAlone()) return;
    native_ = CreateBody(world_, b2_staticBody, pose);
    // No offset, since the native body itself stands at the collider's pose.
    AddTo(*native_, {});
}

void Box2dCollider::AddTo(b2Body& host, const Pose& place) const {
    // Made anew, because the host's space may differ from the collider's. CreateFixture copies
    // each shape, so these may go afterwards.
    for (const auto& shape : ShapesAt(place)) {
        b2FixtureDef fixture;
        fixture.shape = shape.get();
        // With density 1 the mass equals the area, from which Box2dBody::Rebuild works out the
        // spread.
        fixture.density = 1;
        // Cast to ColliderProxy before the number is made; whoever reads it back must cast to that
        // same type.
        fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(static_cast<const ColliderProxy*>(this));
        host.CreateFixture(&fixture);
    }
}

void Box2dCollider::Glide(const Pose& from, const Motion& motion) {
    // Must precede SetState, as Box2D ignores velocities set on a static body. The body stays
    // kinematic until the next Rebuild. Needs native_, so a collider that stands alone.
    if (from != pose) native_->SetType(b2_kinematicBody);
    SetState(*native_, from, motion);
}

Bounds Box2dCollider::WorldBounds() const {
    if (shapes_.empty()) return {FromBox2d(transform_.p), FromBox2d(transform_.p)};
    b2AABB all, piece;
    shapes_.front()->ComputeAABB(&all, transform_, 0);
    for (std::size_t i = 1; i < shapes_.size(); ++i) {
        shapes_[i]->ComputeAABB(&piece, transform_, 0);
        all.Combine(piece);
    }
    return {FromBox2d(all.lowerBound), FromBox2d(all.upperBound)};
}

bool Box2dCollider::Touches(const b2Shape& other, const b2Transform& where) const {
    return std::ranges::any_of(shapes_, [&](const auto& shape) {
        return b2TestOverlap(shape.get(), 0, &other, 0, transform_, where);
    });
}

bool Box2dCollider::Overlaps(const ColliderProxy& other) const {
    return std::ranges::any_of(shapes_, [&](const auto& shape) {
        return static_cast<const Box2dCollider&>(other).Touches(*shape, transform_);
    });
}

bool Box2dCollider::IsWithin(Vec3 center, float radius) const {
    b2CircleShape probe;
    probe.m_radius = radius;
    return Touches(probe, ToBox2d(Pose{.position = center}));
}

std::optional<RayHit> Box2dCollider::CastRay(Vec3 origin, Vec3 direction, float length) const {
    // Without this, a ray that starts inside one piece could still hit another piece of the same
    // collider.
    if (IsWithin(origin, 0)) return std::nullopt;
    b2RayCastInput ray{ToBox2d(origin), ToBox2d(origin + direction * length), 1};
    std::optional<RayHit> nearest;
    for (const auto& shape : shapes_) {
        b2RayCastOutput hit;
        if (!shape->RayCast(&hit, ray, transform_, 0)) continue;
        // Shortens the ray so that later shapes answer only if they are nearer. With length 10, a
        // hit at 0.4 lies at distance 4, and a shape at 0.7 no longer counts. Distances hold for a
        // direction of unit length.
        ray.maxFraction = hit.fraction;
        const float distance = hit.fraction * length;
        nearest = {&collider, origin + direction * distance, FromBox2d(hit.normal), distance};
    }
    return nearest;
}

Box2dBody::Box2dBody(BodyBase& source, b2World& world)
    : BodyProxy(source), rigidbody_(static_cast<Rigidbody2D&>(source)), world_(world) {}

Box2dBody::~Box2dBody() {
    DestroyBody(world_, native_);
}

void Box2dBody::Rebuild() {
    DestroyBody(world_, native_);
    spread = {};
    // A kinematic body gets no native body, so BeforeSolve and AfterSolve pass it by.
    if (kinematic) return;
    native_ = CreateBody(world_, b2_dynamicBody, pose);
    for (const ColliderProxy* part : parts)
        static_cast<const Box2dCollider*>(part)->AddTo(*native_, part->onCarrier);
    if (!native_->GetFixtureList()) return;
    const b2Vec2 center = native_->GetLocalCenter();
    // Box2D gives the inertia about the body's origin; this makes it per unit of mass and about
    // the centre of mass. A 2 x 2 box centred at (3, 0) has mass 4 and inertia 38.67, so 9.67 - 9
    // leaves 0.67. BeforeSolve reverses the shift with the real mass.
    spread = {FromBox2d(center), Vec3(native_->GetInertia() / native_->GetMass() - center.LengthSquared())};
}

void Box2dBody::BeforeSolve() {
    if (!native_) return;
    const Vec3 inertia = spread.inertia * Mass();
    const b2Vec2 center = ToBox2d(CenterOfMass());
    // Box2D takes the inertia about the origin, and 0 for a body that does not turn.
    const b2MassData mass{Mass(), center,
                          body.freezeRotation.z ? 0 : inertia.z + Mass() * center.LengthSquared()};
    // Comes before SetState, because Box2D alters the linear velocity when the centre of mass
    // moves, and SetState then overwrites it.
    native_->SetMassData(&mass);
    const Motion before{Vec3(rigidbody_.velocity, 0), {0, 0, rigidbody_.angularVelocity}};
    SetState(*native_, pose, Accelerate(before, PhysicsBase::kGravity * rigidbody_.gravityScale, inertia));
}

void Box2dBody::AfterSolve() {
    if (!native_) return;
    const Motion motion =
        Constrain({FromBox2d(native_->GetLinearVelocity()), {0, 0, native_->GetAngularVelocity()}});
    // Written back to the component, where the next BeforeSolve starts from it.
    rigidbody_.velocity = motion.velocity;
    rigidbody_.angularVelocity = motion.spin.z;
    // Only the change about z is laid over the old rotation, which keeps any tilt: from 30 to 35
    // degrees it turns by 5. Normalizing stops rounding errors from adding up over the steps.
    const Quat turn = glm::angleAxis(native_->GetAngle() - PlanarAngle(pose.rotation), kForward);
    Arrive({FromBox2d(native_->GetPosition()) + Vec3(0, 0, pose.position.z),
            glm::normalize(turn * pose.rotation)});
}

}  // namespace trellis::physics
