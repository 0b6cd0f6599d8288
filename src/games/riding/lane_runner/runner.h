#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "frame/game_controller.h"

namespace trellis {
class Animator;
}

namespace trellis::Runner {

class Tutorial;

// The controller, on the object that runs down the track. The shoulders steer it, a quick rise makes it
// jump and a quick drop makes it slide.
class Runner : public GameController, public ContactListener {
public:
    static constexpr int kRunSeconds = 90;
    static constexpr float kShoulderUnitsPerTrackUnit = 90;
    // During a jump or a slide.
    static constexpr float kMoveSpeed = 5;
    static constexpr float kJumpAnimSpeed = 2;
    static constexpr float kJumpSeconds = 1;

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void StartGame() override;
    void EndGame() override;

    void StartRun();
    void Jump();
    void Scroll();

    Event<> landed;
    // These two with the obstacle's position.
    Event<Vec3> crashed;
    Event<Vec3> obstacleCleared;
    Event<Vec3> coinTaken;

    float speed = 10;
    bool isRunning = false;
    bool isJumping = false;
    bool isScrolloing = false;
    bool isTutorial = false;
    bool cantJump = false;
    bool cantScroll = false;

    // Scene data. `anim` is on the figure and has a state for each clip.
    std::vector<float> levelSpeeds;
    std::vector<float> animSpeeds;
    Handle<Animator> anim;
    AnimationClip idleAnim, runAnim, jumpAnim, scrollAnim, loseAnim;
    Handle<AudioSource> music, sfx, coinSfx;
    AudioClip jumpSfx, scrollSfx, hitSfx;
    Handle<Object> levelGenerator;
    Handle<Object> TutorialObjects;
    Handle<Tutorial> tutorial;

private:
    Vec2 Shoulders() const;
    void Steer();
    Sequence CheckY();
    void Land();
    Sequence FinishScroll();
    void RunOn();
    Sequence WrongMove(Handle<Object> obstacle);
    void TakeCoin(Object& coin);
    void Animate(const AnimationClip& clip, float animSpeed = 1);

    Handle<Object> lShoulder, rShoulder;
    Handle<Object> charTransform;
    float _xPos = 0;
    float _initY = 0;
    float _initSpeed = 0;
};

}  // namespace trellis::Runner
