/*
 * Adds what the player sees and hears around the car: a camera that trails it, sparks and knocks
 * on impact, tyre smoke, exhaust fire and the driver's moves. BuildRaceShow makes the camera rig
 * first, because its lens is handed to CarShow and from there to Bumper, which shakes it. The
 * components change nothing about how the car drives; they read the vehicle and race controllers
 * as they update, or answer their events. Lasting states such as lean and smoke are set in
 * OnUpdate, single moments such as the start or a boost come through events.
 */
#include "games/riding/car_race/race_show.h"

#include "art/crowd.h"
#include "art/effects.h"
#include "art/motion.h"
#include "art/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "games/riding/car_race/track_scene.h"

namespace trellis::CarRace {
namespace {

using namespace art;

// Turned by the smoothed yaw alone, so the camera sits 4.5 above and 10.8 behind the car even
// while the car tips or rolls.
const Vec3 kCameraOffset{0, 4.5F, -10.8F};
constexpr float kCameraPitch = 11.5F;
constexpr float kCameraTurnRate = 5;
constexpr float kFieldOfView = 52;
constexpr float kBoostFieldOfView = 64;

constexpr float kBumpSpeed = 3;
constexpr float kCrashSpeed = 10;
constexpr float kSecondsBetweenBumps = 0.35F;
constexpr float kSkidSpeed = 2.2F;
constexpr float kDriverLean = 16;

// Follows only the car's heading, and softly, so that neither bumps nor jitter shake the picture.
class ChaseCamera : public Component {
public:
    // Starting from the car's own yaw keeps the first frames from swinging round. When the car is
    // put back, the jump is added to behind_, so the camera stays where it was and then glides
    // over: a car moved from x = 50 to x = 20 adds 30. That works only if the car already stands
    // at its new place when the event is raised, while followed_ still holds the old one.
    explicit ChaseCamera(vehicleController& car) : car_(car), yaw_(car.object.WorldEuler().y) {
        car.putBack.Connect(*this, [this] { behind_ += followed_ - car_->object.Position(); });
    }

    void OnLateUpdate() override {
        const float dt = Time().Delta();
        const Vec3 forward = car_->object.Forward();
        // The heading comes from the flat part of the forward vector, so pitch and roll drop out.
        // LerpAngle takes the short way round, for instance 20 degrees from 350 to 10.
        yaw_ = LerpAngle(yaw_, std::atan2(forward.x, forward.z) * kRadToDeg, Approach(kCameraTurnRate, dt));
        behind_ = Lerp(behind_, Vec3(0), Approach(kCameraTurnRate, dt));
        followed_ = car_->object.Position();
        object.SetPosition(followed_ + behind_ + Euler(0, yaw_, 0) * kCameraOffset);
        object.SetRotation(Euler(kCameraPitch, yaw_, 0));
        camera_.fieldOfView =
            Lerp(camera_.fieldOfView, car_->speedboostON ? kBoostFieldOfView : kFieldOfView, Approach(3, dt));
    }

private:
    Handle<vehicleController> car_;
    // The camera sits on a child of the rig, so a shake of the lens is not overwritten when
    // OnLateUpdate places the rig. BuildRaceShow fetches this child as Child(0). The mask leaves
    // out the dashboard's layer.
    Camera& camera_ =
        object.AddChild("Lens").Add<Camera>(CameraOptions{.fieldOfView = kFieldOfView,
                                                          .minAspect = 1.5F,
                                                          .nearClip = 2,
                                                          .farClip = 2400,
                                                          .layerMask = ~(1U << kDashboardLayer)});
    float yaw_;
    // The car's position at the last late update, which the putBack handler needs to measure the
    // jump.
    Vec3 followed_{0};
    // What is left of the way to a car that was put back.
    Vec3 behind_{0};
};

// On the chassis: sparks and a knock where it hits something.
class Bumper : public Component, public ContactListener {
public:
    explicit Bumper(Object& lens) : lens_(lens) {}

    void OnCollisionEnter(const Collision& hit) override {
        // Only the speed along the contact normal counts, so a long scrape beside a barrier can
        // stay quiet at full pace.
        const float speed = glm::dot(hit.relativeVelocity, hit.normal);
        // Colliders without a body, such as barriers, give null here and count as obstacles.
        // Opponents are kinematic and count too; loose pieces of a burst prop are not, and are
        // ignored.
        const Rigidbody* other = hit.other.AttachedRigidbody();
        const bool isDebris = other && !other->isKinematic;
        if (speed < kBumpSpeed || isDebris || Time().Now() < quietUntil_ ||
            !GameController::instace->IsPlaying())
            return;
        // Set only by a hit that passed the tests above, so weak contacts don't prolong the quiet
        // time.
        quietUntil_ = Time().Now() + kSecondsBetweenBumps;
        // A speed of 5 gives a strength of 0.5: a hit effect of 1.3, a volume of 0.65 and a shake
        // of 0.075.
        const float strength = InverseLerp(0, kCrashSpeed, speed);
        PlayHit(object, hit.point + kUp * 0.4F, 0.8F + strength);
        PlaySound(*this, speed > kCrashSpeed ? sound::kCrash : sound::kBonk, {.volume = 0.4F + strength / 2});
        Shake(*lens_, 0.15F * strength);
        if (hit.other.object.tag == kEnemyTag) PlaySound(*this, sound::kHorn, {.volume = 0.6F});
    }

private:
    Handle<Object> lens_;
    double quietUntil_ = 0;
};

// Sits on the car's own object and needs the vehicleController to be there already, since car_ is
// looked up during construction.
class CarShow : public Component {
public:
    CarShow(GameController_Car& race, Figure& driver, Object& lens)
        : race_(race), driver_(driver), lens_(lens) {}

