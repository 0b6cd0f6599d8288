/*
 * Makes the things that fallen monsters leave behind and the effects of picking them up. MakeLoot
 * describes each item by an ItemKind, Item turns that into a template with meshes, collider,
 * animations and an FDGItem, and the function MakeLoot returns counts its calls and drops an item
 * at every fourth. The gifts name operations that the controller's Receive looks up, so the
 * spelling must agree on both sides. Effect wraps a function into a short-lived object, which the
 * items use for their pickups.
 */
#include "art/curves.h"
#include "art/effects.h"
#include "art/equipment.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/sounds.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "games/action/forest_defence/levels.h"
#include "games/action/forest_defence/props.h"
#include "games/action/forest_defence/scene_components.h"
#include "games/action/forest_defence/walkers.h"

namespace trellis::ForestDefenseGame {
namespace {

using namespace art;

// Power-ups are short, and a bomb rare: each is a spell of play in which reading arrows does not matter.
constexpr float kFreezeSeconds = 6;
constexpr float kStarPowerSeconds = 6;
constexpr int kMonstersADrop = 4;
constexpr float kAppleBonus = 5;
// Used for both the model and its collider, so that they stay together.
constexpr float kFloatHeight = 1.2F;

// Holds the effect back until OnStart. The effects read their object's position, which a caller
// may set only after the template has run.
class PlayAtStart : public Component {
public:
    explicit PlayAtStart(std::function<void(Object&)> play) : play_(std::move(play)) {}
    void OnStart() override { play_(object); }

private:
    std::function<void(Object&)> play_;
};

// `model` runs once, when the template is made, and `show` at each pickup. `show` may be null, as
// it is for the apple.
struct ItemKind {
    const char* name;
    void (*model)(MeshBuilder&);
    Color color;
    Types::TouchFunction gift;
    sound::Name sound;
    // What shows besides the sparkles when it is picked up.
    void (*show)(Object&);
};

void ModelApple(MeshBuilder& b) {
    // Two overlapping halves leave the dip at the top.
    for (const float side : {-1.F, 1.F})
        b.Ellipsoid({0.14F * side, 0, 0}, {0.5F, 0.56F, 0.56F}, Shaded(kRed));
    b.Sides(6).Capsule({0, 0.4F, 0}, {-0.06F, 0.8F, 0}, 0.05F, kWoodDark);
    b.Ellipsoid({0.25F, 0.74F, 0}, {0.28F, 0.13F, 0.06F}, kLime, {0, 0, 25});
}

void ModelSnowflake(MeshBuilder& b) {
    b.Sides(6).Extrude({}, EllipseOutline(Vec2(0.3F), 6), 0.3F, 0.06F, kWhite);
    for (int i = 0; i < 6; ++i) {
        // Lives for one pass of the loop, so the turns of 60 degrees do not add up.
        const auto arm = b.Push({.turn = {0, 0, 60.F * i}});
        b.Capsule({}, {0, 0.8F, 0}, 0.09F, kWater);
        for (const float side : {-1.F, 1.F})
            b.Capsule({0, 0.45F, 0}, {0.24F * side, 0.66F, 0}, 0.07F, kWater);
    }
}

void ModelBomb(MeshBuilder& b) {
    b.Sphere({}, 0.62F, Shaded(kCharcoal)).Cylinder({0, 0.52F, 0}, 0.2F, 0.22F, kSilver);
    b.Sides(5).Tube({{0, 0.7F, 0}, {0.08F, 0.95F, 0}, {0.3F, 1.02F, 0}}, 0.05F, kWoodLight);
    AddStar(b, {.at = {0.38F, 1.04F, 0}, .scale = 0.26F}, kOrange);
}

void ModelRainbowStar(MeshBuilder& b) {
    AddStar(b, {.scale = 0.7F});
    // Rings of radius 0.78, 0.88 and 0.98, with the colours counted down from 2 to 0 going
    // outwards.
    for (int i = 0; i < 3; ++i) b.Sides(16).Torus({}, 0.78F + 0.1F * i, 0.055F, PlayColor(2 - i), {90, 0, 0});
}

void ShowFrost(Object& at) {
    PlayShockWave(at, at.Position() + 0.3F * kUp, kLaneLength, kBlueLight, kUp);
}

void ShowBlast(Object& at) {
    // One explosion halfway down each lane, wherever the bomb was picked up, to go with "KillAll",
    // which spares no enemy.
    for (const float x : kLanes) PlayExplosion(at, {x, 1, kLaneLength / 2}, 3);
    auto& shake = at.Add<FDGShakeCamera>();
    shake.strength = {0.3F, 0.3F, 0};
    shake.decay = 0.9F;
    // Has to stay below the 1 s after which Effect removes the object that carries the shake.
    shake.shakeTime = 0.6F;
}

void ShowStars(Object& at) {
    PlayConfetti(at, at.Position() + kUp);
    // The controller remembers this tip, so later stars bring the confetti alone.
    SendToController(at, "ShowStreakTip");
}

Types::TouchFunction Gift(const char* operation, float parameter = 0) {
    return {.functionName = operation, .functionParameter = parameter};
}

Template Item(const ItemKind& kind) {
    MeshBuilder b;
    kind.model(b);
    MeshBuilder halo;
    halo.Sides(20).Ring({0, 0.07F, 0}, 0.7F, 0.95F, Paler(kind.color));
    // The meshes are built once, here, and shared by the items made from this template. `kind` is
    // captured by value because MakeLoot passes a temporary.
    return [kind, mesh = b.Build(), ring = halo.Build()](Object& object) {
        object.name = kind.name;
        object.tag = kModuleTag;
        object.SetRotation(Euler(0, 180, 0)).Add<SphereCollider>(0.9F, kFloatHeight * kUp).isTrigger = true;
        // Holds halo and model together, so that the spawn animation can scale both while it lifts
        // the model alone.
        Object& body = object.AddChild("Body");
        AddModel(body, "Halo", ring, {.material = {.unlit = true}, .castsShadow = false})
            .Add<Pulse>(0.15F, 0.6F);
        AddModel(body, "Model", mesh, {.at = kFloatHeight * kUp, .material = {.gloss = 1, .emission = 0.6F}})
            .Add<Sway>(Vec3(0, 35, 10), 1.2F);
        object.Add<Animator>();
        auto& item = object.Add<FDGItem>();
        item.moveSpeed = kItemSpeed;
        item.touchFunctions = {kind.gift};
        item.soundHitTarget = kind.sound;
        // Grows from nothing to 1.3 and settles at 1, with a hop that peaks at 0.25 s.
        item.spawnAnimation = AnimationClip("spawn", 0.5F)
                                  .Scale("Body", {{0, Vec3(0)}, {0.3F, Vec3(1.3F)}, {0.5F, Vec3(1)}})
                                  .Move("Model", {{0, {}}, {0.25F, kUp}, {0.5F, {}}});
        item.moveAnimation =
            AnimationClip("move", 1, Wrap::Loop).Move("Model", {{0, {}}, {0.5F, 0.4F * kUp}, {1, {}}});
        item.pickupEffect = Effect([kind](Object& at) {
            PlaySparkles(at, at.Position() + 1.6F * kUp, 2, Paler(kind.color));
            if (kind.show) kind.show(at);
        });
    };
}

}  // namespace

Template Effect(std::function<void(Object&)> play) {
    return [play = std::move(play)](Object& object) {
        // Copied rather than moved, since the template can run many times.
        object.Add<PlayAtStart>(play);
        object.Add<FDGRemoveAfterTime>(1.F);
    };
}

std::function<void(Object&)> MakeLoot() {
    const Template apple =
        Item({"Apple", ModelApple, kRed, Gift("ChangeScore", kAppleBonus), sound::kCoin, nullptr});
    const Template snowflake = Item(
        {"Snowflake", ModelSnowflake, kWater, Gift("Freeze", kFreezeSeconds), sound::kFreeze, ShowFrost});
    const Template star = Item({"RainbowStar", ModelRainbowStar, kYellow,
                                Gift("ShotKillsAll", kStarPowerSeconds), sound::kPowerUp, ShowStars});
    const Template bomb = Item({"Bomb", ModelBomb, kOrange, Gift("KillAll"), sound::kExplosion, ShowBlast});
    // Apples fill every other place. The bomb comes last of twelve, so once in 12 * 4 = 48
    // monsters.
    const std::vector<Template> drops{apple, snowflake, apple, star,      apple, snowflake,
                                      apple, star,      apple, snowflake, apple, bomb};
    // The count is shared, so copies of the returned function go on counting together.
    return [drops, fallen = std::make_shared<std::size_t>(0)](Object& at) {
        if (++*fallen % kMonstersADrop != 0) return;
        at.SceneRoot()
            .Instantiate(drops[(*fallen / kMonstersADrop - 1) % drops.size()])
            .SetPosition(at.Position());
    };
}

}  // namespace trellis::ForestDefenseGame
