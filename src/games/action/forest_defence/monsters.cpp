/*
 * Builds the templates of the monsters, the boss and the troops that march them down a lane.
 * Monster and Boss choose the meshes and a death burst, and Creature assembles them: rules and
 * collider on the root, then Look for size, Pose for clips and Model for facing, so that these do
 * not overwrite each other. The clips name the parts that they move, so the child names in
 * BuildBody and Creature have to match those in MoveClip and GiveClips. A Marcher later copies the
 * finished monster templates into the scene and hands each copy its speed.
 */
#include "art/curves.h"
#include "art/effects.h"
#include "art/equipment.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/sounds.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "frame/hud/hud_room.h"
#include "games/action/forest_defence/levels.h"
#include "games/action/forest_defence/player.h"
#include "games/action/forest_defence/props.h"
#include "games/action/forest_defence/scene_components.h"
#include "games/action/forest_defence/walkers.h"

// Monsters are modelled about 1 in radius, facing -z, on a child that is turned to face the way they walk.
namespace trellis::ForestDefenseGame {
namespace {

using namespace art;

// The scale of Look, and so the rough radius in metres of a monster modelled at 1.
constexpr float kSize = 1.15F;
constexpr float kBossSize = 1.9F;
// Three shots, the second of which makes it dizzy: it walks as fast as the others.
constexpr float kBossHealth = 12;
// Measured inside Look, before its scale: on an ordinary monster 3.55 * 1.15 puts the sign about
// 4.1 m up.
constexpr float kSignHeight = 3.55F;
constexpr int kGibCount = 9;
// Left, then right: x values are multiplied by these to mirror a part.
constexpr std::array kSides{-1.F, 1.F};

// The limb is modelled for the right side only, with its origin at the joint where it hangs or
// turns; BuildBody mirrors it for the left. `flies` decides both what the limbs hang from and
// which move clip is used.
struct MonsterMeshes {
    MeshPtr body;
    MeshPtr limb;  // The right wing or foot.
    Vec3 limbAt;
    bool flies = false;
};

// `y` is the height of the face's middle, and the parts are placed around it on the -z side. The
// shift and tilt apply only inside this function, so callers go on building in their own
// coordinates.
void AddFace(MeshBuilder& b, float y) {
    const auto scope = b.Push({.at = {0, y, 0}, .turn = {10, 0, 0}, .sides = 10});
    for (const float side : kSides) {
        b.Ellipsoid({0.33F * side, 0.16F, -0.8F}, {0.28F, 0.3F, 0.2F}, kWhite);
        b.Ellipsoid({0.28F * side, 0.13F, -0.96F}, {0.13F, 0.15F, 0.07F}, kInk);
        b.Capsule({0.1F * side, 0.37F, -0.95F}, {0.58F * side, 0.56F, -0.72F}, 0.075F, kInk);
        b.Cone({0.2F * side, -0.25F, -0.95F}, 0.11F, 0.24F, kWhite, {0, 0, 180});
    }
    b.Ellipsoid({0, -0.37F, -0.8F}, {0.42F, 0.2F, 0.16F}, kInk);
}

MeshPtr Foot(Color color) {
    return MeshBuilder().Sides(8).Ellipsoid({0, 0.16F, -0.2F}, {0.34F, 0.22F, 0.48F}, Shaded(color)).Build();
}

// The body's underside is at 1.45 - 0.82 = 0.63, so the bat hovers and needs no feet.
MonsterMeshes ModelBat(Color color) {
    MeshBuilder b;
    b.Sides(16).Ellipsoid({0, 1.45F, 0}, {0.88F, 0.82F, 0.9F}, Shaded(color));
    for (const float side : kSides)
        b.Sides(8).Cone({0.45F * side, 1.95F, 0}, 0.3F, 0.7F, {color, kPinkLight}, {0, 0, -22 * side});
    AddFace(b, 1.45F);
    // The outline starts at x = 0 and grows outwards, so a turn about its origin flaps the wing
    // from the shoulder.
    const Outline wing{{0, 0.25F},     {0.65F, 0.8F},   {1.3F, 0.45F},   {1.05F, 0.1F},
                       {0.95F, -0.3F}, {0.62F, -0.08F}, {0.35F, -0.42F}, {0, -0.25F}};
    return {b.Build(),
            MeshBuilder().Extrude({}, wing, 0.14F, 0.04F, {kBlueDark, kBlueLight}).Build(),
            {0.65F, 1.5F, 0.1F},
            true};
}

MonsterMeshes ModelBurr(Color color) {
    constexpr int kSpines = 11;
    const Vec3 middle{0, 0.95F, 0};
    MeshBuilder b;
    b.Sides(16).Ellipsoid(middle, {0.98F, 0.85F, 0.92F}, Shaded(color, 0.15F)).Sides(6);
    // Two rows of spines fan over the top from side to side and leave the underside free for the
    // feet. Neighbours in a row are 220 / 10 = 22 degrees apart; the row that leans back by 40 is
    // shifted by 40 / 80 = half a step, 11 degrees, so its spines stand in the gaps of the first.
    for (int i = 0; i < kSpines; ++i) {
        for (const float back : {0.F, 40.F}) {
            const float round = Lerp(-110.F, 110.F, (i + back / 80) / (kSpines - 1));
            const auto spine = b.Push({.at = middle, .turn = {back, 0, round}});
            b.Cone(0.75F * kUp, 0.22F, i % 2 ? 0.6F : 0.8F, {kRedDark, kYellow});
        }
    }
    AddFace(b, middle.y);
    b.Sides(8).Sphere({0, 1, -1}, 0.13F, kRedDark);
    return {b.Build(), Foot(kRedDark), {0.45F, 0, -0.1F}};
}

// The same body serves the ordinary monster and the boss; `crowned` only adds the ring of gold
// points.
MonsterMeshes ModelBrute(Color color, bool crowned) {
    MeshBuilder b;
    b.Sides(16).Ellipsoid({0, 1.1F, 0}, {1.08F, 0.98F, 0.92F}, Shaded(color)).Sides(8);
    for (const float side : kSides) {
        b.Limb({0.68F * side, 1.72F, 0}, {1.08F * side, 1.98F, -0.1F}, 0.24F, 0.18F, kYellow);
        b.Limb({1.08F * side, 1.98F, -0.1F}, {1.1F * side, 2.45F, -0.15F}, 0.18F, 0.04F, kYellow);
        b.Limb({0.95F * side, 1.05F, -0.1F}, {1.25F * side, 0.7F, -0.4F}, 0.18F, 0.25F,
               Shaded(Deeper(color)));
    }
    AddFace(b, 1.12F);
    // The test of `crowned` is part of the loop's condition, so without a crown no point is made.
    // The ring at 1.9 is a little below the top of the body, 1.1 + 0.98 = 2.08, so the points grow
    // out of the head.
    for (int i = 0; crowned && i < 6; ++i)
        b.Cone(Euler(0, 60.F * i, 0) * Vec3(0, 1.9F, 0.4F), 0.24F, 0.6F, Shaded(kGold));
    return {b.Build(), Foot(Deeper(color)), {0.5F, 0, -0.1F}};
}

MeshPtr ModelSign(const Kind& kind) {
    MeshBuilder b;
    // The rim lies at 0.04, the disc at 0.02 and the arrow at 0: flat shapes at one depth would
    // flicker through each other.
    b.Polygon({0, 0, 0.04F}, EllipseOutline(Vec2(0.92F)), kInk);
    b.Polygon({0, 0, 0.02F}, EllipseOutline(Vec2(0.85F)), kWhite);
    b.Polygon({}, ArrowOutline({1.4F, 1.1F}), Deeper(kind.color, 0.1F), {0, 0, kind.arrowDegrees});
    return b.Build();
}

// First and last keys are equal in every track, so the loop has no jump.
AnimationClip MoveClip(bool flies) {
    AnimationClip clip("move", 0.9F, Wrap::Loop);
    if (flies) {
        // The wings hang from Body and rise with it. Both get the same keys, since the mirrored
        // parent of the left one reverses its turn.
        clip.Move("Body", {{0, {}}, {0.45F, 0.25F * kUp}, {0.9F, {}}});
        for (const char* wing : {"Left", "Right"})
            clip.Turn(wing, {{0, {0, 0, 30}}, {0.45F, {0, 0, -35}}, {0.9F, {0, 0, 30}}});
        return clip;
    }
    const Vec3 lifted{0, 0.35F, -0.25F};
    // The feet hang from Model, not Body, so they do not rock with it. They step half a cycle
    // apart: the right is highest at 0 and 0.9, the left at 0.45.
    return clip.Turn("Body", {{0, {0, 0, 7}}, {0.45F, {0, 0, -7}}, {0.9F, {0, 0, 7}}})
        .Move("Right", {{0, lifted}, {0.3F, {}}, {0.6F, {}}, {0.9F, lifted}})
        .Move("Left", {{0, {}}, {0.15F, {}}, {0.45F, lifted}, {0.75F, {}}, {0.9F, {}}});
}

// These clips act on Pose and leave the scale of Look alone, which holds the monster's size.
void GiveClips(FDGEnemy& enemy, bool flies) {
    const Vec3 whole(1), squashed(1.25F, 0.75F, 1.25F);
    enemy.moveAnimation = MoveClip(flies);
    // It grows from nothing while it hops forward from 1.5 behind its place; the landing and the
    // squash share the key at 0.5.
    enemy.spawnAnimation = AnimationClip("spawn", 0.7F)
                               .Scale("Pose", {{0, Vec3(0)}, {0.3F, whole}, {0.5F, squashed}, {0.7F, whole}})
                               .Move("Pose", {{0, {0, 0, -1.5F}}, {0.25F, {0, 0.8F, -0.7F}}, {0.5F, {}}});
    enemy.hurtAnimation = AnimationClip("hurt", 0.5F).Scale("Pose", {{0, squashed}, {0.5F, whole}});
    // Taken from the clip, so that a new clip length carries over.
    enemy.hurtTime = enemy.hurtAnimation.length;
    enemy.attackAnimation =
        AnimationClip("attack", 0.6F).Turn("Pose", {{0, {}}, {0.2F, {25, 0, 0}}, {0.6F, {}}});
}

// Frosts the monster over while all are frozen, and lets it dive into the ground behind the line.
class MonsterLook : public Component {
public:
    MonsterLook(FDGEnemy& enemy, Object& look, MaterialPtr paint, Object& ice)
        : paint_(std::move(paint)), ice_(ice) {
        enemy.passed.Connect(*this, [this, &look] {
            PlayOnTagged(*this, kControllerTag, sound::kGrowl);
            PlayDust(object, object.Position(), 2);
            // This shrinks Look, because the clips write the scale of Pose and would undo a tween
            // there.
            tween::Scale(look, 0, 1).SetEase(Ease::InBack);
            SendToController(object, "ShowLoseTip");
        });
    }

