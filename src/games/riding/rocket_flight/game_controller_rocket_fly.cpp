/*
 * Turns the height of the player's hips into the rocket's height, measured against the height
 * stored when play is set up. It writes y and keeps x, which Player advances.
 */
#include "games/riding/rocket_flight/game_controller_rocket_fly.h"

#include "games/riding/rocket_flight/player.h"

namespace trellis::RocketFly {
namespace {

constexpr float kShareOfClimbPerStep = 0.1F;
constexpr float kSpeedPerLevel = 0.2F;

}  // namespace

void GameController_RocketFly::OnStart() {
    _instance = this;
    _playerTransform = player->object;
}

void GameController_RocketFly::SetUpPlay() {
    player->isMoveForward = true;
    _hipsStartCenter = HipsY();
}

void GameController_RocketFly::OnFixedUpdate() {
    if (!IsPlaying()) return;
    _hipsCenter = HipsY();
    // Hips 0.5 below the start give -2 + 0.5 * 6 = 1. Standing taller than at the start stays at
    // -2, and sinking 1.34 or more stays at 6.
    const float target =
        Clamp(kLowestY + (_hipsStartCenter - _hipsCenter) * kClimbPerSquat, kLowestY, kHighestY);
    _posY = Lerp(_posY, target, kShareOfClimbPerStep);
    _playerTransform->SetPosition({_playerTransform->Position().x, _posY, 0});
}

void GameController_RocketFly::DifficultyStep() {
    player->speed += kSpeedPerLevel;
}

void GameController_RocketFly::OnLadderStopped() {
    player->isMoveForward = false;
}

float GameController_RocketFly::HipsY() const {
    return (_leftHip->Position().y + _rightHip->Position().y) / 2;
}

}  // namespace trellis::RocketFly
