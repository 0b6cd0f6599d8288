/*
 * Runs the throwing loop of the fruit game: a sequence started with play picks a prefab, places it
 * at random in the spawn area, launches it and waits a random time. The level hooks steer that
 * loop through two fields, the shortest wait and the chance of a bomb, which the loop reads afresh
 * on each pass.
 */
#include "games/action/fruit_cut/game_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/numerals.h"
#include "engine/ui/text.h"
#include "frame/hud/hud_canvas.h"

namespace trellis::FruitCutter {
namespace {

using HitSound = LadderRules::HitSound;

constexpr float kFirstThrowSeconds = 2;
constexpr float kSpawnDelayStep = 0.22F;
constexpr float kBombChanceStep = 0.05F;
constexpr float kMusicVolume = 0.5F;

}  // namespace

GameManager::GameManager()
    : LevelLadder({.rightSound = HitSound::WithScore,
                   .timer = LadderRules::Timer::Own,
                   .skipIsLimited = false,
                   .hasEndScreen = false}) {}

void GameManager::OnStart() {
    spawnArea = object.Require<Collider>();
    _instance = this;
}

void GameManager::StartGame() {
    // Not the ladder's start, which would go to level 1.
    GameController::StartGame();  // NOLINT(bugprone-parent-virtual-call)
    Run(Spawn());
    rightHand->StartSlice();
    leftHand->StartSlice();
    _music->volume = kMusicVolume;
    StartLevelTimer();
    HudCanvas::Instance->ShowStartTexts();
}

void GameManager::IncreaseScore() {
    PlaySound(*this, _hit);
    RightHit();
}

void GameManager::DecreaseScore() {
    Hit(false, _out, HitSound::WithScore);
}

void GameManager::DifficultyStep() {
    // The wait has a fixed spread of one second, so this moves both its ends: 3 to 4 seconds
    // becomes 2.78 to 3.78 after one step.
    _minSpawnDelay -= kSpawnDelayStep;
    levelGained.Raise();
}

void GameManager::OnBannerGone() {
    // Level 1 gives 0, level 2 gives 0.05 and level 5 gives 0.2.
    bombChance = static_cast<float>(_currentLvl - 1) * kBombChanceStep;
}

Sequence GameManager::Spawn() {
    co_await Seconds(kFirstThrowSeconds);
    while (true) {
        Throw();
        co_await Seconds(Random().Range(_minSpawnDelay, _minSpawnDelay + 1));
    }
}

void GameManager::Throw() {
    const Template& fruit = Random().Pick(fruitPrefabs);
    const Template& prefab = Random().Chance(bombChance) ? bombPrefab : fruit;
    const Bounds area = spawnArea->WorldBounds();
    const Vec3 at{Random().Range(area.min.x, area.max.x), Random().Range(area.min.y, area.max.y), 0};
    Object& copy = Instantiate(prefab, at, Euler(0, 0, Random().Range(minAngle, maxAngle)));
    const float force = Random().Range(minForce, maxForce);
    auto& body = copy.Require<Rigidbody>();
    // The push follows the copy's own up axis, so the random tilt it was made with also aims the
    // throw. For a mass of 2.2, an impulse of 40 to 50 means about 18 to 23 units a second.
    body.AddForce(force * copy.Up(), ForceMode::Impulse);
    body.AddTorque(force * kForward);
    thrown.Raise();
}

}  // namespace trellis::FruitCutter
