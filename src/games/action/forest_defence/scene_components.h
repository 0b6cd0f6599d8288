#pragma once

#include "engine/animation/clip.h"
#include "frame/util/scene_components.h"
#include "games/action/forest_defence/messages.h"

// Small components for the game's scene and its effects. Times are scaled seconds, ranges (low, high).
namespace trellis::ForestDefenseGame {

class FDGShakeCamera : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;
    void StartShake();

    Handle<Object> cameraObject;  // The one tagged "MainCamera", unless it is set.
    Vec3 cameraOrigin{0};
    Vec3 strength{0};  // The greatest offset along each axis.
    Vec3 strengthDefault{0};
    float decay = 0.8F;  // A frame.
    float shakeTime = 1;
    float shakeTimeDefault = 1;
    bool playOnAwake = true;
    float delay = 0;
    bool isShaking = false;
};

class FDGLookAt : public Component {
public:
    void OnCreate() override { Face(); }
    void OnUpdate() override {
        if (alwaysLookAtTarget) Face();
    }

    Handle<Object> lookAtObject;
    Vec3 lookAtPosition{0};
    bool alwaysLookAtTarget = false;
    bool lookAwayFromTarget = false;

private:
    void Face();
};

class FDGPause : public Component {
public:
    void OnStart() override {
        if (pauseOnStart) Pause();
    }
    // Pausing again keeps the scale from before the first pause.
    void Pause();
    void Resume() { Time().SetScale(prevTimeScale); }

    float prevTimeScale = 1;
    bool pauseOnStart = true;
};

class FDGPlaySound : public TaggedSound {
public:
    explicit FDGPlaySound(AudioClip clip = {}) : TaggedSound(kControllerTag) { sound = std::move(clip); }
};

class FDGRandomizeTransform : public Component {
public:
    void OnStart() override;

    Vec2 rotationRangeX{0, 360}, rotationRangeY{0, 360}, rotationRangeZ{0, 360};
    Vec2 scaleRangeX{1, 1.3F}, scaleRangeY{1, 1.3F}, scaleRangeZ{1, 1.3F};
    // Draws all three scales from the range of x.
    bool uniformScale = true;
};

using FDGRemoveAfterTime = RemoveAfterTime;
using FDGGlobalMusic = SoleMusic;

class FDGSelectButton : public Component {
public:
    void OnEnable() override;

    Handle<Object> selectedButton;
};

class FDGTextByPlatform : public Component {
public:
    void OnStart() override;

    std::string computerText = "CLICK TO START";
    std::string mobileText = "TAP TO START";
    std::string consoleText = "PRESS 'A' TO START";
};

class FDGToggleSound : public SoundToggle {
public:
    FDGToggleSound() : SoundToggle(kControllerTag) {}
};

// Tells `toggleObject` of each change, but not of the stored state.
class FDGToggleState : public StoredToggle {
public:
    FDGToggleState() : StoredToggle("ShowTips") {}

    void OnCreate() override;
    void ToggleState();

    std::string toggleObjectTag = kControllerTag;
    Handle<Object> toggleObject;
    std::string toggleFunction = "ToggleTips";
};

class FDGLoadLevel : public Component {
public:
    void LoadURL();
    // In place of every loaded scene.
    void LoadLevel();
    void RestartLevel();

    float loadDelay = 1;
    std::string urlName;
    std::string levelName;
    Template transitionEffect;
    AudioClip soundLoad;
    std::string soundSourceTag = kControllerTag;

private:
    void Leave(std::function<void()> load);
};

// Plays an intro and the idle clip on its object's Animator, and then a random clip now and then.
class FDGIdleAnimation : public Component {
public:
    void OnStart() override;

    AnimationClip firstAnimation, idleAnimation;
    std::vector<AnimationClip> randomAnimations;
    Vec2 randomAnimationDelay{3, 10};
    float animationDelay = 0;

private:
    Sequence Animate();
    void Play(const AnimationClip& clip);
};

class FDGButtonFunction : public Component {
public:
    void OnStart() override;
    void ExecuteMouseDown();

    std::string targetTag = kControllerTag;
    Handle<Object> targetObject;
    std::string mouseDownFunction = "ChangeLane";
    int parameter = 0;
};

}  // namespace trellis::ForestDefenseGame
