/*
 * Obstacles start ahead of a randomly picked ball, slide towards the row and score as a right hit
 * once behind it, or as a wrong hit if they enter a ball first. Spawning and sliding both run on
 * LaneDelta, so they stop together behind the end screen.
 */
#include "games/ball/ball_pack/lanes.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "games/ball/ball_pack/game_controller_ball_pack.h"
#include "games/ball/ball_pack/presentation.h"

namespace trellis::BallPack {
namespace {

constexpr float kBehindTheBalls = -1;
constexpr float kSecondsToRemoval = 2;
constexpr float kJumpSeconds = 1.5F;

GameController_BallPack& Game() {
    return *GameController_BallPack::_instance;
}

}  // namespace

void Spawner::OnStart() {
    for (Object* player : GetWorld().FindAllWithTag("Player")) players.emplace_back(player);
}

void Spawner::OnUpdate() {
    // Both clocks start at 0, so the first obstacle comes on the first update. At 2.2 seconds
    // apart the next are due at 2.2 and 4.4; a late frame does not shift the ones after it.
    if (timeToSpawn <= timePassed) {
        const Vec3 lane = Random().Pick(players)->Position();
        Instantiate(Random().Pick(obstacle), lane + kForward * distance);
        timeToSpawn += timeBetweenSpawns;
    }
    timePassed += Game().LaneDelta();
}

void Obst::OnStart() {
    speed = Game()._obstacleSpeed;
}

void Obst::OnLateUpdate() {
    object.Translate(-object.Forward() * speed * Game().LaneDelta());
    // A struck obstacle is already waiting to be destroyed and must not score as well.
    if (crossed || object.Position().z >= kBehindTheBalls || object.IsDestroyPending()) return;
    crossed = true;
    Game().RightHit();
    object.Destroy(kSecondsToRemoval);
    passed.Raise();
}

void Jump::JumpAll() {
    if (isJumping) return;
    isJumping = true;
    for (const Handle<Object>& player : {player1, player2, player3, player4})
        player->Require<Animator>().Play("Jump");
    aud->JumpSound();
    After(Seconds(kJumpSeconds), [this] { isJumping = false; });
}

void PlayerCollision::OnStart() {
    aud = GetWorld().FindOfType<AudioManager>();
}

void PlayerCollision::OnTriggerEnter(Collider& other) {
    if (other.object.tag != "Obstacle" || Game()._gameEnded) return;
    aud->DeathSound();
    for (const Object* figure : GetWorld().FindAllWithTag("PlayerAnim"))
        Instantiate(fallOff, figure->Position());
    Game().WrongHit();
    // The collider is on the toy's body; its parent carries Obst and the look, so the whole
    // obstacle goes.
    other.object.Parent()->Destroy();
    struck.Raise();
}

}  // namespace trellis::BallPack
