/*
 * The object tree of a play is assembled here, and its parts are tied together by events and tags.
 * A jump from the motion module reaches Jump, which plays one clip on all four balls; a hit goes
 * from a ball's trigger through PlayerCollision to the effects. Spawner and PlayerCollision find
 * the balls by the tags "Player" and "PlayerAnim", so those must match. The frame is built first,
 * then the camera, the spawner, the balls and the factory.
 */
#include "art/effects.h"
#include "art/motion.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "frame/game_entry.h"
#include "frame/opening_hint.h"
#include "games/ball/ball_pack/game_controller_ball_pack.h"
#include "games/ball/ball_pack/lanes.h"
#include "games/ball/ball_pack/levels.h"
#include "games/ball/ball_pack/looks.h"
#include "games/ball/ball_pack/presentation.h"

namespace trellis::BallPack {
namespace {

using namespace art;

constexpr float kJumpHeight = 1.35F;
constexpr float kLandsAfter = 1.15F;
// Smaller than they look, so that a brush is forgiven.
constexpr float kBallReach = 0.4F;
// The body is centred at half its height, so it spans y from 0 to 0.6. A resting ball's trigger
// reaches down to 0.66 - 0.4 = 0.26, so a ball has to be more than 0.34 up to pass wholly above a
// toy.
const Vec3 kToyReach{1, 0.6F, 0.4F};

AnimationClip JumpClip() {
    const Vec3 nearTop = kUp * kJumpHeight * 0.75F;
    return AnimationClip("Jump", 1.4F)
        .Move("Ball", {{0, {}},
                       {0.06F, nearTop * 0.4F},
                       {0.22F, nearTop},
                       {0.55F, kUp * kJumpHeight},
                       {0.92F, nearTop},
                       {1.1F, nearTop * 0.3F},
                       {kLandsAfter, {}}})
        .Scale("Shape", {{0, Vec3(1)},
                         {0.1F, {0.85F, 1.25F, 0.85F}},
                         {0.5F, Vec3(1)},
                         {kLandsAfter, {0.92F, 1.1F, 0.92F}},
                         {1.23F, {1.22F, 0.72F, 1.22F}},
                         {1.4F, Vec3(1)}})
        .Signal(kLandsAfter, "Landed");
}

// The object tagged "Player" stays on its belt, and its clip lifts the ball.
Object& BuildBall(Object& scene, GameController_BallPack& game, Object& camera, int lane) {
    Object& player = scene.AddChild("Player", {kLaneX.at(lane), 0, 0});
    player.tag = "Player";
    Object& ball = player.AddChild("Ball");
    ball.Add<SphereCollider>(kBallReach, kUp * kBallRadius).isTrigger = true;
    auto& collision = ball.Add<PlayerCollision>();
    collision.fallOff = BuildDizziness;
    // Entrance lies below the nodes that the jump clip moves and scales, so the pop-in and the
    // punch of a hit add to a jump instead of overwriting it.
    Object& entrance = ball.AddChild("Shape").AddChild("Entrance");
    Object& figure = entrance.AddChild("Figure");
    figure.tag = "PlayerAnim";
    DressBall(figure, lane);

    auto& animator = player.Add<Animator>();
    animator.AddState(AnimationClip("Rest", 1)).AddState(JumpClip());
    animator.signalled.Connect(player,
                               [&player](const std::string&) { PlayDust(player, player.Position(), 0.8F); });
    game.playersShown.Connect(entrance, [&entrance] {
        PopIn(entrance);
        PlaySparkles(entrance, entrance.Position() + kUp * kBallRadius);
    });
    collision.struck.Connect(entrance, [&entrance, &camera] {
        PlayHit(entrance, entrance.Position() + kUp * kBallRadius, 1.5F, kRed);
        tween::PunchRotation(entrance, {-35, 0, 0}, 0.6F, 6);
        Shake(camera, 0.1F);
    });
    return player;
}

AudioManager& BuildAudio(Object& scene, GameController_BallPack& game) {
    auto& audio = scene.AddChild("AudioManager").Add<AudioManager>();
    audio.backgroundMusic = game.bgMusic;
    audio.deathSound = audio.object.Add<AudioSource>();
    audio.deathSound->clip = sound::kBonk;
    audio.jumpSound = audio.object.Add<AudioSource>();
    audio.jumpSound->clip = sound::kBoing;
    return audio;
}

void BuildBalls(Object& scene, GameController_BallPack& game, Object& camera) {
    auto& jump = scene.AddChild("Jump").Add<Jump>();
    jump.player1 = BuildBall(scene, game, camera, 0);
    jump.player2 = BuildBall(scene, game, camera, 1);
    jump.player3 = BuildBall(scene, game, camera, 2);
    jump.player4 = BuildBall(scene, game, camera, 3);
    jump.aud = BuildAudio(scene, game);
    // Without a motion module there is nothing to connect to, and no jump is wired up here.
    if (!MotionModuleV2::Instance) return;
    MotionModuleV2::Instance->onJumped.Connect(jump, [&jump, &game] {
        if (game.IsPlaying()) jump.Jump1();
    });
}

Spawner& BuildSpawner(Object& scene) {
    auto& spawner = scene.AddChild("Spawner").Add<Spawner>();
    // Both of its clocks start at 0, so an enabled spawner would send an obstacle on its first
    // update.
    spawner.SetEnabled(false);
    spawner.timeBetweenSpawns = kSecondsBetweenObstacles;
    spawner.distance = kLaneLength;
    for (const Template& dress : ToyLooks()) {
        // The template outlives this loop, so it keeps its own copy of `dress`. Obst is added
        // before the look, because DressToy requires it in order to connect to `passed`.
        spawner.obstacle.emplace_back([dress](Object& obstacle) {
            obstacle.Add<Obst>();
            Object& body = obstacle.AddChild("Body", kUp * kToyReach.y / 2.F);
            body.tag = "Obstacle";
            body.Add<BoxCollider>(kToyReach);
            dress(obstacle);
        });
    }
    return spawner;
}

void BuildScene(Object& scene) {
    auto& game = scene.AddChild("Controller").Add<GameController_BallPack>();
    HudCanvas& hud =
        BuildGameFrame(game, {.stars = {kStars}, .music = music::kFairground, .sceneTakesOverModule = true});
    AddOpeningHint(hud, "ballpack.hint", {.icon = "icons/up-arrow", .at = {0, 275}, .width = 700}, 0.5F);

    Object& camera = scene.AddChild("Camera", {0, 6.2F, -7.4F}).SetLocalEuler({20, 0, 0});
    camera.Add<Camera>(CameraOptions{.fieldOfView = 52, .minAspect = 1.6F});
    game._colorController = camera.Add<ColorController>();
    game._colorController->cam = camera;
    // The balls do not exist yet; Spawner looks them up by tag in OnStart.
    game._spawner = BuildSpawner(scene);
    BuildBalls(scene, game, camera);
    BuildFactory(scene, camera);
}

}  // namespace

GameEntry Entry() {
    return {.bodyParts = {BodyPart::LeftLeg, BodyPart::RightLeg, BodyPart::LeftFoot, BodyPart::RightFoot},
            .buildScene = BuildScene};
}

}  // namespace trellis::BallPack
