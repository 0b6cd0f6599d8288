/*
 * Builds the models, animations and effects of the road, its skittles and diamonds, the player and
 * the finish. The look functions build their meshes once and return a template that hangs them on
 * whichever object it is given. Most colours come from materials that the ColorManager holds, so
 * fading one of those recolours everything that wears it. The road and skittle templates keep a
 * reference to that manager and must not outlive it. DressPlayer hands the ball models and the
 * rider to a component that poses them from the rig's position after each update.
 */
#include "games/ball/ball_road/looks.h"

#include "art/effects.h"
#include "art/equipment.h"
#include "art/figure/figure.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/props.h"
#include "engine/render/mesh_renderer.h"
#include "games/ball/ball_road/game_controller_ball_road.h"
#include "games/ball/ball_road/obstacle_manager.h"
#include "games/ball/ball_road/player.h"
#include "games/ball/ball_road/presentation.h"

namespace trellis::BallRoad {
namespace {

using namespace art;

constexpr float kSightRange = 46;
constexpr float kBlinksPerSecond = 6;
constexpr float kArchHeight = 1.25F;
constexpr float kRiderHeight = 2.2F;

// Keeps its model hidden until the ball is near enough for it to be seen.
class SpringUpInSight : public Component {
public:
    // This sits on the model's parent, which stays active and does the watching while the model
    // itself is hidden.
    SpringUpInSight(Object& model, float range) : model_(model.SetActive(false)), range_(range) {}

    void OnUpdate() override {
        if (object.Position().z - GameController_BallRoad::_instance->player->object.Position().z > range_)
            return;
        PopIn(model_, 1, 0.5F);
        // Switching itself off makes the pop happen once; otherwise it would start again on the
        // next update.
        SetEnabled(false);
    }

private:
    Object& model_;
    float range_;
};

// Turns the balls as they roll, leans the rider into the steering, and blinks in the grace time.
class PlayerLook : public Component {
public:
    PlayerLook(Player& player, std::vector<Object*> balls, Object& rider)
        : player_(player), balls_(std::move(balls)), rider_(rider) {}

    void OnLateUpdate() override {
        const Vec3 at = object.Position();
        // The lower bound keeps the division below defined when no time passes, as when the clock
        // is stopped.
        const float seconds = std::max(Time().Delta(), 1e-4F);
        const float sideways = (at.x - std::exchange(lastX_, at.x)) / seconds;
        // Turns speed into degrees: 4 units a second to the right aim at a lean of -20, and from
        // 5.6 on the clamp holds it at 28. Approaching the target gradually keeps one jerky frame
        // from throwing the rider over.
        lean_ = Lerp(lean_, Clamp(sideways * -5, -28, 28), Approach(8, seconds));
        rider_.SetLocalEuler({0, -lean_, lean_});

        // Six cycles a second, faded for the first half of each, so the balls dim for about 0.08
        // seconds at a time.
        const bool blink =
            player_._isHit && Repeat(static_cast<float>(Time().Now()) * kBlinksPerSecond, 1) < 0.5F;
        for (Object* ball : balls_) {
            // Distance over radius is the angle of a roll without slipping: 0.46 units make one
            // radian, about 57 degrees. Being taken from the position and not summed up, it cannot
            // drift from the ground covered.
            ball->SetLocalEuler({at.z / kBallRadius * kRadToDeg, 0, 0});
            ball->Require<MeshRenderer>().color = kWhite.WithAlpha(blink ? 0.3F : 1);
        }
    }

private:
    Player& player_;
    std::vector<Object*> balls_;
    Object& rider_;
    float lastX_ = 0;
    float lean_ = 0;
};

// Plays an effect where its object is when that is first shown.
class Burst : public Component {
public:
    explicit Burst(void (*play)(Object&, Vec3)) : play_(play) {}

