/*
 * Builds the player's figure on one stand, so that collider, aim, muzzle and ring move between the
 * lanes together. Each frame LaneStepper copies the tracked body onto the figure, picks a lane
 * from the shoulders and glides there. Swipes take another path, through ShootBtnTrigger to
 * FDGPlayer, whose readiness and events drive the ring, the smoke and the glow. StarPower reads
 * the first entry of the player's shots, so BuildRanger fills that list while it builds, before
 * any update.
 */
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
        // Without tracking the figure holds its pose and its place.
        if (!module) return;
        BodyPose pose;
        for (int i = 0; i < kBodyPointCount; ++i) pose[i] = module->BodyPosition(BodyPointIndex{i});
        // The legs are left out of the copied pose, which leaves them to the step moves.
        figure_.Mimic(pose, {.facesPlayer = false, .legs = false});
        // Once the game has ended no new lane is chosen, but the figure still follows the body and
        // finishes its glide.
        if (!game_._gameEnded)
            ChooseLane((pose[BodyPointIndex::LeftShoulder].x + pose[BodyPointIndex::RightShoulder].x) / 2);
        // `speed_` is carried from frame to frame by SmoothDamp and also tells which way the
        // figure is stepping.
        const float x =
            SmoothDamp(object.Position().x, kLanes[game_.currentLane], speed_, kStepSeconds, Time().Delta());
        object.SetPosition({x, 0, 0});
        // The threshold of 1 lets the step stop during the slow end of the glide.
        figure_.animator->SetBool("left", speed_ < -1);
        figure_.animator->SetBool("right", speed_ > 1);
    }

private:
    void ChooseLane(float bodyX) {
        // Both terms are in lanes, the second being -1, 0 or 1. From the middle, a body at 0.7
        // passes 0.62 and moves right; seen from lane 1 its offset is then -0.3, and it has to
        // come back below 0.38 to return. This overlap stops the figure from flickering between
        // two lanes.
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
        // The first shot stands for all of them, and the list must not be empty.
        const bool on = player_.shotObjects.front().shotKillsAll;
        // The exchange lets the tween start only when the state changes, not in every frame.
        if (on != std::exchange(on_, on)) tween::Scale(stars_, on ? 1 : 0, 0.4F);
    }

private:
    FDGPlayer& player_;
    Object& stars_;
    bool on_ = false;
};

// A ring at the ranger's feet that fills while the next shot is not ready, and is replaced by a golden one
// that pops up once it is.
class ReloadRing : public Component {
public:
    ReloadRing(FDGPlayer& player, std::vector<Object*> segments, Object& ready)
        : player_(player), segments_(std::move(segments)), ready_(ready.SetLocalScale(0)) {}

    void OnUpdate() override {
        const float readiness = player_.Readiness();
        // Rounded down: at a readiness of 0.5 six of twelve segments are lit, and the last lights
        // only at 1.
        const auto lit = static_cast<std::size_t>(readiness * static_cast<float>(segments_.size()));
        for (std::size_t i = 0; i < segments_.size(); ++i) segments_[i]->SetLocalScale(i < lit ? 1 : 0);
        const bool ready = readiness >= 1;
        // Past this point the state has just changed, so the pop and the sparkles play once for
        // each reload.
        if (ready == std::exchange(ready_on_, ready)) return;
        if (ready) {
            PopIn(ready_, 1, 0.3F);
            PlaySparkles(object, ready_.Position() + Vec3(0, 0.3F, 0), 0.8F, kYellowLight);
        } else {
            ready_.SetLocalScale(0);
        }
    }

private:
    FDGPlayer& player_;
    std::vector<Object*> segments_;
    Object& ready_;
    bool ready_on_ = false;
};

void BuildReloadRing(Object& stand, FDGPlayer& player, const Figure& figure) {
    constexpr int kSegments = 12;
    constexpr float kInner = 1.2F, kOuter = 1.6F, kGapDegrees = 4;
    // Track, segments and golden ring lie at 0.07, 0.08 and 0.09, above the aim at 0.06, so that
    // none flickers through another.
    constexpr float kY = 0.08F;
    const ModelOptions unlit{.material = {.unlit = true}, .castsShadow = false};
    Object& ring = stand.AddChild("Reload");
    MeshBuilder track;
    track.Sides(36).Ring({0, kY - 0.01F, 0}, kInner, kOuter, kCharcoal.WithAlpha(0.8F));
    AddModel(ring, "Track", track, unlit);
    std::vector<Object*> segments;
    // Clockwise from straight ahead, seen from above.
    for (int i = 0; i < kSegments; ++i) {
        // Each segment has 30 degrees less a gap of 4, so the first runs from 2 to 28.
        const float from = 360.F * static_cast<float>(i) / kSegments + kGapDegrees / 2;
        const float to = 360.F * static_cast<float>(i + 1) / kSegments - kGapDegrees / 2;
        Outline wedge;
        for (const float degrees : {from, to}) {
            const float a = degrees * kDegToRad;
            wedge.push_back(Vec2(std::sin(a), std::cos(a)) * kInner);
        }
        // The outer edge is walked backwards, so that the outline goes around the wedge and does
        // not cross itself.
        for (const float degrees : {to, from}) {
            const float a = degrees * kDegToRad;
            wedge.push_back(Vec2(std::sin(a), std::cos(a)) * kOuter);
        }
        MeshBuilder b;
        b.Polygon({0, kY, 0}, wedge, kWhite, {90, 0, 0});
        segments.push_back(&AddModel(ring, "Segment", b, unlit));
    }
    MeshBuilder gold;
    // Higher and a little wider than the track, so it covers the filled segments.
    gold.Sides(36).Ring({0, kY + 0.01F, 0}, kInner - 0.05F, kOuter + 0.05F, kYellow);
    Object& ready = AddModel(ring, "Ready", gold, {.material = {.emission = 0.8F}, .castsShadow = false});
    ring.Add<ReloadRing>(player, std::move(segments), ready);
    // A swipe too soon puffs grey from both wands and shakes the ring: not yet.
    player.refused.Connect(player, [&player, &ring, left = figure.left.grip, right = figure.right.grip] {
        for (const Handle<Object>& hand : {left, right})
            PlaySmoke(player.object, hand->Position(), 0.6F, kSilver);
        Shake(ring, 0.12F, 0.25F);
    });
}

