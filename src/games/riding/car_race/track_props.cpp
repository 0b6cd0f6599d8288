/*
 * Gives the track's props their behaviour when something touches them: boost pads and puddles act
 * on the tyre, while exploders fall apart into their children. A swapToExploder stands in for an
 * exploder until it is touched, then creates one and bursts it at once. Puddles and exploders
 * share a pattern: a timer sets cleanup, and OnUpdate then removes them bit by bit or once out of
 * view.
 */
#include "games/riding/car_race/track_props.h"

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "games/riding/car_race/wheel.h"

namespace trellis::CarRace {
namespace {

constexpr float kNewPuddleScale = 0.2F;
constexpr float kPuddleSeconds = 5;
constexpr float kSpreadRate = 3;

constexpr float kDebrisMass = 0.00001F;
constexpr float kDebrisForceDivisor = 50;
constexpr float kRestingSpeed = 0.01F;
constexpr float kShrinkRate = 0.8F;
constexpr float kSmallestDebris = 0.01F;

// One visible renderer is enough. An object without renderers counts as unseen.
bool IsSeen(const Object& object) {
    return std::ranges::any_of(object.GetAllInChildren<Renderer>(), &Renderer::IsVisible);
}

// The mesh's furthest points in 26 directions, which outline its hull well enough.
std::vector<Vec3> HullOf(const Object& piece) {
    const std::vector<Vertex>& vertices = piece.Require<MeshRenderer>().Parts().front().mesh->vertices;
    std::vector<Vec3> points;
    for (int i = 0; i < 27; ++i) {
        // Counts through -1, 0 and 1 on each axis, from (-1, -1, -1) at 0 to (1, 1, 1) at 26. At
        // 13 the direction is zero and all vertices tie, so the first is taken, which lies within
        // the hull anyway.
        const Vec3 way(i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1);
        const auto reach = [&](const Vertex& vertex) { return glm::dot(vertex.position, way); };
        const Vec3 point = std::ranges::max_element(vertices, {}, reach)->position;
        if (std::ranges::count(points, point) == 0) points.push_back(point);
    }
    return points;
}

// Held pieces are kinematic and their convex hulls are off, so they neither fall nor collide until
// the burst.
void SetLoose(Object& piece, bool loose) {
    piece.Require<Rigidbody>().isKinematic = !loose;
    if (auto* hull = piece.Get<ConvexCollider>()) hull->SetEnabled(loose);
}

}  // namespace

void speedboost::OnTriggerEnter(Collider& other) {
    if (wheel* tyre = wheel::On(other.object)) tyre->enterSpeedBoost(*fireTrailL, *fireTrailR);
}

void puddle::OnStart() {
    object.SetLocalScale(kNewPuddleScale);
    After(Seconds(kPuddleSeconds), [this] { startCleanup(); });
}

void puddle::OnUpdate() {
    if (!cleanup) {
        // Covers a share of the remaining way each time, so growth slows near full size: a step of
        // 1/60 second takes 0.2 to 0.24.
        object.SetLocalScale(Lerp(object.LocalScale().x, 1.F, kSpreadRate * Time().Delta()));
    } else if (!IsSeen(object)) {
        object.Destroy();
    }
}

void puddle::OnTriggerEnter(Collider& other) {
    wheel* tyre = wheel::On(other.object);
    if (!tyre) return;
    tyre->hitPuddle(tireTrailMat);
    splashed.Raise(other.object.Position());
}

// Prepares the pieces while the prop is whole. Burst and the cleanup know only the pieces listed
// here.
void exploder::OnCreate() {
    if (!object.Get<Collider>()) object.Add<SphereCollider>().isTrigger = true;
    for (Object* piece : object.Children()) {
        debrisList.emplace_back(piece);
        piece->Add<Rigidbody>().mass = kDebrisMass;
        if (!piece->Get<Collider>()) piece->Add<ConvexCollider>(HullOf(*piece)).material = physicsMat;
        SetLoose(*piece, false);
    }
}

void exploder::OnTriggerEnter(Collider& other) {
    Burst(other.object);
}

void exploder::OnCollisionEnter(const Collision& collision) {
    Burst(collision.other.object);
}

void exploder::Burst(const Object& other) {
    // Several contacts can arrive, through triggers or collisions; only the first one bursts the
    // prop.
    if (std::exchange(hit, true)) return;
    const Explosion blast{.force = debrisForce / kDebrisForceDivisor,
                          .center = (other.Position() + object.Position()) / 2.F,
                          .radius = debrisForceRadius};
    for (auto i = debrisList.size(); i-- > 0;) {
        Object& piece = *debrisList[i];
        // Must come before the force, which a kinematic body would ignore.
        SetLoose(piece, true);
        piece.Require<Rigidbody>().AddExplosionForce(blast);
        piece.SetParent(object.SceneRoot());
    }
    if (particlesEmitter) {
        effect_ = Instantiate(particlesEmitter, object.Position() + particleEmitterOffset, object.Rotation());
    }
    After(Seconds(waitBeforeCleanup), [this] { startCleanup(); });
}

void exploder::OnUpdate() {
    if (!cleanup) return;
    // Runs backwards so that erasing a piece doesn't make the loop skip the next one.
    for (auto i = std::ssize(debrisList); i-- > 0;) {
        if (!CleanUp(*debrisList[i])) continue;
        debrisList[i]->Destroy();
        debrisList.erase(debrisList.begin() + i);
    }
    // The exploder has to outlive its pieces, since its own OnUpdate is what clears them away.
    if (!debrisList.empty()) return;
    const ParticleSystem* particles = effect_ ? effect_->Get<ParticleSystem>() : nullptr;
    if (particles && !particles->IsPlaying()) effect_->Destroy();
    object.Destroy();
}

bool exploder::CleanUp(Object& piece) const {
    const auto& body = piece.Require<Rigidbody>();
    // A piece that has come to rest is frozen first, so the test below can start shrinking it in
    // the same call. From a scale of 1 it takes nearly six seconds to reach 0.01.
    if (!body.isKinematic && glm::length(body.velocity) < kRestingSpeed) SetLoose(piece, false);
    if (shrinkWhileMoving || (body.isKinematic && shrinkDebris)) {
        piece.SetLocalScale(Lerp(piece.LocalScale().x, 0.F, kShrinkRate * Time().Delta()));
        if (piece.LocalScale().x <= kSmallestDebris) return true;
    }
    return deleteOutOfViewDebris && !IsSeen(piece);
}

void swapToExploder::OnTriggerEnter(Collider& other) {
    // The touching object is passed on because the copy didn't receive this contact itself, and
    // the blast is centred between the two.
    Instantiate(exploderObj, object.Position(), object.Rotation()).Require<exploder>().Burst(other.object);
    object.Destroy();
}

}  // namespace trellis::CarRace
