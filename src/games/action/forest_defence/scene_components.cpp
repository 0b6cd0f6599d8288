/*
 * Holds small, independent scene behaviours: shaking the camera, pausing, leaving for another
 * scene, idle clips and button messages. Several of them take a target object and look it up by
 * tag if none was set, then reach it by sending an operation name with a value. Those that wait
 * use After or a coroutine, so their delays stand still while the time scale is 0.
 */
#include "games/action/forest_defence/scene_components.h"

#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "games/action/forest_defence/walkers.h"
#include "platform/device.h"
#include "platform/services.h"

namespace trellis::ForestDefenseGame {
namespace {

float Draw(Rng& random, Vec2 range) {
    return random.Range(range.x, range.y);
}

}  // namespace

// A shake uses up strength and shakeTime, so the starting values are copied here and StartShake
// restores them. Changes made to the two working fields later are lost at the next shake.
void FDGShakeCamera::OnStart() {
    if (!cameraObject) cameraObject = GetWorld().FindWithTag("MainCamera");
    cameraOrigin = cameraObject->Position();
    strengthDefault = strength;
    shakeTimeDefault = shakeTime;
    if (playOnAwake) After(Seconds(delay), [this] { StartShake(); });
}

void FDGShakeCamera::StartShake() {
    isShaking = true;
    strength = strengthDefault;
    shakeTime = shakeTimeDefault;
}

void FDGShakeCamera::OnUpdate() {
    if (!isShaking) return;
    // Each offset is added to the stored origin and not to the last position, so the camera cannot
    // drift, and the frame after time runs out puts it back exactly. Decay counts frames, not
    // seconds: at 0.8 about 0.107 of the strength is left after ten.
    Vec3 offset{0};
    if (shakeTime > 0) {
        shakeTime -= Time().Delta();
        for (int axis = 0; axis < 3; ++axis) offset[axis] = Random().Range(-strength[axis], strength[axis]);
        strength *= decay;
    } else {
        shakeTime = 0;
        isShaking = false;
    }
    cameraObject->SetPosition(cameraOrigin + offset);
}

void FDGLookAt::Face() {
    object.LookAt(lookAtObject ? lookAtObject->Position() : lookAtPosition);
    if (lookAwayFromTarget) object.Rotate({0, 180, 0});
}

void FDGPause::Pause() {
    // Without this test a second Pause would store 0, and Resume would then leave the game
    // standing still.
    if (Time().Scale() != 0) prevTimeScale = Time().Scale();
    Time().SetScale(0);
}

void FDGRandomizeTransform::OnStart() {
    Rng& random = Random();
    object.SetLocalEuler(
        {Draw(random, rotationRangeX), Draw(random, rotationRangeY), Draw(random, rotationRangeZ)});
    if (uniformScale) scaleRangeY = scaleRangeZ = scaleRangeX;
    object.SetLocalScale({Draw(random, scaleRangeX), Draw(random, scaleRangeY), Draw(random, scaleRangeZ)});
}

void FDGSelectButton::OnEnable() {
    if (auto* target = selectedButton ? selectedButton->Get<PointerTarget>() : nullptr) target->Select();
}

void FDGTextByPlatform::OnStart() {
    std::string& text = object.Require<Text>().text;
    const platform::DeviceKind device = platform::ThisDevice();
    if (device == platform::DeviceKind::Computer) text = computerText;
    if (device == platform::DeviceKind::Phone) text = mobileText;
    if (device == platform::DeviceKind::Console) text = consoleText;
}

void FDGToggleState::OnCreate() {
    if (!toggleObject) toggleObject = GetWorld().FindWithTag(toggleObjectTag);
    StoredToggle::OnCreate();
}

void FDGToggleState::ToggleState() {
    Flip();
    // Sent after the flip, so the receiver gets the new state.
    Send(toggleObject, toggleFunction, {currentState});
}

void FDGLoadLevel::LoadURL() {
    Leave([this] { Platform().links.OpenUrl(urlName); });
}

void FDGLoadLevel::LoadLevel() {
    Leave([this] { Scenes().Load(levelName); });
}

void FDGLoadLevel::RestartLevel() {
    Leave([this] { Scenes().Load(Scenes().ActiveIndex()); });
}

void FDGLoadLevel::Leave(std::function<void()> load) {
    // The delay runs in scaled time, so leaving from a pause would never finish if the scale
    // stayed at 0. The callers' lambdas read the address, level name or active index only when the
    // delay ends.
    Time().SetScale(1);
    After(Seconds(loadDelay), std::move(load));
    if (transitionEffect) Instantiate(transitionEffect);
    PlayOnTagged(*this, soundSourceTag, soundLoad);
}

void FDGIdleAnimation::OnStart() {
    if (object.Get<Animator>()) Run(Animate());
}

// Runs the intro once, then the idle clip, and ends there if there are no random clips. Otherwise
// each round draws a new wait and adds the clip's own length: after a clip of 2 seconds and a draw
// of 4, the next starts 6 seconds after the last one did. The list is tested before the wait but
// picked from after it, so it must not be emptied in between.
Sequence FDGIdleAnimation::Animate() {
    Play(firstAnimation);
    if (!firstAnimation.name.empty()) co_await Seconds(firstAnimation.length);
    Play(idleAnimation);
    while (!randomAnimations.empty()) {
        animationDelay = Draw(Random(), randomAnimationDelay);
        co_await Seconds(animationDelay);
        const AnimationClip& clip = Random().Pick(randomAnimations);
        Play(clip);
        co_await Seconds(clip.length);
    }
}

void FDGIdleAnimation::Play(const AnimationClip& clip) {
    if (clip.name.empty()) return;
    // Clips are registered just before use. Repeats cost nothing, as RegisterClips skips a state
    // the Animator already has.
    RegisterClips(object, {&clip});
    object.Require<Animator>().Play(clip.name);
}

void FDGButtonFunction::OnStart() {
    if (!targetObject) targetObject = GetWorld().FindWithTag(targetTag);
}

void FDGButtonFunction::ExecuteMouseDown() {
    Send(targetObject, mouseDownFunction, {static_cast<float>(parameter)});
}

}  // namespace trellis::ForestDefenseGame
