/*
 * Flies one duck from its hatching to its fall or escape as a chain of callbacks, with no update
 * per frame. Each flight is a tween whose end calls NewMove, which lowers the worth and starts the
 * next flight. Shot breaks that chain by killing the tween and runs Fall instead. Either way the
 * controller is told first and the object destroyed last.
 */
#include "games/action/duck_hunt/duck.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/numerals.h"
#include "engine/ui/world_text.h"
#include "frame/menu_choice.h"
#include "games/action/duck_hunt/game_controller_duck_hunt.h"

namespace trellis::DuckHunt {
namespace {

constexpr float kSkyHalfWidth = 6.9F;
constexpr float kSkyBottom = -0.3F;
constexpr float kSkyTop = 5.3F;
constexpr float kGroundY = -2;
const Vec2 kEscapePoint{0, 7};
constexpr float kShortestFlight = 3;
constexpr int kFlights = 5;
constexpr int kFlightWorth = 100;
constexpr int kWorthPerLevel = 100;
constexpr float kBaseSpeed = 2;
constexpr float kSpeedPerLevel = 0.85F;
constexpr float kStunSeconds = 0.5F;
constexpr float kFallSpeed = 2.1F;
constexpr float kTextScale = 0.2F;
constexpr const char* kColors[] = {"", " blck", " red"};

}  // namespace

const char* FlightState(float heading) {
    const auto between = [heading](float low, float high) { return heading > low && heading < high; };
    if (heading < 30 || heading > 330 || between(150, 210)) return "fly horizontal";
    return between(60, 120) || between(240, 300) ? "fly vertical" : "fly diagonal";
}

void Duck::OnStart() {
    moves = 0;
    // At level 2 a duck hatches worth 700, and five finished flights leave 200 for the way out.
    score = kWorthPerLevel * MenuChoice::level + kFlights * kFlightWorth;
    speed = kBaseSpeed + kSpeedPerLevel * static_cast<float>(MenuChoice::level);
    object.SetPosition({Random().Range(-kSkyHalfWidth, kSkyHalfWidth), kGroundY, 0});
    postColor = Random().Pick(kColors);
    hatched.Raise();
    GotoNewPlace();
}

Vec2 Duck::NextTarget() const {
    if (escaping) return kEscapePoint;
    while (true) {
        const Vec2 target{Random().Range(-kSkyHalfWidth, kSkyHalfWidth), Random().Range(kSkyBottom, kSkyTop)};
        // From anywhere in the sky's width one side is at least 6.9 units off, so a target this
        // far away can always be found.
        if (glm::distance(target, Vec2(object.Position())) >= kShortestFlight) return target;
    }
}

void Duck::GotoNewPlace() {
    const Vec2 target = NextTarget();
    const Vec2 way = target - Vec2(object.Position());
    const float heading = Repeat(std::atan2(way.y, way.x) * kRadToDeg, 360);
    LogInfo("{}", heading);

    const float facing = heading > 90 && heading < 270 ? -1 : 1;
    object.SetLocalScale({facing, 1, 1});
    // The mirroring of the root and that of the label cancel out, -1 * -0.2 = 0.2, so the digits
    // read the right way round.
    scoreTxt->object.SetLocalScale({facing * kTextScale, kTextScale, 1});
    anim->CrossFade(FlightState(heading) + postColor, 0.15F);
    tween::Move(object, {target, 0}, glm::length(way) / speed)
        .SetEase(Ease::Linear)
        .OnComplete(*this, [this] { NewMove(); });
}

void Duck::NewMove() {
    if (escaping) {
        escaped.Raise();
        GameController_DuckHunt::_instance->DuckEscaped();
        object.Destroy();
        return;
    }
    // The end of the fifth flight makes the next one the way out, so an unharmed duck flies six
    // times.
    escaping = ++moves >= kFlights;
    score -= kFlightWorth;
    GotoNewPlace();
}

void Duck::Shot() {
    // A flight left running would end in NewMove and send the falling duck off again.
    tween::KillAll(object);
    scoreTxt->text = Numeral(score);
    duck->Require<AudioSource>().Stop();
    hit.Raise();
    Run(Fall());
}

Sequence Duck::Fall() {
    anim->Play("shot" + postColor);
    co_await Seconds(kStunSeconds);
    GameController_DuckHunt::_instance->DuckFall();
    anim->CrossFade("fall" + postColor, 0.2F);
    // A duck hit at y = 2.2 falls 4.2 units in 2 seconds.
    const float seconds = std::max(duck->Position().y - kGroundY, 0.F) / kFallSpeed;
    // Only the picture drops. The root stays where the duck was hit, and the label with it.
    tween::Move(*duck, tween::Axis::Y, kGroundY, seconds).SetEase(Ease::Linear).OnComplete(*this, [this] {
        GameController_DuckHunt::_instance->GotDuck(duck->Position().x, score);
        object.Destroy();
    });
}

}  // namespace trellis::DuckHunt
