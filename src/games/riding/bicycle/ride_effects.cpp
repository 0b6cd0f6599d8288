/*
 * Turns the state of the ride into sound, dust, hints and the rider's rocking. OnUpdate reads
 * speed, pedalling and distance each frame, while signals from the control hub and the bike
 * trigger the answers to a pedal stroke and a fall, and the physics reports knocks. These answers
 * are dropped while the game is not playing. It also hands the next star to the rider, whose own
 * code looks at it when it is near.
 */
#include "games/riding/bicycle/ride_effects.h"

#include "art/crowd.h"
#include "art/effects.h"
#include "art/sounds.h"
#include "frame/game_scene.h"
#include "games/riding/bicycle/bike_meshes.h"

namespace trellis::Bicycle {
namespace {

using namespace art;

constexpr float kTopKmh = 34;
constexpr float kLowPower = 0.12F;
constexpr float kSteerHintSeconds = 4;
constexpr float kLeastKnock = 1;  // Metres a second.
constexpr float kKnockSeconds = 0.6F;
constexpr float kRockDegreesPerKmh = 1.5F;
constexpr float kMostRock = 8;

ParticleSystem& AddDust(Object& bike) {
    return bike.AddChild("Dust", {0, 0.2F, bike::kRearHub.z})
        .Add<ParticleSystem>(ParticleOptions{.loop = true,
                                             .radius = 0.1F,
                                             .lifetime = {0.3F, 0.5F},
                                             .speed = {0.4F, 1},
                                             .gravity = {0, 1, 0},
                                             .size = {0.1F, 0.2F},
                                             .endSize = 2,
                                             .colors = {kCream.WithAlpha(0.55F)},
                                             .fadeOut = 0.8F,
                                             .look = ParticleLook::Disc});
}

// Below the bike, where it hides nothing of the road ahead.
Object& AddLowHint(HudCanvas& hud, const std::string& key, const std::string& icon) {
    return AddHint(hud, key, {.icon = icon, .at = {0, -372}, .width = 680});
}

}  // namespace

RideEffects::RideEffects(GameController_Bicycle& game, const StarTrail& trail, HudCanvas& hud)
    : game_(game),
      trail_(trail),
      freewheel_(AddLoop(object, sound::kFreewheel, {.volume = 0})),
      wind_(AddLoop(object, sound::kWind, {.volume = 0})),
      dust_(AddDust(object)),
      pedalHint_(AddLowHint(hud, "bicycle.pedal", "icons/clockwise-vertical-arrows")),
      steerHint_(AddLowHint(hud, "bicycle.steer", "icons/left-right-arrow")),
      fallHint_(AddLowHint(hud, "bicycle.fell", "icons/bicycle")) {
    game.control->pedalled.Connect(*this, [this] { AnswerPedalling(); });
    bike_.fell.Connect(*this, [this] { AnswerFall(); });
}

void RideEffects::OnUpdate() {
    const bool riding = game_.IsPlaying() && !game_.IsPaused() && !bike_.crashed;
    const float pace = riding ? Clamp01(bike_.bikeSpeed / kTopKmh) : 0;
    // Real time lets both sounds fade out in a pause too, where `riding` is false and the pace 0.
    freewheel_.volume = MoveTowards(freewheel_.volume, std::min(pace, 0.4F), Time().RealDelta());
    freewheel_.pitch = 0.6F + 0.8F * pace;
    // The square keeps the wind faint at low speed: half pace gives a volume of 0.125, full pace
    // 0.5.
    wind_.volume = MoveTowards(wind_.volume, 0.5F * pace * pace, Time().RealDelta());
    dust_.options.rate = (bike_.IsSprinting() ? 40.F : 14.F) * pace;

    sinceKnock_ += Time().Delta();
    if (bike_.crashed) figure_.mood = Mood::Sad;
    rider_.poi01 = trail_.NextStar();
    RockRider(Time().Delta());
    CheerEachLap();
    ShowHints();
}

void RideEffects::ShowHints() {
    const bool riding = game_.IsPlaying() && !bike_.crashed;
    const bool pedalling = game_.control->Vertical > kLowPower;
    // Counts time spent pedalling, not time since the start, so the steering hint waits for a
    // rider who is slow to begin.
    if (pedalling) secondsRidden_ += Time().Delta();
    pedalHint_.SetActive(riding && !pedalling);
    steerHint_.SetActive(riding && pedalling && secondsRidden_ < kSteerHintSeconds);
    fallHint_.SetActive(game_.IsPlaying() && bike_.crashed);
}

// Back when the bike pulls away, and forwards when it is checked.
void RideEffects::RockRider(float dt) {
    smoothSpeed_ = Lerp(smoothSpeed_, bike_.bikeSpeed, Approach(3, dt));
    // The smoothed speed lags behind the real one, and the gap sets the tilt. Being 2 km/h faster
    // than it gives -3 degrees; backwards stops at -4 and forwards at 8. biker_logic copies the
    // joint's tilt to the rider.
    const float pitch =
        Clamp((smoothSpeed_ - bike_.bikeSpeed) * kRockDegreesPerKmh, -kMostRock / 2, kMostRock);
    Object& joint = *rider_.fakeCharPhysJoint;
    joint.SetLocalRotation(Slerp(joint.LocalRotation(), Euler(pitch, 0, 0), Approach(10, dt)));
}

void RideEffects::CheerEachLap() {
    // laps_ is 0 at first, so the first crossing comes 2 metres after the start and gets no
    // confetti. Each crossing raises it, which moves the next mark on by one lap.
    if (!game_.IsPlaying() || trail_.BikeDistance() < static_cast<float>(laps_) * trail_.course->Length() + 2)
        return;
    Cheer(object, 4);
    PlaySound(*this, sound::kBicycleBell);
    if (laps_++ == 0) return;
    PlaySound(*this, sound::kCheer);
    PlayConfetti(object, object.TransformPoint({0, 3, 10}), 4);
}

void RideEffects::AnswerPedalling() {
    if (!game_.IsPlaying() || bike_.crashed) return;
    dust_.Emit(6);
    PlaySound(*this, sound::kSwing, {.volume = 0.35F, .pitch = 0.7F + 0.5F * game_.control->Vertical});
}

void RideEffects::AnswerFall() {
    if (!game_.IsPlaying()) return;
    PlaySound(*this, sound::kCrash);
    PlayDust(object, object.Position(), 2);
    PlayHit(object, figure_.head->Position());
}

void RideEffects::OnCollisionEnter(const Collision& collision) {
    // Only the speed into the surface counts, so sliding along a fence stays quiet. An impact at 2
    // metres a second plays at half volume.
    const float speed = std::abs(glm::dot(collision.relativeVelocity, collision.normal));
    if (!game_.IsPlaying() || speed < kLeastKnock || sinceKnock_ < kKnockSeconds) return;
    sinceKnock_ = 0;
    PlaySound(*this, sound::kBonk, {.volume = Clamp(speed / 4, 0.4F, 1)});
    PlayHit(object, collision.point, 0.6F, kWhite);
}

}  // namespace trellis::Bicycle
