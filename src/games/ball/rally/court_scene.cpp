/*
 * Assembles the parts that rally scenes share: camera, athletes, held racket, ball, ground, marker
 * and crowd reactions. The builders create objects and attach small components, which then work on
 * their own each frame. Camera, facing and magnifier run in the late update, after the rules have
 * moved the rig, the figures and the ball. Several components look up a sibling or record a
 * resting position while being constructed, so the order in which a builder adds things matters.
 */
#include "games/ball/rally/court_scene.h"

#include "art/crowd.h"
#include "art/effects.h"
#include "art/equipment.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/trail_renderer.h"
#include "frame/hud/hud_canvas.h"
#include "games/ball/rally/court.h"
#include "tracking/body_follower.h"

namespace trellis::rally {
namespace {

// Follows the rig's displacement from rest, not its position. If the rig moves 10 across and 40
// down the court, the camera heads for 4.5 across and 2.4 down, while height is followed in full.
class GlidingCamera : public Component {
public:
    explicit GlidingCamera(Object& rig) : rig_(rig), rigAtRest_(rig.LocalPosition()) {}

    void OnLateUpdate() override {
        const Vec3 kShare{0.45F, 1, 0.06F};
        const Vec3 target = atRest_ + (rig_->LocalPosition() - rigAtRest_) * kShare;
        // Real time keeps the glide going while game time is slowed or halted.
        object.SetLocalPosition(
            SmoothDamp(object.LocalPosition(), target, velocity_, 0.45F, Time().RealDelta()));
    }

private:
    Handle<Object> rig_;
    const Vec3 rigAtRest_;
    // Read at construction, so the camera must be in its place before this component is added.
    const Vec3 atRest_ = object.LocalPosition();
    Vec3 velocity_;
};

// The run is played only while the figure really travels, and not for the shuffle between two lanes.
class TravelFacing : public Component {
public:
    TravelFacing(float restYaw, float travelSpeed) : restYaw_(restYaw), travelSpeed_(travelSpeed) {}

    void OnLateUpdate() override {
        // Avoids dividing by zero while time stands still. lastX_ is left alone too, so movement
        // made meanwhile counts in the next running frame.
        if (Time().Delta() <= 0) return;
        const float x = object.Position().x;
        // The exchange yields the previous x and stores the new one; smoothing the quotient keeps
        // a single jerky frame from turning the figure.
        speed_ = Lerp(speed_, (x - std::exchange(lastX_, x)) / Time().Delta(), Approach(7, Time().Delta()));
        const bool travels = animator_.GetBool("run") && std::abs(speed_) > travelSpeed_;
        animator_.SetBool("travel", travels);
        // A figure in full run faces left or right by the sign of its speed, but a strike turns it
        // back to its resting yaw even on the move.
        const float wanted = travels && !animator_.GetBool("hit") ? std::copysign(90.F, speed_) : restYaw_;
        object.SetLocalEuler({0, LerpAngle(object.LocalEuler().y, wanted, Approach(9, Time().Delta())), 0});
    }

private:
    Animator& animator_ = object.Require<Animator>();
    const float restYaw_;
    const float travelSpeed_;
    float lastX_ = object.Position().x;
    float speed_ = 0;
};

// Scales the bounce sound by vertical impact speed alone, so a ball that merely rolls or brushes
// something sideways stays quiet.
class BounceEffects : public Component, public ContactListener {
public:
    explicit BounceEffects(const BallBody& body) : body_(body) {}

    void OnCollisionEnter(const Collision& collision) override {
        // A vertical speed of 8 gives (8 - 2) / (14 - 2) = 0.5; at 2 or less the strength is 0 and
        // nothing happens.
        const float strength = InverseLerp(2, 14, std::abs(collision.relativeVelocity.y));
        if (strength == 0) return;
        // An empty name mutes the bounce but keeps the dust. The pointer itself is dereferenced
        // and must not be null.
        if (*body_.bounceSound) PlaySound(*this, body_.bounceSound, {.volume = strength});
        art::PlayDust(object, collision.point, 3 * body_.radius);
    }

private:
    const BallBody body_;
};

// Keeps the ball easy to follow against the crowd: its model and trail grow as it flies away.
class Magnifier : public Component {
public:
    Magnifier(Object& model, const BallBody& body) : model_(model), body_(body) {}