    void OnStart() override { play_(object, object.Position()); }

private:
    void (*play_)(Object&, Vec3);
};

// For effects created on the spot. An object that has to wait before it is shown adds Burst by
// itself, without the timed removal.
void AddBurst(Object& burst, void (*play)(Object&, Vec3)) {
    burst.Add<Burst>(play);
    burst.Destroy(0.5F);
}

// Returns the model, not the ball, because PlayerLook spins what it is given: the track hangs from
// the ball itself and so stays underneath. Body and spots are separate meshes so that each can
// wear its own fading material.
Object& DressBall(Object& ball, const ColorManager& colors) {
    MeshBuilder body, spots;
    body.Sides(20).Sphere({}, kBallRadius, kWhite);
    // A quarter turn apart around the rolling axis, so that some spot is in view at any angle and
    // the roll can be seen.
    for (const float angle : {0.F, 90.F, 180.F, 270.F}) {
        const auto scope = spots.Push({.turn = {angle, 0, 0}});
        spots.Dome({0, kBallRadius * 0.84F, 0}, Vec3(0.54F, 0.2F, 0.54F) * kBallRadius, kWhite);
    }
    Object& model = ball.AddChild("Model");
    model.Add<MeshRenderer>(body.Build(), colors.playerMainMat).AddPart(spots.Build(), colors.playerSubMat);
    ball.AddChild("Track", {0, 0.02F - kBallRadius, 0})
        .Add<TrailRenderer>(TrailOptions{.time = 0.8F,
                                         .startWidth = 0.5F,
                                         .endWidth = 0.3F,
                                         .startColor = kBlueLight.WithAlpha(0.7F),
                                         .endColor = kBlueLight.WithAlpha(0),
                                         .normal = kUp});
    return model;
}

// The hoop that joins the balls, under which the skittles pass.
void BuildArch(Object& rig) {
    constexpr int kSteps = 14;
    Path hoop;
    // Half an ellipse through 15 points; step 7 is its top, at x 0 and y 1.25. The ends are at y
    // 0.35, inside the balls' radius of 0.46, which hides the open ends of the tube.
    for (int i = 0; i <= kSteps; ++i) {
        const float angle = kPi * static_cast<float>(i) / kSteps;
        hoop.emplace_back(kBallOffset * std::cos(angle), 0.35F + (kArchHeight - 0.35F) * std::sin(angle), 0);
    }
    MeshBuilder b;
    b.Sides(8).Tube(hoop, 0.09F, Shaded(kGold));
    for (const float side : {-1.F, 1.F})
        b.Sides(12).Dome({side * kBallOffset, kBallRadius * 0.8F, 0}, {0.3F, 0.2F, 0.3F}, kGold);
    AddModel(rig, "Arch", b, {.material = {.gloss = 0.8F, .emission = 0.2F}});
}

// The player, riding the hoop like a surfer, arms out, leaning into each turn: whatever the knees do, it
// does.
Object& BuildRider(Object& rig) {
    Object& rider = rig.AddChild("Rider", {0, kArchHeight + 0.08F, 0});
    BuildFigure(rider, {.look = ReadyLook(0), .height = kRiderHeight, .rest = moves::Guard()});
    return rider;
}

// Eight blocks of 2.5 units fill a tile. The count must stay even: a tile ends on a sub block and
// the next begins with a main one, so the colours alternate across the joint. The posts, 10 units
// apart, keep their spacing across it too.
void AddKerbs(MeshBuilder& main, MeshBuilder& sub) {
    constexpr int kBlocks = 8;
    constexpr float kLength = Map::mapLength / kBlocks;
    for (const float side : {-1.F, 1.F}) {
        const float x = side * (kRoadWidth / 2 + 0.25F);
        for (int i = 0; i < kBlocks; ++i) {
            const float z = (static_cast<float>(i) + 0.5F) * kLength - Map::mapLength / 2;
            (i % 2 == 0 ? main : sub)
                .BevelBox({x, 0.25F, z}, {0.55F, 0.6F, kLength}, 0.12F, Shaded(kWhite, 0.15F));
        }
        for (const float z : {-5.F, 5.F}) {
            sub.Sides(6).Rod({x + side, 0, z}, {x + side, 2.2F, z}, 0.08F, kWhite);
            main.Sides(10).Sphere({x + side, 2.5F, z}, 0.45F, Shaded(kWhite, 0.15F));
        }
    }
}

}  // namespace

Template RoadTileLook(const ColorManager& colors) {
    constexpr int kRows = 10, kColumns = 5;
    constexpr float kSquare = Map::mapLength / kRows;
    std::array<MeshBuilder, 2> squares;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Squares of 2 units, centred on the tile: column 0 lies at x -4 and row 0 at z -9.
            // Five columns make up the road's width of 10, and the even number of rows carries the
            // chequer on into the next tile.
            const Vec2 at = (Vec2(column, row) - Vec2(kColumns - 1, kRows - 1) / 2.F) * kSquare;
            squares[(row + column) % 2].Quad({at.x, kRoadY, at.y}, Vec2(kSquare), kWhite);
        }
    }
    MeshBuilder main, sub;
    AddKerbs(main, sub);
    return [&colors, meshes = std::array{squares[0].Build(), squares[1].Build(), main.Build(), sub.Build()}](
               Object& tile) {
        tile.Add<MeshRenderer>(meshes[0], colors.ground1Mat)
            .AddPart(meshes[1], colors.ground2Mat)
            .castShadows = false;
        tile.Add<MeshRenderer>(meshes[2], colors.backgroundMainMat)
            .AddPart(meshes[3], colors.backgroundSubMat);
    };
}