// `kind` is held by reference, here and in the hit effect, so it has to be an entry of kKinds and
// not a temporary.
Template ShotOf(const Kind& kind) {
    MeshBuilder b;
    b.Sphere({}, kShotRadius, Shaded(Paler(kind.color, 0.15F)));
    b.Extrude({}, StarOutline(1.7F * kShotRadius, 1.1F * kShotRadius, 8), 0.12F, 0.03F, kWhite);
    return [&kind, mesh = b.Build()](Object& object) {
        // As a trigger the shot reports what it meets instead of bouncing off it.
        object.Add<SphereCollider>(kShotRadius).isTrigger = true;
        // Without gravity it keeps its height all the way up the lane.
        object.Add<Rigidbody>().useGravity = false;
        auto& shot = object.Add<FDGShot>();
        // Only the first tag is set; the second keeps its default, the tree, for every kind.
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
    // These names have to match the flags that LaneStepper sets.
    figure.While("left", moves::StepLeft()).While("right", moves::StepRight());
    MeshBuilder b;
    b.Sides(6).Rod({0, -0.05F, 0}, {0, 0.3F, 0}, 0.022F, kWoodDark);
    AddStar(b, {.at = {0, 0.38F, 0}, .scale = 0.13F});
    // The trail starts at Tip, which sits at 0.38 like the star, so a swipe draws its path from
    // the wand's end.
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
    // The marks run from 2.6 to 16.6 m ahead and fade from 0.85 to 0.29.
    for (int i = 0; i < kChevrons; ++i)
        b.Polygon({0, 0.06F, 2.6F + kGap * i}, chevron, kWhite.WithAlpha(0.85F - 0.08F * i), {90, 0, 0});
    b.Sides(28).Ring({0, 0.06F, 0}, 0.85F, 1.05F, kWhite.WithAlpha(0.85F));
    return AddModel(stand, "Aim", b, {.material = {.unlit = true}, .castsShadow = false});
}

void BuildStarPower(FDGPlayer& player) {
    constexpr int kStarCount = 6;
    MeshBuilder b;
    for (int i = 0; i < kStarCount; ++i) {
        // Six stars stand 60 degrees apart, 1.3 from the player's middle.
        const auto round = b.Push({.turn = {0, 360.F * i / kStarCount, 0}});
        AddStar(b, {.at = {0, 0, 1.3F}, .scale = 0.32F}, PlayColor(i));
    }
    Object& stars =
        AddModel(player.object, "StarPower", b, {.at = {0, 1, 0}, .material = {.emission = 0.6F}});
    stars.Add<Spin>(Vec3(0, 200, 0));
    player.object.Add<StarPower>(player, stars);
    player.fired.Connect(player, [&player](int, Object& shot) {
        // `fired` comes after the shot has been made and launched, so the glow can be hung on it
        // here.
        if (player.shotObjects.front().shotKillsAll) AddTrail(shot.AddChild("Glow"), 0.8F, kYellow, 0.4F);
    });
}

}  // namespace

void BuildRanger(Object& scene, GameController_ForestDefence& game) {
    Object& stand = scene.AddChild("Player");
    stand.tag = kPlayerTag;
    // Raised by half its height, so that it stands on the ground.
    stand.Add<BoxCollider>(Vec3(2.4F, kHeight, 1), Vec3(0, kHeight / 2, 0));
    Figure& figure = BuildRangerFigure(stand);
    stand.Add<LaneStepper>(game, figure);
    stand.Add<ShootBtnTrigger>();
    BuildAim(stand);
    game.playerObject = stand;

    auto& player = stand.Add<FDGPlayer>();
    // Shoot uses a ShotKind as the index into this list, so the order of kKinds decides which
    // swipe fires what.
    for (const Kind& kind : kKinds) player.shotObjects.push_back({ShotOf(kind)});
    // The muzzle is 1.5 ahead. The collider reaches 0.5 and the shot's radius is 0.42, which
    // leaves more than half a metre between them.
    player.shotSource = stand.AddChild("ShotSource", kMuzzle);
    player.shotSpeed = kShotSpeed;
    player.shootRate = kShootSeconds;
    player.soundShoot = sound::kLaser;
    player.shootEffect = Effect([](Object& at) { PlayShockWave(at, at.Position(), 1.2F); });
    BuildStarPower(player);
    BuildReloadRing(stand, player, figure);
}

}  // namespace trellis::ForestDefenseGame
