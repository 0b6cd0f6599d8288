/*
 * Builds what comes down past the orbit, stars and mines, together with the spawner that recycles
 * them and the gem that appears at the stops. Each entry of kPool becomes an obstacle with a mover
 * and a block, and the block carries either a star or a mine with a gate above it. The obstacles
 * are used again and again: when a mover signals `recycled`, its block puts back what the last
 * descent used up. BuildObstacles works in a scaled-down pool, so distances for the spawner are
 * divided by kPoolScale, while a block's contents keep world units. BuildGem needs the player that
 * BuildOrbit returns.
 */
#include "art/equipment.h"
#include "art/model.h"
#include "art/motion.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"
#include "frame/hud/hud_room.h"
#include "games/action/circular_dodge/field.h"
#include "games/action/circular_dodge/helpers.h"
#include "games/action/circular_dodge/levels.h"
#include "games/action/circular_dodge/parts.h"
#include "games/action/circular_dodge/player.h"

namespace trellis::CircularDodge {
namespace {

using namespace art;

// The pool's space is small, which makes the spawner's first gaps about as wide as the later ones. A block
// undoes that and its obstacle's size, so that what it carries is in world units.
constexpr float kPoolScale = 0.25F;
constexpr float kObstacleScale = 0.2F;
// 1 / (0.25 * 0.2) = 20, and 0.25 * 0.2 * 20 = 1, so a radius given inside a block is the radius
// in the world. A change to either scale is made up for here.
constexpr float kBlockScale = 1 / (kPoolScale * kObstacleScale);
// A mine has passed the side stop by the time that its gate reaches the top one.
constexpr float kGateAboveMine = 1.6F;
constexpr std::array kSides{-1.F, 1.F};

// Lets the player through once for each time that its obstacle comes down.
class Gate : public Component, public ContactListener2D {
public:
    // The moon's collider is on a child of the player, hence the search through the parents. The
    // gate goes off a frame later, outside the contact callback, and stays off until BuildMine's
    // `recycled` handler turns it on.
    void OnTriggerEnter(Collider2D& other) override {
        if (other.object.GetInParents<PlayerManager>())
            After(NextFrame(), [this] { object.SetActive(false); });
    }
};

MeshPtr ModelGlow(Color color, float radius) {
    return MeshBuilder().Glow({}, Vec2(radius), color.WithAlpha(0.6F), color.WithAlpha(0)).Build();
}

void AddGlow(Object& piece, const MeshPtr& glow) {
    AddModel(piece, "Glow", glow, {.at = 0.5F * kForward, .material = {.unlit = true}})
        .Add<Pulse>(0.12F, 0.9F);
}

Object& BuildBurst(Object& scene, Color color, float size) {
    // Starts inactive, so nothing plays until the burst is switched on.
    Object& burst = scene.AddChild("Burst").SetLocalScale(size).SetActive(false);
    burst.Add<ParticleSystem>(ParticleOptions{.burst = 22,
                                              .duration = 0.9F,
                                              .shape = EmitShape::Ring,
                                              .radius = 0.2F,
                                              .direction = kForward,
                                              .speed = {1.5F, 3.5F},
                                              .drag = 3,
                                              .size = {0.16F, 0.3F},
                                              .endSize = 0.2F,
                                              .colors = {color, Paler(color, 0.6F)},
                                              .sprite = "effects/twinkle"});
    // Hiding instead of removing lets one burst be played many times; all the mines share a single
    // one.
    burst.Add<ParticleDeactivator>().onlyDeactivate = true;
    return burst;
}

Template Star() {
    MeshBuilder b;
    AddStar(b, {.scale = 0.29F});
    // The meshes are built once and captured, so each star made from the template, including those
    // regrown later, uses the same two.
    return [mesh = b.Build(), glow = ModelGlow(kYellow, 0.46F)](Object& star) {
        // BuildRegrowingStar looks for the star by this name. Under another name it would find
        // none and add a star at each recycling.
        star.name = "Star";
        star.layer = kStruckLayer;
        star.Add<CircleCollider2D>(kStarReach);
        AddModel(star, "Model", mesh, {.material = {.gloss = 1, .emission = 0.55F}})
            .Add<Sway>(Vec3(0, 25, 14), 1.6F);
        AddGlow(star, glow);
    };
}

void ModelMine(Object& mine) {
    constexpr int kSpikes = 10;
    MeshBuilder b;
    b.Sides(16).Sphere({}, 0.2F, Shaded(kRed)).Sides(8);
    for (const float side : kSides) {
        b.Ellipsoid({0.07F * side, 0.02F, -0.17F}, {0.052F, 0.056F, 0.04F}, kWhite);
        b.Sphere({0.06F * side, 0.01F, -0.2F}, 0.027F, kInk);
        // The brows rise outwards from y 0.05 to 0.1 and the mouth falls from -0.075 to -0.105,
        // which makes the face an angry one.
        b.Capsule({0.02F * side, 0.05F, -0.23F}, {0.125F * side, 0.1F, -0.2F}, 0.018F, kInk);
        b.Capsule({0, -0.075F, -0.2F}, {0.06F * side, -0.105F, -0.17F}, 0.014F, kInk);
    }
    AddModel(mine, "Model", b, {.material = {.gloss = 0.8F, .emission = 0.4F}});
    MeshBuilder spikes;
    for (int i = 0; i < kSpikes; ++i) {
        // Ten spikes stand 36 degrees apart. The turn lasts as long as `round`, so it needs a name
        // to hold it until the cone has been added.
        const auto round = spikes.Push({.turn = {0, 0, 360.F * i / kSpikes}, .sides = 6});
        spikes.Cone(0.16F * kUp, 0.06F, 0.16F, {kRedDark, kPaleRose});
    }
    // A model of its own, so that the spikes turn while the face stays upright.
    AddModel(mine, "Spikes", spikes, {.material = {.emission = 0.4F}}).Add<ConstantRotation>(70.F);
    AddGlow(mine, ModelGlow(kRed, 0.5F));
}

void BuildMine(Object& block, ObstacleMover& mover, GameController_CircularDodge& game, Object& burst) {
    Object& mine = block.AddChild("Mine");
    // On neither the layer of what is struck nor that of what is recycled.
    mine.layer = kPlayerLayer;
    // Less than the drawn body's radius of 0.2, so the moon can overlap the picture's edge a
    // little without a crash. Contact comes at 0.13 + 0.23 = 0.36 between the centres.
    mine.Add<CircleCollider2D>(kMineReach);
    auto& detector = mine.Add<HitDetection>();
    detector.crashParticle = burst;
    detector._UIController = game;
    ModelMine(mine);

    Object& gate = block.AddChild("Gate", kGateAboveMine * kUp);
    gate.layer = kGateLayer;
    // The gate is 5.5 wide and centred on its block. From a block at x = 1.1 it reaches from -1.65
    // to 3.85, past the moon's far edge at -1.31, so the player meets it on either side. As a
    // trigger it does not push the moon.
    gate.Add<BoxCollider2D>(Vec2(5 * kColumnX, 0.05F)).isTrigger = true;
    gate.Add<Gate>();
    // A mine that a crash put out is back for the next run.
    mover.recycled.Connect(mover, [&gate, mine = Handle<Object>(mine)] {
        gate.SetActive(true);
        if (mine) mine->SetActive(true);
    });
}

void BuildRegrowingStar(Object& block, ObstacleMover& mover, const Template& star) {
    star(block.AddChild("Star"));
    // A star that was missed is still on its block, so a new one is made only where none is found.
    // The template is copied into the handler, which outlives this call.
    mover.recycled.Connect(mover, [&block, star] {
        if (!block.Find("Star")) block.Instantiate(star);
    });
}

Object& BuildBlock(Object& obstacle) {
    Object& block = obstacle.AddChild("Block").SetLocalScale(kBlockScale);
    block.layer = kBlockLayer;
    block.Add<CircleCollider2D>(0.05F).isTrigger = true;
    // The clips move the block in its obstacle's space, where a world unit is 20 long: 0.07 * 20 =
    // 1.4 there shows as 0.07 in the world.
    const Vec3 aside = 0.07F * kBlockScale * kRight, up = 0.09F * kBlockScale * kUp;
    // Both loops end on the key that they start from, so they repeat without a jump.
    block.Add<Animator>()
        .AddState(AnimationClip("Default", 1))
        .AddState(
            AnimationClip("Sway", 1.6F, Wrap::Loop).Move("", {{0, -aside}, {0.8F, aside}, {1.6F, -aside}}))
        .AddState(AnimationClip("Hop", 1.2F, Wrap::Loop).Move("", {{0, -up}, {0.6F, up}, {1.2F, -up}}));
    return block;
}

ObstacleSpawner& BuildCatcher(Object& scene) {
    // The box is 1 high and centred 0.5 below kCatcherY, so its upper edge lies at kCatcherY
    // itself.
    Object& catcher = scene.AddChild("Catcher", {0, kCatcherY - 0.5F, 0});
    catcher.Add<BoxCollider2D>(Vec2(6, 1)).isTrigger = true;
    auto& spawner = catcher.Add<ObstacleSpawner>();
    // In the pool's units, (1.1 - 0.02) / 0.25 = 4.32 and (1.1 + 0.04) / 0.25 = 4.56. The left
    // column gets the same range mirrored, with the lower bound still first.
    const float inner = (kColumnX - 0.02F) / kPoolScale, outer = (kColumnX + 0.04F) / kPoolScale;
    spawner.xDir = {{{-outer, -inner}, {inner, outer}}};
    spawner.startingPos = kFirstY / kPoolScale;
    spawner.minY = kMinGap / kPoolScale;
    spawner.maxY = kMaxGap / kPoolScale;
    // These have to be names of states that BuildBlock adds.
    spawner.obstacleAnimation = {"Sway", "Hop"};
    return spawner;
}

}  // namespace

void BuildObstacles(Object& scene, GameController_CircularDodge& game) {
    // The spawner comes first because its `startingPos`, 2.1 / 0.25 = 8.4, places the obstacles
    // below.
    ObstacleSpawner& spawner = BuildCatcher(scene);
    Object& pool = scene.AddChild("Obstacles").SetLocalScale(kPoolScale);
    Object& burst = BuildBurst(scene, kRed, 0.9F);
    const Template star = Star();
    for (const Piece piece : kPool) {
        Object& obstacle =
            pool.AddChild("Obstacle", {0, spawner.startingPos, 0}).SetLocalScale(kObstacleScale);
        // Kinematic, so that contact with the moon does not push the obstacle off its course.
        obstacle.Add<Rigidbody2D>().isKinematic = true;
        auto& mover = obstacle.Add<ObstacleMover>();
        // They come down from above the screen's top, where the score and the timer are.
        obstacle.Add<FadeUnderHud>();
        Object& block = BuildBlock(obstacle);
        piece == Piece::Mine ? BuildMine(block, mover, game, burst) : BuildRegrowingStar(block, mover, star);
        // Keeps the order of kPool, which puts the mines at indexes 4 and 8.
        spawner._obstacles.emplace_back(obstacle);
    }
}

void BuildGem(Object& scene, GameController_CircularDodge& game, PlayerManager& player) {
    auto& spawner = scene.AddChild("GemSpawner").Add<SpawnGems>();
    // Stop 0, at the top where the moon starts, gets no point.
    for (const float stop : {-2.F, -1.F, 1.F, 2.F})
        spawner.points.emplace_back(
            spawner.object.AddChild("Point", Euler(0, 0, kTurnDegrees * stop) * kUp * kOrbitRadius));
    Object& gem = scene.AddChild("Gem").SetActive(false);
    gem.layer = kPlayerLayer;
    // A trigger, so that the gem is noticed without a collision that pushes anything.
    gem.Add<CircleCollider2D>(0.15F).isTrigger = true;
    MeshBuilder b;
    AddGem(b, {.scale = 0.22F}, kWater);
    AddModel(gem, "Model", b, {.material = {.gloss = 1, .emission = 0.45F}}).Add<Spin>();
    AddGlow(gem, ModelGlow(kTealLight, 0.4F));

    spawner.Gem = gem;
    // The first child is the "Moon" object made by BuildMoon, which sits out on the orbit; the
    // player's own object stays at the centre.
    spawner.player = player.object.Child(0);
    spawner._scaleLerper = game._scaleLerper;
    // The game and the player have to share this one spawner, so both are set together.
    game._gemSpawner = player._gemSpawner = spawner;
    player.gemCollectEffect = BuildBurst(scene, kTeal, 0.6F).Require<ParticleSystem>();
    player.crashParticle = BuildBurst(scene, kYellow, 0.6F);
}

}  // namespace trellis::CircularDodge