Template SkittleLook(const ColorManager& colors) {
    MeshBuilder body, collar;
    body.Sides(8).Lathe({}, {{0.16F, 0}, {0.25F, 0.24F}, {0.1F, 0.58F}, {0.15F, 0.76F}, {0, 0.88F}},
                        Shaded(kWhite, 0.15F));
    // Slightly wider than the body beneath it, so that the two surfaces do not fight: at height
    // 0.42 the body's radius is about 0.17 against 0.185 here.
    collar.Sides(8).Lathe({}, {{0.185F, 0.42F}, {0.125F, 0.56F}}, kWhite);
    return [&colors, bodyMesh = body.Build(), collarMesh = collar.Build(),
            white = SharedMaterial()](Object& obstacle) {
        // Obstacles are placed at y 0.75 by default, so lowering the model by the ball radius
        // stands its foot at 0.29, which is kRoadY.
        Object& model = obstacle.AddChild("Skittle", {0, -kBallRadius, 0});
        model.Add<MeshRenderer>(bodyMesh, colors.obstacleMat).AddPart(collarMesh, white);
        obstacle.Add<SpringUpInSight>(model, kSightRange);
    };
}

Template DiamondLook() {
    MeshBuilder gem, spot;
    AddGem(gem, {.at = {0, 0.2F, 0}, .scale = 0.6F, .stretch = {1, 1.3F, 1}}, kTeal);
    spot.Sides(20).Ring({}, 0.4F, 0.68F, kTealDark);
    return [gemMesh = gem.Build(), spotMesh = spot.Build()](Object& diamond) {
        // The extra level keeps the animations apart: the whole look pops in and shrinks, while
        // the gem below it spins and bobs and the spot pulses.
        Object& look = diamond.AddChild("Look");
        Object& model = AddModel(look, "Gem", gemMesh, {.material = {.gloss = 1, .emission = 0.35F}});
        model.Add<Spin>();
        model.Add<Bob>(Vec3(0, 0.1F, 0), 1.2F);
        AddModel(look, "Spot", spotMesh, {.at = {0, kRoadY - 1.18F, 0}, .castsShadow = false})
            .Add<Pulse>(0.15F);
        PopIn(look);
    };
}

void DressPlayer(Player& player, Object& rig, Object& camera, const ColorManager& colors) {
    const std::vector balls{&DressBall(*player._leftBall, colors), &DressBall(*player._rightBall, colors)};
    BuildArch(rig);
    Object& rider = BuildRider(rig);
    rig.Add<PlayerLook>(player, balls, rider);
    player.bumped.Connect(rider, [&camera, &rider] {
        Shake(camera, 0.12F);
        tween::LocalJump(rider, {0, kArchHeight, 0}, 0.8F, 1, 0.5F);
    });
}

// The y of `at` is ignored, as the gate stands on the road. Its width is divided by the scale that
// is applied to it: 11 / 1.6 = 6.875, which comes out as 11 again, half a unit beyond the road on
// either side.
void BuildFinishGate(Object& parent, Vec3 at) {
    MeshBuilder b;
    // High enough for the camera to pass under it.
    AddFinishGate(b, {.scale = 1.6F}, (kRoadWidth + 1) / 1.6F);
    for (const float side : {-1.F, 1.F})
        AddBalloons(b, {.at = {side * (kRoadWidth / 2 + 1.4F), 0, -1}, .scale = 1.5F});
    Object& place = parent.AddChild("FinishGate", {at.x, kRoadY + 0.01F, at.z});
    place.Add<SpringUpInSight>(AddModel(place, "Gate", b), kSightRange + 15);
}

void BuildSkittleBurst(Object& burst) {
    AddBurst(burst, [](Object& object, Vec3 at) {
        PlayHit(object, at, 1.1F, kRed);
        // One radius below the skittle's position is the road, where dust belongs.
        PlayDust(object, at - kUp * kBallRadius, 0.9F);
    });
}

void BuildDiamondBurst(Object& burst) {
    AddBurst(burst, [](Object& object, Vec3 at) {
        PlaySparkles(object, at + kForward, 1.4F, kTealLight);
        // The text is fixed and is not read from the score.
        PlayFloatingText(object, at + Vec3(0, 0.8F, 2.5F), "+5", 0.7F);
    });
}

// Built on an inactive object, so the confetti waits until FinishLine activates it.
void BuildConfettiCannon(Object& cannon) {
    cannon.Add<Burst>([](Object& object, Vec3 at) { PlayConfetti(object, at); });
}

}  // namespace trellis::BallRoad
