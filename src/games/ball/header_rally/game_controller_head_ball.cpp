/*
 * Turns the player's body into the avatar's moves: the midpoint of the shoulders steers it
 * sideways, and a quick rise of that midpoint makes it jump. A jump runs as a sequence that asks
 * the ball for a header partway through. Until the sequence ends, _isJumping holds back both
 * steering and further jumps.
 */
#include "games/ball/header_rally/game_controller_head_ball.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "games/ball/rally/body_input.h"
#include "tracking/motion_module_v2.h"

namespace trellis::HeadBall {
namespace {

constexpr int kPlaySeconds = 100;
constexpr float kAvatarSpeed = 7;
constexpr float kJumpRise = 100;
constexpr float kSecondsToHeader = 0.2F;
constexpr float kSecondsAfterHeader = 0.6F;

}  // namespace

void GameController_HeadBall::OnStart() {
    _instance = this;
    lShoulder = MotionModuleV2::Instance->_bodyPoints[BodyPointIndex::LeftShoulder];
    rShoulder = MotionModuleV2::Instance->_bodyPoints[BodyPointIndex::RightShoulder];
    TakeOverModule();
    enviros.at(lvl).Activate();
}

void GameController_HeadBall::StartGame() {
    GameController::StartGame();
    StartRallies(kPlaySeconds);
    ball->ShowMarker();
    ball->GameStarted();
    Run(rally::DetectSwings({
        .point = [this] { return Vec2(0, Shoulders().y); },
        .threshold = kJumpRise,
        .onSwing =
            [this](float /*rise*/) {
                if (!_gameEnded) Jump();
                return !_gameEnded;
            },
    }));
}

Vec2 GameController_HeadBall::Shoulders() const {
    return (lShoulder->LocalPosition() + rShoulder->LocalPosition()) / 2.F;
}

void GameController_HeadBall::OnUpdate() {
    if (IsPlaying() && !_isJumping) player->StepToLane(Shoulders().x, kAvatarZ, kAvatarSpeed);
}

void GameController_HeadBall::Jump() {
    if (!_isJumping) Run(JumpSequence());
}

Sequence GameController_HeadBall::JumpSequence() {
    _isJumping = true;
    PlayJump(*player->anim);
    jumpSfx->Play();
    co_await RealSeconds(kSecondsToHeader);
    // The ball itself decides whether it is within reach at this moment; a badly timed jump simply
    // strikes nothing.
    ball->PlayerHit(false);
    co_await RealSeconds(kSecondsAfterHeader);
    // Steering and jumping come back 0.8 seconds after take-off.
    _isJumping = false;
}

void GameController_HeadBall::EndTime() {
    GameController::EndTime();
    ball->EndGame();
}

}  // namespace trellis::HeadBall
