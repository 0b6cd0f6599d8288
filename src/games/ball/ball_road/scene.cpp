/*
 * Puts the whole game together: controller, knees, sound, widgets, player, camera, ground and
 * stage, connected through handles and events. BuildScene's order matters, since later steps use
 * what earlier ones made: the player wears the colour manager's materials, the camera follows the
 * player, and dressing the player needs both. Obstacles, diamonds and the finish are only
 * described here, as templates that run when one is needed. Entry hands the scene builder and the
 * tracked body parts to the frame.
 */
#include "art/ground_cut.h"
#include "art/landscape.h"
#include "art/motion.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "frame/game_entry.h"
#include "frame/opening_hint.h"
#include "games/ball/ball_road/audio_manager.h"
#include "games/ball/ball_road/game_controller_ball_road.h"
#include "games/ball/ball_road/levels.h"
#include "games/ball/ball_road/looks.h"
#include "games/ball/ball_road/obstacle_manager.h"
#include "games/ball/ball_road/player.h"
#include "games/ball/ball_road/widgets.h"
#include "tracking/body_follower.h"

namespace trellis::BallRoad {
namespace {

using namespace art;

// The road's edge is a step of some 30 cm from its middle.
constexpr float kKneeScale = 0.2F;
// Smaller than they look, so that a brush is forgiven.
constexpr float kBallReach = 0.3F;
// Behind the balls' middle, beyond the reach of either ball and of the hoop.
constexpr float kDiamondPassed = 1;
// With the ball's 0.3 this makes contact at 0.42 between centres, less than the radius at which
// the ball is drawn.
constexpr float kSkittleReach = 0.12F;

Object& BuildKnee(Object& scene, BodyPointIndex point) {
    Object& knee = scene.AddChild("Knee");
    // The zero scale drops vertical movement, so only the sideways movement of the knee counts.
    knee.Add<BodyFollower>(BodyMapping{.point = point, .scale = {kKneeScale, 0}, .smoothing = 0.08F});
    return knee;
}

void BuildAudio(Object& scene, GameController_BallRoad& game) {
    auto& audio = scene.AddChild("AudioManager").Add<AudioManager>();
    // Taken from the controller, which would play it whether muted or not.
    audio.musicSource = std::exchange(game.bgMusic, nullptr);
    audio.efxSource = audio.object.Add<AudioSource>();
    audio.bgMusic = music::kIsland;
    audio.gameMusic = music::kAdventure;
    audio.buttonClick = sound::kTap;
    audio.crash = sound::kCrash;
    audio.highscore = sound::kCheer;
    audio.shoot = sound::kBalloonBurst;
    audio.efxSwitched.Connect(game, [&game](bool muted) { game.SetSilent(muted); });
}

Object& BuildCamera(Object& scene, Object& ball) {
    auto& follower = scene.AddChild("CameraRig").Add<CameraManager>();
    follower.playerObj = ball;
    follower.yOffset = 4.8F;
    follower.zOffset = 6;
    // One unit behind the place it is to follow from, so the camera glides forward at the start:
    // CameraManager ignores a target that is not ahead of it.
    follower.object.SetLocalPosition({0, follower.yOffset, -follower.zOffset - 1});
    // Travels with the camera and removes the obstacles that it reaches, which the balls have long
    // passed.
    follower.object.Add<BoxCollider>(Vec3(30, 30, 2)).isTrigger = true;
    follower.object.Add<Destroyer>();
    // The camera is a child of the follower, so a shake can move it without disturbing the
    // follower's position.
    Object& camera = follower.object.AddChild("Camera").SetLocalEuler({17, 0, 0});
    camera.Add<Camera>(CameraOptions{.fieldOfView = 54, .minAspect = 1.5F});
    return camera;
}

Explosion& BuildBall(Object& rig, float side, const ColorManager& colors) {
    Object& ball = rig.AddChild("Ball", {side * kBallOffset, 0, 0});
    ball.tag = "Player";
    ball.Add<SphereCollider>(kBallReach);
    auto& explosion = ball.Add<Explosion>();
    explosion.material = colors.playerMainMat;
    return explosion;
}

// Two balls that take the row of obstacles between them. Their hoop catches diamonds above it.
Object& BuildPlayer(Object& scene, GameController_BallRoad& game, const ColorManager& colors) {
    // Turned by 90 degrees so that the player's negative x axis, along which it rolls, points down
    // the road. The rig turns back by the same angle and faces forward, so `side` is plainly left
    // or right.
    Object& object =
        scene.AddChild("Player", {0, GameController_BallRoad::kBallHeight, 0}).SetLocalEuler({0, 90, 0});
    auto& body = object.Add<Rigidbody>();
    body.isKinematic = true;
    body.interpolate = false;
    Object& rig = object.AddChild("Rig").SetLocalEuler({0, -90, 0});
    rig.tag = "Player";
    // Its lower edge is 0.65 above the balls' middle, which lets skittles pass below. It shares
    // the player's body and would count as a hit if they touched it.
    rig.Add<BoxCollider>(Vec3(2 * kBallOffset, 0.5F, 0.4F), Vec3(0, 0.9F, 0));

    auto& player = object.Add<Player>();
    player.expl1 = BuildBall(rig, -1, colors);
    player.expl2 = BuildBall(rig, 1, colors);
    player._leftBall = player.expl1->object;
    player._rightBall = player.expl2->object;
    player._explosionPrefab = BuildSkittleBurst;
    game.player = player;
    return rig;
}

void BuildGround(Object& scene, Object& ball, const ColorManager& colors) {
    const Template dress = RoadTileLook(colors);
    for (int i = 0; i < Map::kTiles; ++i) {
        // The first tile lies behind the start, at z -20, and the last at 60. Map relies on this
        // even spacing when it moves a tile by the length of all five.
        Object& tile = scene.AddChild("Ground", {0, 0, static_cast<float>(i - 1) * Map::mapLength});
        tile.Add<Map>().Player = ball;
        // The top of the box is at kRoadY. It is four times as wide as the road, so pieces flung
        // over the kerbs still land.
        tile.Add<BoxCollider>(Vec3(4 * kRoadWidth, 2, Map::mapLength), Vec3(0, kRoadY - 1, 0));
        dress(tile);
    }
}

void BuildFinishLine(Object& finish) {
    // The cannons must be added before any other child, because FinishLine activates children 0 to
    // 4 by index.
    for (int i = 0; i < FinishLine::kCelebrations; ++i)
        BuildConfettiCannon(
            finish.AddChild("Cannon", {2.F * static_cast<float>(i - 2), 1, 2}).SetActive(false));
    finish.Add<FinishLine>();
    finish.Add<BoxCollider>(Vec3(kRoadWidth, 4, 2), Vec3(0, 2, 0)).isTrigger = true;
    // This trigger covers z 1 to 5 and the one above -1 to 1, so the celebration is decided before
    // the run ends.
    Object& pass = finish.AddChild("Pass", {0, 2, 3});
    pass.tag = "Pass";
    pass.Add<BoxCollider>(Vec3(kRoadWidth, 4, 4)).isTrigger = true;
}

void BuildStage(Object& scene, GameController_BallRoad& game, const ColorManager& colors) {
    game.StageParent = scene.AddChild("Stage");
    auto& road = game.StageParent->AddChild("ObstacleManager").Add<ObstacleManager>();
    road.gamePlayManager = game;
    road.obstacleBaseNumber = kObstaclesOfAStage;
    // The template has to add Obstacle, which ObstacleManager requires of each object it places.
    road.obstaclePrefab = [dress = SkittleLook(colors)](Object& obstacle) {
        obstacle.tag = "Obstacle";
        obstacle.Add<Obstacle>();
        obstacle.Add<SphereCollider>(kSkittleReach).isTrigger = true;
        dress(obstacle);
    };
    road.finishLine = BuildFinishLine;
    // Outside the stage, so that it stays when that is hidden.
    road.finishPlaced.Connect(scene, [&scene](Vec3 at) { BuildFinishGate(scene, at); });
    game.obstacleManager = road;
    game._diamondPrefab = [dress = DiamondLook(), &game](Object& diamond) {
        diamond.Add<Diamond>()._explosionPrefab = BuildDiamondBurst;
        diamond.Add<BoxCollider>(Vec3(1.1F, 1.4F, 1.2F)).isTrigger = true;
        // Must come before the search below, as this is what creates the child named Look.
        dress(diamond);
        // Once the balls are past it, a missed one shrinks away long before the camera comes up to it.
        diamond.Find("Look")->Add<ShrinkWhenPassed>(game._playerTransform, kDiamondPassed, kForward);
    };
}

void BuildScene(Object& scene) {
    auto& game = scene.AddChild("GamePlayManager").Add<GameController_BallRoad>();
    HudCanvas& hud =
        BuildGameFrame(game, {.stars = {kStars}, .music = music::kIsland, .sceneTakesOverModule = true});
    game._leftKnee = BuildKnee(scene, BodyPointIndex::LeftKnee);
    game._rightKnee = BuildKnee(scene, BodyPointIndex::RightKnee);
    BuildAudio(scene, game);
    BuildWidgets(hud, game);
    AddOpeningHint(hud, "ballroad.hint", {.icon = "icons/left-right-arrow", .at = {0, 275}, .width = 700});

    auto& colors = scene.AddChild("ColorManager").Add<ColorManager>();
    // The sets must be in place before the manager starts, because its first draw looks one up and
    // an empty list would throw.
    colors.colorSets.assign(kColorSets.begin(), kColorSets.end());
    Object& rig = BuildPlayer(scene, game, colors);
    Object& camera = BuildCamera(scene, game.player->object);
    // Needs the ball handles that BuildPlayer has set.
    DressPlayer(*game.player, rig, camera, colors);
    BuildGround(scene, game.player->object, colors);
    BuildStage(scene, game, colors);
    const unsigned stage = StoredStage(game.Settings());
    // Stage 1 takes the first theme, and the themes repeat once they run out. The stage is never
    // below 1, so the unsigned subtraction cannot wrap around. Using it as the seed ties the
    // landscape to the stage.
    Object& land = BuildEndlessLandscape(scene, kStageThemes[(stage - 1) % kStageThemes.size()], camera,
                                         {.laneWidth = kRoadWidth + 5, .seed = stage});
    CutGround(land, {0, 20}, {kRoadWidth, 70});
}

}  // namespace

GameEntry Entry() {
    return {.bodyParts = {BodyPart::LeftLeg, BodyPart::RightLeg}, .buildScene = BuildScene};
}

}  // namespace trellis::BallRoad