    void OnLateUpdate() override {
        // At z = 50 with a doubleSizeZ of 100 the model is 1.5 times as big; behind z = 0 it keeps
        // its normal size.
        const float growth = 1 + std::max(object.LocalPosition().z, 0.F) / body_.doubleSizeZ;
        // Raising the model by the added radius keeps its lowest point level with the collider's,
        // so a grown ball does not sink into the ground when it bounces. The collider itself never
        // grows.
        model_->SetLocalScale(growth).SetPosition(object.Position() + kUp * (body_.radius * (growth - 1)));
        trail_.startWidth = 1.7F * body_.radius * growth;
    }

private:
    TrailRenderer& trail_ = object.Require<TrailRenderer>();
    Handle<Object> model_;
    const BallBody body_;
};

// Strikes, points and the end arrive as signals, while the streak of hits is polled from the
// controller each frame.
class Reactions : public Component {
public:
    Reactions(art::Figure* player, art::Figure& opponent, float hitSize)
        : player_(player), opponent_(opponent), hitSize_(hitSize) {}

    void OnStart() override {
        ball_.struck.Connect(*this, [this](bool byPlayer) { OnStruck(byPlayer); });
        HudCanvas::Instance->pointScored.Connect(*this, [this](bool toPlayer) { OnPoint(toPlayer); });
        HudCanvas::Instance->ended.Connect(*this, [this](int stars) { OnEnd(stars >= 2); });
    }

    void OnUpdate() override {
        const int streak = ball_.controller->_currentHit;
        const int before = std::exchange(streak_, streak);
        // Applause needs a rise that lands on a multiple of 3, so a streak resting at 3 is not
        // applauded again in every frame.
        if (streak > before && streak % kStreakToApplaud == 0) {
            PlaySound(*this, art::sound::kApplause, {.volume = 0.6F});
            art::Cheer(object);
        }
        // A streak that drops because the game is over makes no groan here.
        if (streak < before && !ball_.controller->winLoseGame) PlaySound(*this, art::sound::kCrowdGroan);
    }

private:
    static constexpr int kStreakToApplaud = 3;

    void OnStruck(bool byPlayer) {
        // With a hitSize of 4, the player's hit bursts at 4 and the opponent's at 6.
        if (hitSize_ > 0) art::PlayHit(object, object.Position(), byPlayer ? hitSize_ : 1.5F * hitSize_);
    }

    void OnPoint(bool toPlayer) {
        PlaySound(*this, toPlayer ? art::sound::kCheer : art::sound::kCrowdGroan);
        if (toPlayer) art::Cheer(object, 3);
    }

    void OnEnd(bool well) {
        if (well) art::Cheer(object, 8);
        // The player's figure may be null, for games that show none; the opponent is required.
        if (player_) player_->Play(well ? art::moves::Cheer() : art::moves::Wave());
        opponent_->Play(art::moves::Clap());
    }

