/*
 * Small helpers for scaling, background colours, timed removal and steady movement. The blends run
 * as sequences that advance once a frame, while movement happens in fixed steps and stops when no
 * run is on. DriftDown is shared with the obstacles.
 */
#include "games/action/circular_dodge/helpers.h"

#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "games/action/circular_dodge/globals.h"
#include "platform/device.h"

namespace trellis::CircularDodge {
namespace {

constexpr float kClimbPerStep = 0.1F;
constexpr float kDemoSpeed = 2;

// All three in 0..1.
Color FromHsv(float hue, float saturation, float value) {
    const auto channel = [=](float offset) {
        // Hue 0 at full saturation gives 1 for offset 0, and 0 for offsets 4 and 2, which is pure
        // red; saturation 0 gives grey.
        const float pure = Clamp01(std::abs(Repeat(6 * hue + offset, 6) - 3) - 1);
        return value * Lerp(1.F, pure, saturation);
    };
    return {channel(0), channel(4), channel(2), 1};
}

}  // namespace

void AndroidToast::showAndroidToast(const std::string& message) {
    platform::ShowToast(message);
}

Sequence ScaleLerper::LerpScale(Handle<Object> target, Vec3 from, Vec3 to, float time) {
    // The target is tested again after each frame, since it may be destroyed during the blend.
    for (float done = 0; done < 1 && target;) {
        done += Time().Delta() * speed / time;
        target->SetLocalScale(done >= 1 ? to : Lerp(from, to, done));
        co_await NextFrame();
    }
}

void ParticleDeactivator::OnEnable() {
    waitTime = object.Require<ParticleSystem>().options.duration;
    After(Seconds(waitTime), [this] {
        if (onlyDeactivate) {
            object.SetActive(false);
        } else {
            object.Destroy();
        }
    });
}

void ColorLerp::OnEnable() {
    cam = Camera::Main(GetWorld());
    // Hiding the object may have cut a blend short.
    StopAllSequences();
    // A blend that was cut short never reached its own reset, and Blend would return at once if
    // this stayed true.
    changingColor = false;
    Run(Cycle());
}

Sequence ColorLerp::Cycle() {
    // Each blend starts from the colour the camera really shows, so there is no jump between two
    // blends.
    for (color1 = RandomColor();; color1 = cam->backgroundColor) {
        color2 = RandomColor();
        co_await Blend();
        // Keeps this endless loop from spinning within one frame when Blend returns without
        // waiting, as it does for a transition time of 0.
        co_await NextFrame();
    }
}

Sequence ColorLerp::Blend() {
    if (std::exchange(changingColor, true)) co_return;
    for (float t = 0; t < transitionTimeInSec;) {
        co_await NextFrame();
        t += Time().Delta();
        cam->backgroundColor = Lerp(color1, color2, t / transitionTimeInSec);
    }
    changingColor = false;
}

Color ColorLerp::RandomColor() const {
    Rng& random = Random();
    const Vec2 bounds{random.Value(), random.Value()};
    const Vec3 hsv{random.Range(bounds.x, bounds.y), random.Value(), random.Value()};
    return FromHsv(hsv.x, hsv.y, hsv.z);
}

void ColorLerpGradiant::OnEnable() {
    _cam = Camera::Main(GetWorld());
}

void ColorLerpGradiant::OnUpdate() {
    // With no colours, size() - 1 would wrap round to a huge index.
    if (myGradient.empty()) return;
    const std::size_t last = myGradient.size() - 1;
    const float place =
        PingPong(static_cast<float>(Time().Now()) / strobeDuration, 1) * static_cast<float>(last);
    // With three colours, a ping-pong value of 0.75 gives place 1.5: halfway between colours 1 and
    // 2. At the far end, the min keeps key + 1 inside the list.
    const auto key = static_cast<std::size_t>(place);
    _cam->backgroundColor =
        Lerp(myGradient[key], myGradient[std::min(key + 1, last)], place - std::floor(place));
}

void TranslatePlayer::OnFixedUpdate() {
    if (!TheGlobals::IsRunning()) return;
    t += Time().Delta() * speed;
    object.SetPosition(Lerp(pointA, pointB, t));
    StartFromHere();
}

void TranslatePlayer::StartFromHere() {
    pointA = object.Position();
    pointB = pointA + kClimbPerStep * kUp;
}

void DriftDown(Object& object, float speed) {
    auto& body = object.Require<Rigidbody2D>();
    // Speed is in units a second, so call this once per fixed step. Down follows the object's own
    // axis, so a turned object drifts at a slant.
    body.MovePosition(body.Position() - Vec2(object.Up()) * speed * Clock::kFixedStep);
}

void demo::OnFixedUpdate() {
    if (TheGlobals::IsRunning()) DriftDown(object, kDemoSpeed);
}

}  // namespace trellis::CircularDodge
