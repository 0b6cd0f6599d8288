/*
 * Runs a tennis session in one of two modes, chosen by type1. OnStart picks up the tracked joints
 * and dresses the level; StartGame starts the clock and a swing detector on the right wrist. Each
 * detected swing goes to the ball, which decides whether it connects, while OnUpdate turns the
 * racket with the forearm or steps the avatar.
 */
#include "games/ball/tennis/game_controller_tennis.h"

#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "games/ball/rally/body_input.h"
#include "tracking/motion_module_v2.h"

namespace trellis::Tennis {
namespace {

constexpr int kPlaySeconds = 120;
constexpr float kAvatarSpeed = 10;

}  // namespace

void GameController_Tennis::OnStart() {
    _instance = this;
    const auto& body = MotionModuleV2::Instance->_bodyPoints;
    rightHand = body[BodyPointIndex::RightWrist];
    rightElbow = body[BodyPointIndex::RightElbow];
    lShoulder = body[BodyPointIndex::LeftShoulder];
    rShoulder = body[BodyPointIndex::RightShoulder];
    TakeOverModule();

    if (type1) RocketR->SetActive(false);
    enviros.at(lvl).Activate();
    // Material 0 is the apron and 1 the white-shaded playing surface, so only the latter takes the
    // level's tint.
    courtMat->GetMaterial(1).color = courColors.at(lvl);
}

void GameController_Tennis::StartGame() {
    GameController::StartGame();
    StartRallies(kPlaySeconds);
    if (type1) RocketR->SetActive(true);
    Run(rally::DetectSwings({
        .point = [this] { return Vec2(rightHand->LocalPosition()); },
        .onSwing =
            [this](float length) {
                if (!_gameEnded) Swing(length);
                return !_gameEnded;
            },
    }));
    ball->ShowMarker();
    ball->GameStarted();
}

void GameController_Tennis::OnUpdate() {
    if (!IsPlaying()) return;
    if (type1) {
        RocketR->SetRotation(rally::RacketAngle(*rightHand, *rightElbow));
    } else {
        // The midpoint between the shoulders picks the lane: shoulders at -3 and 5 send the avatar
        // towards 1.
        player->StepToLane((lShoulder->LocalPosition().x + rShoulder->LocalPosition().x) / 2, kAvatarZ,
                           kAvatarSpeed);
    }
}

void GameController_Tennis::Swing(float length) {
    if (type1) return ball->PlayerHit(length, rightHand->Position(), true);
    LogInfo("SSSSSSSSSSSSSSWING");
    // True covers a swing that misses sideways, so the avatar still swings at a ball out of its
    // reach.
    if (!ball->PlayerHitType2()) return;
    player->Swing();
    Random().Pick(swingSfxs)->Play();
}

void GameController_Tennis::EndTime() {
    GameController::EndTime();
    ball->EndGame();
    if (type1) RocketR->SetActive(false);
}

}  // namespace trellis::Tennis