    RallyBall& ball_ = object.Require<RallyBall>();
    Handle<art::Figure> player_;
    Handle<art::Figure> opponent_;
    const float hitSize_;
    int streak_ = 0;
};

}  // namespace

Object& BuildCourtCamera(Object& court, Vec3 rigAtRest, const CameraView& view) {
    Object& rig = court.AddChild("CameraRig", rigAtRest);
    // The camera is the rig's sibling, not its child, or it would inherit the rig's whole movement
    // on top of its own share.
    Object& camera = court.AddChild("Camera", view.at).SetLocalEuler({view.pitch, 0, 0});
    camera.Add<Camera>(
        CameraOptions{.fieldOfView = view.fieldOfView, .minAspect = 1.6F, .nearClip = 4, .farClip = 5000});
    camera.Add<GlidingCamera>(rig);
    return rig;
}

art::Figure& BuildAthlete(Object& stand, const art::FigureOptions& options, float travelSpeed) {
    art::Figure& figure = art::BuildFigure(stand, options);
    figure.While("travel", art::moves::Run());
    // Added to the figure after BuildFigure, because TravelFacing requires the animator at
    // construction. It turns the figure only, so the stand keeps its orientation.
    figure.object.Add<TravelFacing>(options.yaw, travelSpeed);
    return figure;
}

Object& BuildHeldRacket(Object& court, const HeldRacket& racket) {
    Object& carrier = court.AddChild("RacketCarrier");
    // The midpoint of the shoulders moves the racket sideways only: the y scale is 0, and the y
    // limits are too wide to matter.
    carrier.Add<BodyFollower>(BodyMapping{.point = BodyPointIndex::LeftShoulder,
                                          .midwayTo = BodyPointIndex::RightShoulder,
                                          .scale = {racket.travel, 0},
                                          .offset = racket.at,
                                          .min = {racket.leftmost, -1e6F},
                                          .max = {racket.rightmost, 1e6F},
                                          .smoothing = 0.1F});
    const float butt = 0.14F * racket.length;
    art::MeshBuilder b;
    art::AddRacket(b.Sides(16), {.at = {butt, 0, 0}, .turn = {0, 0, 90}, .scale = racket.length});
    if (racket.fist) art::AddFist(b, {.scale = 0.1F * racket.length});
    Object& model = art::AddModel(carrier, "Racket", b, {.material = {.gloss = 0.4F}});
    // The quarter turn about z sends the racket's +y to -x, so the centre of the head lies at the
    // butt's x minus its distance along the racket.
    model.AddChild("HittingPoint", {butt - art::kRacketCentre.y * racket.length, 0, 0});
    return model;
}

Object& BuildBallBody(Object& ball, const BallBody& body, const art::MeshBuilder& model) {
    auto& rigidbody = ball.Add<Rigidbody>();
    rigidbody.mass = body.mass;
    rigidbody.drag = body.drag;
    // Without gravity the ball hangs where it waits, and DeadBallWatch does not count it as
    // crawling.
    rigidbody.useGravity = false;
    ball.Add<SphereCollider>(body.radius).material = body.material;
    ball.Add<BounceEffects>(body);
    art::AddTrail(ball, body.radius, body.trail, 0.9F).startColor = body.trail.WithAlpha(0.9F);
    // Has to follow AddTrail, as Magnifier requires the trail renderer when it is constructed.
    ball.Add<Magnifier>(art::AddModel(ball, "Model", model,
                                      {.material = {.emission = 0.5F, .haze = false}, .castsShadow = false}),
                        body);

    art::MeshBuilder b;
    // The glow is laid flat by the 90 degree turn. It belongs to the ball's parent, so the ball's
    // spin does not tilt it.
    b.Glow({0, -body.shadowDrop, 0}, Vec2(1.9F * body.radius), art::kInk.WithAlpha(0.75F),
           art::kInk.WithAlpha(0), {90, 0, 0});
    return art::AddModel(*ball.Parent(), "BallShadow", b,
                         {.material = {.unlit = true}, .castsShadow = false});
}

void BuildGroundCollider(Object& court) {
    constexpr float kThickness = 20;
    // The box is centred half its thickness below the ground, at y = -16.47, which puts its top at
    // -6.47 whatever the thickness.
    Object& ground = court.AddChild("Ground", {0, kGroundY - kThickness / 2, 0});
    ground.Add<BoxCollider>(Vec3(600, kThickness, 600));
}

Object& BuildBallMarker(Object& court, float z) {
    constexpr float kUnits = CourtBall::kMarkerUnits;
    // Cancels the marker's fixed y and z. For z = 13.5 the origin lies at 13.5 - 804 / 53.3 =
    // about -1.58, and the marker's own 804 brings it back to 13.5, just 0.15 above the ground.
    const Vec3 origin{0, kGroundY + 0.15F - CourtBall::kMarkerY / kUnits, z - CourtBall::kMarkerZ / kUnits};
    Object& marker = court.AddChild("MarkerSpace", origin).SetLocalScale(1 / kUnits).AddChild("Marker");
    art::MeshBuilder b;
    b.Sides(28).Ring({}, 3, 3.8F, art::kYellow).Disc({}, 3, art::kYellow.WithAlpha(0.25F));
    // Scaling by kUnits undoes the shrinking of the marker space, so the radii 3 and 3.8 are in
    // court units.
    art::AddModel(marker, "Ring", b, {.scale = kUnits, .material = {.unlit = true}, .castsShadow = false})
        .Add<art::Pulse>(0.14F);
    return marker.SetActive(false);
}

void AddReactions(RallyBall& ball, art::Figure* player, art::Figure& opponent, float hitSize) {
    ball.object.Add<Reactions>(player, opponent, hitSize);
}

}  // namespace trellis::rally
