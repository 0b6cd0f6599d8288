/*
 * Controls a round from the hidden figures before the start to the faster stages later on.
 * StartGame shows the figures, switches the spawner on and sets its first timing; DifficultyStep
 * then shortens that timing and speeds up the toys, and OnLevelChange draws a new colour.
 */
#include "games/ball/ball_pack/game_controller_ball_pack.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/numerals.h"
#include "engine/ui/text.h"
#include "frame/hud/hud_canvas.h"
#include "games/ball/ball_pack/lanes.h"
#include "games/ball/ball_pack/presentation.h"

namespace trellis::BallPack {
namespace {

constexpr float kFirstSpawnSeconds = 4;
constexpr float kSoonerPerLevel = 0.2F;
constexpr float kSpeedPerLevel = 0.05F;

}  // namespace

GameController_BallPack::GameController_BallPack()
    : LevelLadder({.rightSound = LadderRules::HitSound::WithScore}) {
    _wrong.clear();
}

void GameController_BallPack::OnStart() {
    _instance = this;
    // Hides the figures by their renderers alone, so the objects stay active and PlayerStart can
    // look them up again by the same tag.
    for (Object* figure : GetWorld().FindAllWithTag("PlayerAnim"))
        figure->Require<MeshRenderer>().SetEnabled(false);
}

void GameController_BallPack::StartGame() {
    GameController::StartGame();  // NOLINT(bugprone-parent-virtual-call): the ladder's start would go to
                                  // level 1.
    StartButton();
    StartLevelTimer();
    // The starting point for DifficultyStep, which takes off 0.2 at a time: five steps bring 4
    // down to 3.
    _spawner->timeToSpawn = kFirstSpawnSeconds;
}

void GameController_BallPack::PlayerStart() {
    for (Object* figure : GetWorld().FindAllWithTag("PlayerAnim")) {
        figure->Require<MeshRenderer>().SetEnabled(true);
        figure->Require<Animator>().Play("Idle");
        figure->Child(0).SetActive(true);
    }
    playersShown.Raise();
}

void GameController_BallPack::StartButton() {
    PlayerStart();
    _spawner->SetEnabled(true);
}

void GameController_BallPack::OnLevelChange() {
    _colorController->RandomColor();
}

void GameController_BallPack::DifficultyStep() {
    _spawner->timeToSpawn -= kSoonerPerLevel;
    _obstacleSpeed += kSpeedPerLevel;
}

}  // namespace trellis::BallPack