    void OnStart() override {
        car_.rbody->object.Add<Bumper>(*lens_);
        car_.boostChanged.Connect(*this, [this](bool on) { Boost(on); });
        car_.lifted.Connect(*this, [this] { PlaySmoke(object, object.Position(), 3, kWhite); });
        car_.putBack.Connect(*this, [this] {
            PlaySparkles(object, object.Position() + kUp, 3);
            PlaySound(*this, sound::kBoing);
        });
        race_->raceStarted.Connect(*this, [this] {
            PlaySound(*this, sound::kGo);
            PlayDust(object, object.TransformPoint({0, 0, -2}), 2);
            Cheer(object, 4);
        });
    }

    void OnUpdate() override {
        const float dt = Time().Delta();
        lean_ = Lerp(lean_, car_.inputX, Approach(6, dt));
        // A steady input of 1 settles at 16 degrees of yaw, with 16 degrees of roll the opposite
        // way.
        driver_->object.SetLocalEuler({0, lean_ * kDriverLean, -lean_ * kDriverLean});
        // The smoke system loops all the time and is switched through its rate. It needs at least
        // three tyres on the ground, so a car in the air leaves no smoke.
        smoke_.options.rate = std::abs(car_.xVel) > kSkidSpeed && car_.tiresOnGround > 2 ? 40 : 0;
        if (!race_->_gameEnded) return;
        // Must stay above the check of ended_, as the fade takes many frames: from 0.45 at a third
        // per second it lasts 1.35 seconds.
        car_.engineSound->volume = MoveTowards(car_.engineSound->volume, 0, dt / 3);
        // Lets the lines below run once, in the first update after the race has ended.
        if (std::exchange(ended_, true)) return;
        driver_->mood = race_->placeInRace == 1 ? Mood::Joyful : Mood::Sad;
        Cheer(object, 8);
    }

private:
    void Boost(bool on) {
        // The fire follows the boost in any state of the game, while the sound is kept to the race
        // itself.
        on ? fire_.Play() : fire_.Stop();
        if (on && race_->IsPlaying()) PlaySound(*this, sound::kBoost);
    }

    Handle<GameController_Car> race_;
    Handle<Figure> driver_;
    Handle<Object> lens_;
    vehicleController& car_ = object.Require<vehicleController>();
    ParticleSystem& smoke_ = object.AddChild("TyreSmoke", {0, -0.3F, -1.3F})
                                 .Add<ParticleSystem>(ParticleOptions{.loop = true,
                                                                      .shape = EmitShape::Box,
                                                                      .boxSize = {2.4F, 0, 0.3F},
                                                                      .lifetime = {0.2F, 0.3F},
                                                                      .size = {0.3F, 0.5F},
                                                                      .endSize = 2,
                                                                      .colors = {{1, 1, 1, 0.6F}},
                                                                      .sprite = "effects/puff"});
    // Waits for Boost to start it. Its particles live in the car's space, so the flames keep up
    // with the exhaust.
    ParticleSystem& fire_ =
        object.AddChild("Exhaust", {0, 0.15F, -2})
            .Add<ParticleSystem>(ParticleOptions{.rate = 120,
                                                 .loop = true,
                                                 .playOnEnable = false,
                                                 .shape = EmitShape::Cone,
                                                 .radius = 0.3F,
                                                 .direction = -kForward,
                                                 .spread = 12,
                                                 .lifetime = {0.15F, 0.28F},
                                                 .speed = {6, 10},
                                                 .size = {0.5F, 0.8F},
                                                 .endSize = 0.2F,
                                                 .colors = {kYellow, kOrange, kYellowLight},
                                                 .endTint = kRedLight,
                                                 .look = ParticleLook::Disc,
                                                 .worldSpace = false});
    float lean_ = 0;
    bool ended_ = false;
};

}  // namespace

// Needs race.car to be set. The engine loop is assigned before CarShow is added, because CarShow
// turns its volume down at the end.
void BuildRaceShow(GameController_Car& race, Figure& driver) {
    vehicleController& car = *race.car;
    Object& rig = race.object.SceneRoot().AddChild("ChaseCamera");
    rig.Add<ChaseCamera>(car);
    Object& lens = rig.Child(0);
    lens.tag = "MainCamera";
    car.engineSound = AddLoop(car.object, sound::kEngine, {.volume = 0.45F});
    car.object.Add<CarShow>(race, driver, lens);
}

}  // namespace trellis::CarRace
