#include "games/action/forest_defence/ranger.h"

#include "art/curves.h"
#include "art/effects.h"
#include "art/equipment.h"
#include "art/figure/figure.h"
#include "art/model.h"
#include "art/motion.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "games/action/forest_defence/levels.h"
#include "games/action/forest_defence/player.h"
#include "games/action/forest_defence/props.h"
#include "tracking/motion_module_v2.h"

namespace trellis::ForestDefenseGame {
namespace {

using namespace art;

constexpr float kHeight = 2.7F;
constexpr float kShotRadius = 0.42F;
// Clear of the player's own collider, which would stop a shot.
const Vec3 kMuzzle{0, 1.4F, 1.5F};
// In lanes. More than a half, so that the sway of a swipe changes nothing.
constexpr float kLaneChange = 0.62F;
constexpr float kStepSeconds = 0.1F;

class LaneStepper : public Component {
public:
    LaneStepper(GameController_ForestDefence& game, Figure& figure) : game_(game), figure_(figure) {}

    void OnUpdate() override {
        const Handle<MotionModuleV2> module = MotionModuleV2::Instance;
        if (!module) return;
        BodyPose pose;
        for (int i = 0; i < kBodyPointCount; ++i) pose[i] = module->BodyPosition(BodyPointIndex{i});
        figure_.Mimic(pose, {.facesPlayer = false, .legs = false});
        if (!game_._gameEnded)
            ChooseLane((pose[BodyPointIndex::LeftShoulder].x + pose[BodyPointIndex::RightShoulder].x) / 2);
        const float x =
            SmoothDamp(object.Position().x, kLanes[game_.currentLane], speed_, kStepSeconds, Time().Delta());
        object.SetPosition({x, 0, 0});
        figure_.animator->SetBool("left", speed_ < -1);
        figure_.animator->SetBool("right", speed_ > 1);
    }

private:
    void ChooseLane(float bodyX) {
        const float offset = bodyX / kStepPerLane - kLanes[game_.currentLane] / kLaneWidth;
        if (std::abs(offset) > kLaneChange) game_.ChangeLane(offset > 0 ? 1 : -1);
    }

    GameController_ForestDefence& game_;
    Figure& figure_;
    float speed_ = 0;
};

// Shows its stars while any shot beats any monster.
class StarPower : public Component {
public:
    StarPower(FDGPlayer& player, Object& stars) : player_(player), stars_(stars.SetLocalScale(0)) {}

    void OnUpdate() override {
        const bool on = player_.shotObjects.front().shotKillsAll;
        if (on != std::exchange(on_, on)) tween::Scale(stars_, on ? 1 : 0, 0.4F);
    }

private:
    FDGPlayer& player_;
    Object& stars_;
    bool on_ = false;
};

Template ShotOf(const Kind& kind) {
    MeshBuilder b;
    b.Sphere({}, kShotRadius, Shaded(Paler(kind.color, 0.15F)));
    b.Extrude({}, StarOutline(1.7F * kShotRadius, 1.1F * kShotRadius, 8), 0.12F, 0.03F, kWhite);
    return [&kind, mesh = b.Build()](Object& object) {
        object.Add<SphereCollider>(kShotRadius).isTrigger = true;
        object.Add<Rigidbody>().useGravity = false;
        auto& shot = object.Add<FDGShot>();
        shot.targetTag = kind.tag;
        shot.soundHit = sound::kBonk;
        shot.soundMiss = sound::kDing;
        shot.hitEffect = Effect([&kind](Object& at) { PlayHit(at, at.Position(), 1.8F, kind.color); });
        AddModel(object, "Orb", mesh, {.material = {.gloss = 1, .emission = 0.5F}})
            .Add<Spin>(Vec3(0, 0, 720));
        AddTrail(object, kShotRadius, Paler(kind.color), 0.25F);
    };
}

Figure& BuildRangerFigure(Object& stand) {
    const Look look{.hair = Hair::Spiky,
                    .hairColor = kHairColors[2],
                    .hat = Hat::Headband,
                    .hatColor = kYellow,
                    .shirt = kRed,
                    .trim = kYellow,
                    .bottomsColor = kGreenDark,
                    .shoes = kWoodDark,
                    .gloves = kYellow};
    Figure& figure = BuildFigure(stand, {.look = look, .height = kHeight});
    figure.While("left", moves::StepLeft()).While("right", moves::StepRight());
    MeshBuilder b;
    b.Sides(6).Rod({0, -0.05F, 0}, {0, 0.3F, 0}, 0.022F, kWoodDark);
    AddStar(b, {.at = {0, 0.38F, 0}, .scale = 0.13F});
    for (const Figure::Side& side : {figure.left, figure.right})
        AddTrail(
            AddModel(*side.grip, "Wand", b, {.material = {.emission = 0.4F}}).AddChild("Tip", {0, 0.38F, 0}),
            0.1F, kYellowLight, 0.18F);
    return figure;
}

// Chevrons up the player's lane.
Object& BuildAim(Object& stand) {
    constexpr int kChevrons = 8;
    constexpr float kGap = 2;
    const Outline chevron{{0, 0.55F}, {0.8F, -0.2F}, {0.8F, -0.75F}, {0, 0}, {-0.8F, -0.75F}, {-0.8F, -0.2F}};
    MeshBuilder b;
    for (int i = 0; i < kChevrons; ++i)
        b.Polygon({0, 0.06F, 2.6F + kGap * i}, chevron, kWhite.WithAlpha(0.85F - 0.08F * i), {90, 0, 0});
    b.Sides(28).Ring({0, 0.06F, 0}, 0.85F, 1.05F, kWhite.WithAlpha(0.85F));
    return AddModel(stand, "Aim", b, {.material = {.unlit = true}, .castsShadow = false});
}

void BuildStarPower(FDGPlayer& player) {
    constexpr int kStarCount = 6;
    MeshBuilder b;
    for (int i = 0; i < kStarCount; ++i) {
        const auto round = b.Push({.turn = {0, 360.F * i / kStarCount, 0}});
        AddStar(b, {.at = {0, 0, 1.3F}, .scale = 0.32F}, PlayColor(i));
    }
    Object& stars =
        AddModel(player.object, "StarPower", b, {.at = {0, 1, 0}, .material = {.emission = 0.6F}});
    stars.Add<Spin>(Vec3(0, 200, 0));
    player.object.Add<StarPower>(player, stars);
    player.fired.Connect(player, [&player](int, Object& shot) {
        if (player.shotObjects.front().shotKillsAll) AddTrail(shot.AddChild("Glow"), 0.8F, kYellow, 0.4F);
    });
}

}  // namespace

void BuildRanger(Object& scene, GameController_ForestDefence& game) {
    Object& stand = scene.AddChild("Player");
    stand.tag = kPlayerTag;
    stand.Add<BoxCollider>(Vec3(2.4F, kHeight, 1), Vec3(0, kHeight / 2, 0));
    stand.Add<LaneStepper>(game, BuildRangerFigure(stand));
    stand.Add<ShootBtnTrigger>();
    BuildAim(stand);
    game.playerObject = stand;

    auto& player = stand.Add<FDGPlayer>();
    for (const Kind& kind : kKinds) player.shotObjects.push_back({ShotOf(kind)});
    player.shotSource = stand.AddChild("ShotSource", kMuzzle);
    player.shotSpeed = kShotSpeed;
    player.shootRate = kShootSeconds;
    player.soundShoot = sound::kLaser;
    player.shootEffect = Effect([](Object& at) { PlayShockWave(at, at.Position(), 1.2F); });
    BuildStarPower(player);
}

}  // namespace trellis::ForestDefenseGame
