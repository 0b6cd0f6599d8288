/*
 * Assembles the side-on rocket ride and offers it to the game frame through Entry(). BuildScene
 * makes the controller first, then the hips, the rocket, the camera rig and the generators; the
 * camera needs the rocket, and the generators need the rig that BuildCamera stores in the player.
 * Enemies, bullets, prizes and ground are written as functions that fill in an empty object, so
 * the generators and the saucers' guns can hold them as templates. Effects hang on signals: a shot
 * or a hit is announced by the enemy or the player and answered by handlers connected here.
 */
#include "art/drop_shadow.h"
#include "art/effects.h"
#include "art/equipment.h"
#include "art/model.h"
#include "art/motion.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "frame/game_entry.h"
#include "frame/hud/hud_room.h"
#include "frame/opening_hint.h"
#include "games/riding/rocket_flight/game_controller_rocket_fly.h"
#include "games/riding/rocket_flight/generators.h"
#include "games/riding/rocket_flight/levels.h"
#include "games/riding/rocket_flight/looks.h"
#include "games/riding/rocket_flight/player.h"
#include "tracking/body_follower.h"

namespace trellis::RocketFly {
namespace {

using namespace art;

// Far enough along for the ground, which begins at x = 0, to fill the widest screen.
constexpr float kStartX = 14;
// The rocket at rest keeps clear of the camera inset in the bottom left corner.
constexpr float kCameraLead = 3.F;
// Added to kStartX for the generator's positionStart, 14 + 22 = 36, so the ride opens with an
// empty stretch.
constexpr float kClearRun = 22;
// Width and height of an enemy's sprite. Half of it also places the saucer's gun, so the gun stays
// on the sprite's edge when the size changes.
constexpr float kEnemySize = 1.35F;
// On the moon's ground, just in front of it.
constexpr float kShadowY = -3.55F;
constexpr float kShadowDepth = 7.5F;
constexpr float kRocketShadowRadius = 1.3F;
// What the rocket meets keeps below the star bar at every height; it fades only right by the column.
constexpr float kFadeRoom = 12;

// Shrinks a bullet's picture away in its last moments.
class Fizzle : public Component {
public:
    // With 0.1 left on the timer the scale is 0.1 / 0.2 = 0.5, and it reaches 0 together with the
    // timer. Just the picture shrinks; the collider sits on the parent and keeps its reach to the
    // end.
    void OnUpdate() override { object.SetLocalScale(InverseLerp(0, 0.2F, bullet_.deactivateTimer)); }

private:
    // Looked up while this component is being constructed, so the parent must have its Bullet
    // before the picture gets a Fizzle. BuildBullet adds them in that order.
    const Bullet& bullet_ = object.Parent()->Require<Bullet>();
};

// The colour is captured by value, so the template can be kept and run long after this call. The
// burst object removes itself through destroyWhenDone.
Template Burst(Color color) {
    return [color](Object& burst) {
        burst.Add<ParticleSystem>(ParticleOptions{.burst = 24,
                                                  .duration = 0.05F,
                                                  .destroyWhenDone = true,
                                                  .speed = {4, 9},
                                                  .drag = 3,
                                                  .size = {0.4F, 0.8F},
                                                  .endSize = 0.1F,
                                                  .spin = {-200, 200},
                                                  .colors = {color, kWhite},
                                                  .sprite = "effects/twinkle",
                                                  .sortingOrder = 10});
    };
}

// A bullet shares the enemies' tag, so code that tells objects apart by tag treats a hit from
// either alike.
void BuildBullet(Object& bullet) {
    bullet.tag = kEnemyTag;
    bullet.Add<Bullet>();
    bullet.Add<CircleCollider2D>(kBulletReach);
    Object& picture = bullet.AddChild("Picture");
    // The pivot is a quarter of the way along the bolt, 0.3 of its 1.2 width, so most of the
    // picture lies to one side of the collider's centre.
    picture.Add<SpriteRenderer>(Sprite("rocket/bolt").WithWidth(1.2F).WithPivot({0.25F, 0.5F}));
    picture.Add<Fizzle>();
}

// The part that drifters and saucers share. The renderer gets a size but no picture here: the
// caller must fill in skins and skinCanRotates on the Enemy that is returned.
Enemy& AddEnemy(Object& object) {
    object.tag = kEnemyTag;
    // They come in from the right, where the timer and the level stand: they show once clear of them, well
    // before they reach the rocket.
    object.Add<FadeUnderHud>(kFadeRoom);
    object.Add<SpriteRenderer>().size = Vec2(kEnemySize);
    object.Add<DropShadow>(Vec2(0.16F, -0.2F));
    object.Add<CircleCollider2D>(kEnemyReach);
    auto& enemy = object.Add<Enemy>();
    enemy.positionGenerateY = kEnemyHeights;
    enemy.particeSystemRemoving = Burst(kOrange);
    return enemy;
}

void BuildDrifter(Object& object) {
    Enemy& enemy = AddEnemy(object);
    // The two lists pair up by position, so a skin added to one needs its flag at the same place
    // in the other. Here the jelly alone is kept from rotating.
    enemy.skins = {"rocket/asteroid", "rocket/lava_rock", "rocket/mine", "rocket/jelly"};
    enemy.skinCanRotates = {true, true, true, false};
}

void BuildSaucer(Object& object) {
    Enemy& enemy = AddEnemy(object);
    enemy.skins = {"rocket/saucer"};
    enemy.skinCanRotates = {false};
    enemy.canShoot = true;
    // At x = -0.675, the left edge of the sprite, which is the side the rocket comes from.
    enemy.attack_Point = object.AddChild("Gun", {-kEnemySize / 2, 0, 0});
    enemy.bulletPrefab = BuildBullet;
    // A saucer outside the picture still fires, but without the sound and the recoil. The captured
    // reference is to the enemy that owns the signal, so it cannot outlast it.
    enemy.fired.Connect(enemy, [&enemy] {
        if (!enemy.object.Require<SpriteRenderer>().IsVisible()) return;
        PlaySound(enemy, sound::kLaser, {.volume = 0.5F});
        tween::PunchRotation(enemy.object, {0, 0, -14}, 0.4F, 6);
    });
}

// Both meshes are built once, when the template is made, and then captured for the prizes it fills
// in. The tag is captured as a bare pointer, so it must point to text that lives as long as the
// template, such as a constant.
Template Prize(const char* tag, void (*addShape)(MeshBuilder&, const art::Placement&, Color), Color color) {
    MeshBuilder shape;
    addShape(shape, {.scale = 0.75F}, color);
    MeshBuilder halo;
    // It lies at z = 1, farther from the camera than the shape, and thins to full transparency at
    // its rim so that no edge shows.
    halo.Sides(20).Glow({0, 0, 1}, Vec2(1.7F), Paler(color).WithAlpha(0.9F), color.WithAlpha(0));
    return [tag, color, shape = shape.Build(), halo = halo.Build()](Object& prize) {
        prize.tag = tag;
        prize.Add<FadeUnderHud>(kFadeRoom);
        prize.Add<CircleCollider2D>(kCoinReach);
        auto& coin = prize.Add<CoinController>();
        coin.positionGenerateY = kCoinHeights;
        coin.particeSystemRemoving = Burst(color);
        // Halo and shape are separate children with a motion each, so the pulse does not scale the
        // shape, and neither motion disturbs the collider on the prize itself.
        AddModel(prize, "Halo", halo, {.material = {.unlit = true}}).Add<Pulse>(0.15F, 0.8F);
        AddModel(prize, "Model", shape, {.material = {.gloss = 1, .emission = 0.35F}})
            .Add<Sway>(Vec3(0, 45, 0), 1.4F);
    };
}

void BuildGenerators(Object& scene, Object& rig) {
    auto& generator = scene.AddChild("Generator").Add<Generator>();
    // Both generators follow the camera rig rather than the rocket.
    generator.targetTrigger = rig;
    generator.positionStart = kStartX + kClearRun;
    generator.positionDistanceBetween = kGap;
    // Repeats serve as weights: an even pick from these six entries gives a saucer one time in
    // six.
    generator.enemys = {BuildDrifter, BuildDrifter, BuildDrifter, BuildDrifter, BuildDrifter, BuildSaucer};
    generator.coins = {Prize(kCoinTag, AddCoin, kGold), Prize(kDiamondTag, AddGem, kTealLight)};

    auto& ground = scene.AddChild("BackgroundGenerator").Add<BackgroundGenerator>();
    ground.target = rig;
    // MoonStretch runs once, here, with the generator's own spacing as its length. Changing
    // distanceBetween afterwards would leave the stretches too long or too short to join.
    ground.background = [dress = MoonStretch(ground.distanceBetween)](Object& stretch) {
        stretch.Add<BackgroundObject>();
        dress(stretch);
    };
}

Player& BuildRocket(Object& scene) {
    Object& rocket = scene.AddChild("Player", kRight * kStartX);
    rocket.Add<BoxCollider2D>(kRocketReach).isTrigger = true;
    auto& player = rocket.Add<Player>();
    player.speed = kBaseSpeed;
    player.isMoveForward = false;
    player.skins = RocketSkins(player);
    // It sits at z = -2, nearer the camera than the rocket, so the pieces fly in front of it. With
    // playOnEnable off, the burst waits until it is played.
    player.particleExplosion = rocket.AddChild("Debris", {0.8F, 0, -2})
                                   .Add<ParticleSystem>(ParticleOptions{.burst = 20,
                                                                        .duration = 0.05F,
                                                                        .playOnEnable = false,
                                                                        .speed = {4, 9},
                                                                        .drag = 2,
                                                                        .size = {0.15F, 0.35F},
                                                                        .colors = {kOrange, kRed, kStone},
                                                                        .look = ParticleLook::Confetti});
    return player;
}

void BuildCamera(Object& scene, Player& player) {
    // The rig starts at x = 14 + 3 = 17, which puts the rocket 3 units left of the middle. Rig,
    // Drawn and Camera are separate so that the shake below moves the innermost object and leaves
    // alone the rig that the generators follow.
    Object& rig = scene.AddChild("CameraRig", {kStartX + kCameraLead, 2.3F, -20});
    player._cam = rig;
    Object& drawn = rig.AddChild("Drawn");
    drawn.Add<BetweenSteps>();
    Object& camera = drawn.AddChild("Camera");
    // The far clip must stay beyond the sky, which BuildSky hangs 50 units ahead under the same
    // parent.
    camera.Add<Camera>(CameraOptions{.orthographic = true,
                                     // Near enough for the rocket and what it meets to read from three
                                     // metres, with the whole of their heights in view.
                                     .orthographicSize = 6.3F,
                                     .minAspect = 1.6F,
                                     .farClip = 100,
                                     .clear = ClearMode::Color,
                                     .backgroundColor = kNavy});
    camera.Add<Environment>(
        Atmosphere{.sunElevation = 35, .sunAzimuth = 160, .hazeStrength = 0, .shadowRange = 0});
    BuildSky(drawn);
    // The explosion is drawn 2 units nearer the camera than the point of impact, so the rocket
    // does not cover it.
    player.struck.Connect(camera, [&camera](Vec3 at) {
        PlayExplosion(camera, at - kForward * 2.F, 1.5F);
        PlaySound(camera.Require<Camera>(), sound::kExplosion, {.volume = 0.7F});
        Shake(camera, 0.2F);
    });
}

Object& BuildHip(Object& scene, BodyPointIndex hip) {
    Object& object = scene.AddChild("Hip");
    object.Add<BodyFollower>(BodyMapping{.point = hip, .scale = Vec2(kHipScale), .smoothing = 0.08F});
    return object;
}

void BuildScene(Object& scene) {
    auto& game = scene.AddChild("Controller").Add<GameController_RocketFly>();
    game._point = sound::kCoin;
    HudCanvas& hud =
        BuildGameFrame(game, {.stars = {kStars}, .music = music::kSpace, .sceneTakesOverModule = true});
    AddOpeningHint(hud, "rocket.hint", {.icon = "icons/up-down-arrow", .at = {60, -370}, .width = 720}, 0.2F);
    game._leftHip = BuildHip(scene, BodyPointIndex::LeftHip);
    game._rightHip = BuildHip(scene, BodyPointIndex::RightHip);
    game.player = BuildRocket(scene);
    AddSideShadow(scene, game.player->object, kRocketShadowRadius, kShadowY, kShadowDepth);
    BuildCamera(scene, *game.player);
    // Must follow BuildCamera, which sets the _cam that is dereferenced here.
    BuildGenerators(scene, *game.player->_cam);
}

}  // namespace

GameEntry Entry() {
    // Torso and legs are asked for because the ride is steered by the two hips that BuildHip
    // follows.
    return {.bodyParts = {BodyPart::Torso, BodyPart::LeftLeg, BodyPart::RightLeg}, .buildScene = BuildScene};
}

}  // namespace trellis::RocketFly