    // `speedMultiplier` is shared by all monsters, so they frost over and thaw together. At a rate
    // of 4 the full change takes a quarter of a second.
    void OnUpdate() override {
        frost_ = MoveTowards(frost_, FDGEnemy::speedMultiplier < 1 ? 1 : 0, 4 * Time().Delta());
        // Halved, so that even full frost is an even mix and the monster's own colours still show.
        paint_->color = Mix(kWhite, kPaleSky, frost_ / 2);
        // The ice is switched off at zero, so an unfrozen monster does not carry an invisible
        // model.
        ice_.SetLocalScale(frost_).SetActive(frost_ > 0);
    }

private:
    MaterialPtr paint_;
    Object& ice_;
    float frost_ = 0;
};

// Nine shards lean around a ring of radius 1, 40 degrees apart, to circle a monster modelled at
// that size.
MeshPtr ModelIce() {
    constexpr int kShards = 9;
    MeshBuilder b;
    for (int i = 0; i < kShards; ++i) {
        const auto round = b.Push({.turn = {0, 360.F * i / kShards, 0}, .sides = 5, .faceted = true});
        b.Cone({0, 0, 1}, 0.4F, i % 2 ? 0.5F : 0.8F, {kWater, kWhite}, {18, 0, 0});
    }
    return b.Build();
}

// Makes what replaces a fallen monster: smoke, score text, loot and flying lumps. `size` is the
// monster's own scale, so that a bigger one bursts wider and higher.
Template Burst(Color color, float size, std::function<void(Object&)> loot) {
    const Template effect = Effect([=](Object& at) {
        PlaySmoke(at, at.Position() + size * kUp, 1.8F * size, Paler(color, 0.6F));
        PlayFloatingText(at, at.Position() + 1.4F * size * kUp, "+5", 1.6F);
        // Loot is optional, and calling an empty function would throw.
        if (loot) loot(at);
    });
    // The lump's mesh is built once, with the template, and shared by every gib of every copy.
    return [=, lump = MeshBuilder().Sides(6).Blob({}, Vec3(0.3F * size), Shaded(color)).Build()](
               Object& object) {
        effect(object);
        object.Add<FDGPlaySound>(sound::kPop);
        auto& gibs = object.Add<FDGExplodeGibs>();
        gibs.explosionPower = 300;
        for (int i = 0; i < kGibCount; ++i) {
            // The gibs start 40 degrees apart at three heights in turn: 0.8, 1.2 and 1.6 times
            // `size`.
            const Vec3 at = Euler(0, 360.F * i / kGibCount, 0) * Vec3(0, 0.8F + 0.4F * (i % 3), 0.7F) * size;
            Object& gib = AddModel(object, "Gib", lump, {.at = at, .castsShadow = false});
            gib.Add<Rigidbody>();
            // Gone after 0.9 seconds, just before the effect removes the whole object at one
            // second.
            tween::Scale(gib, 0, 0.9F).SetEase(Ease::InCubic);
            gibs.gibObjects.emplace_back(gib);
        }
    };
}

void BuildBody(Object& pose, const MonsterMeshes& meshes, const MaterialPtr& paint) {
    // The meshes face -z while the monster walks along its own +z, hence the half turn.
    Object& model = pose.AddChild("Model").SetLocalEuler({0, 180, 0});
    Object& body = model.AddChild("Body");
    body.Add<MeshRenderer>(meshes.body, paint);
    for (const float side : kSides) {
        // A parent with x scaled by -1 mirrors mesh, position and motion at once: a wing at 0.65
        // ends up at -0.65. Wings follow the body's bobbing, while feet are kept apart from its
        // rocking.
        Object& mirror = (meshes.flies ? body : model).AddChild("Side").SetLocalScale({side, 1, 1});
        mirror.AddChild(side < 0 ? "Left" : "Right", meshes.limbAt).Add<MeshRenderer>(meshes.limb, paint);
    }
}

// `kind` is held by reference and has to outlive the template; both callers pass an entry of
// kKinds. Everything else is copied into the template.
Template Creature(const Kind& kind, const MonsterMeshes& meshes, float size, const Template& death) {
    return [=, &kind, sign = ModelSign(kind), ice = ModelIce()](Object& object) {
        object.name = "Monster";
        // A shot finds out by this tag whether it beats the monster.
        object.tag = kind.tag;
        // The collider is on the root, which Look does not scale, so `size` enters its depth here:
        // 1.4 * 1.15 = 1.61 m. Its width of 2.88 m stays inside the lane.
        object.Add<BoxCollider>(Vec3(0.8F * kLaneWidth, 3, 1.4F * size), 1.5F * kUp).isTrigger = true;
        Object& look = object.AddChild("Look").SetLocalScale(size);
        Object& pose = look.AddChild("Pose");
        const MaterialPtr paint = SharedMaterial({.gloss = 0.5F, .emission = 0.65F, .haze = false});
        BuildBody(pose, meshes, paint);
        // The sign is beside Model, not in it, so it hops with the pose but needs its own half
        // turn. Unlit and free of haze, it looks the same at the far end of the lane.
        AddModel(pose, "Sign", sign,
                 {.at = {0, kSignHeight, 0.3F},
                  .turn = {-15, 180, 0},
                  .material = {.unlit = true, .haze = false},
                  .castsShadow = false})
            .Add<Pulse>(0.07F, 0.8F);

        object.Add<Animator>();
        auto& enemy = object.Add<FDGEnemy>();
        GiveClips(enemy, meshes.flies);
        enemy.deathEffect = death;
        enemy.soundHitTarget = sound::kHurt;
        // Name and target keep their defaults, so this entry means ChangeScore by -10 on the
        // controller.
        enemy.touchFunctions = {{.functionParameter = -10}};
        object.Add<FDGPlaySound>(meshes.flies ? sound::kWingFlap : sound::kBoing);
        object.Add<MonsterLook>(
            enemy, look, paint,
            AddModel(look, "Ice", ice, {.scale = 0, .material = {.gloss = 1, .emission = 0.6F}}));
        // Far up its lane a monster's hop reaches the star bar: it fades there for the moment and is whole
        // again long before it comes near.
        object.Add<FadeUnderHud>(30.F, false);
    };
}

// Three stars circle at radius 1 above the head. They are returned hidden, for the enemy to show
// as its low health effect.
Object& BuildDizzyStars(Object& pose) {
    MeshBuilder b;
    for (const float degrees : {0.F, 120.F, 240.F})
        AddStar(b, {.at = Euler(0, degrees, 0) * kForward, .scale = 0.25F});
    Object& stars = AddModel(pose, "Dizzy", b, {.at = 2.3F * kUp, .material = {.emission = 0.6F}});
    stars.Add<Spin>(Vec3(0, 300, 0));
    return stars.SetActive(false);
}

// Sends its monsters down its lane one after another, the first of its own kind and the others of kinds
// drawn at random, and goes.
class Marcher : public Component, public Receiver {
public:
    Marcher(std::vector<Template> monsters, int leader, int size)
        : monsters_(std::move(monsters)), next_(leader), left_(size) {}

    void Receive(std::string_view operation, const Argument& argument) override {
        if (operation == "SetSpeed") speed_ = argument.number;
    }

    void OnUpdate() override {
        // It waits for its lane and pace, and keeps its gaps while all are frozen.
        if (speed_ <= 0) return;
        // `ahead_` is the distance that the last monster still has to cover before the next may
        // follow. It starts at 0, so the leader goes in the first update that has a speed; at 3.5
        // m/s the gap of 4 m then takes about 1.14 seconds.
        ahead_ -= speed_ * FDGEnemy::speedMultiplier * Time().Delta();
        if (ahead_ > 0) return;
        ahead_ = kTroopGap;
        // The copy goes under the scene's root, so it outlives this troop.
        Object& monster = object.SceneRoot().Instantiate(monsters_.at(static_cast<std::size_t>(next_)));
        monster.SetPosition(object.Position()).SetRotation(object.Rotation());
        Send(monster, "SetSpeed", {speed_});
        // Drawn only after the leader has gone, so `leader` fixes the first kind alone.
        next_ = Random().Range(0, static_cast<int>(monsters_.size()));
        // Counted after the spawn, so even a size of 0 sends one monster.
        if (--left_ <= 0) object.Destroy();
    }

private:
    std::vector<Template> monsters_;
    int next_;
    int left_;
    float speed_ = 0;
    float ahead_ = 0;
};

}  // namespace

Template Troop(std::vector<Template> monsters, int leader, int size) {
    return [=](Object& object) {
        object.name = "Troop";
        object.Add<Marcher>(monsters, leader, size);
    };
}

// `kind` is also a ShotKind, so kKinds, that enum and the ranger's list of shots have to keep one
// order. The checked lookup throws on an index outside kKinds, before the unchecked one below.
Template Monster(int kind, std::function<void(Object&)> loot) {
    const Color color = kKinds.at(kind).color;
    const MonsterMeshes meshes = kind == kRisingShot    ? ModelBat(color)
                                 : kind == kFallingShot ? ModelBurr(color)
                                                        : ModelBrute(color, false);
    return Creature(kKinds[kind], meshes, kSize, Burst(color, kSize, std::move(loot)));
}

Template Boss() {
    const Template death =
        Burst(kPurpleDark, kBossSize, [](Object& at) { PlayConfetti(at, at.Position(), 8); });
    const Template giant = Creature(kKinds[kLevelShot], ModelBrute(kPurpleDark, true), kBossSize, death);
    return [giant](Object& object) {
        // The monster has to be complete before it is changed here. The sign's scale of 1.15 /
        // 1.9, about 0.61, cancels the larger Look, so it comes out as big as an ordinary
        // monster's.
        giant(object);
        auto& enemy = object.Require<FDGEnemy>();
        // With the default damage of 5 a shot, 12 falls to 7, then 2, then below zero.
        enemy.health = kBossHealth;
        enemy.soundHurt = sound::kGrowl;
        // Over its head the arrow would be behind the score bar.
        object.Find("Sign")->SetLocalPosition({-1.9F, 1.7F, 0.3F}).SetLocalScale(kSize / kBossSize);
        enemy.lowHealthEffect = BuildDizzyStars(*object.Find("Pose"));
    };
}

}  // namespace trellis::ForestDefenseGame
