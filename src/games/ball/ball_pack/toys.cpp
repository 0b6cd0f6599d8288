/*
 * Balls and toys are modelled from simple solids, then given materials and motion. Ball parts are
 * drawn for radius 1 and scaled as a whole, while toys are drawn at full size with their base at y
 * = 0. A toy's mesh is built once and shared by the obstacles of its kind. Toys react to Obst's
 * event; a ball's idle motion runs on an animator of its own, apart from the jump.
 */
#include "art/curves.h"
#include "art/effects.h"
#include "art/equipment.h"
#include "art/model.h"
#include "art/motion.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "games/ball/ball_pack/lanes.h"
#include "games/ball/ball_pack/levels.h"
#include "games/ball/ball_pack/looks.h"
#include "games/ball/ball_pack/presentation.h"

namespace trellis::BallPack {
namespace {

using namespace art;

constexpr std::array kBallColors{kPink, kOrange, kGreen, kBlue};
constexpr float kDizzySeconds = 0.9F;
// The jump clip has the ball 1.35 * 0.75 = 1.01 up after 0.22 seconds, so this height is passed
// early in a jump.
constexpr float kShadowFadeHeight = 1;

// These are for a ball of radius 1 about the origin, which looks along -z and a little up.
void AddFace(MeshBuilder& b) {
    const auto scope = b.Push({.turn = {22, 0, 0}, .sides = 10});
    // `side` flips both the offset and the turn, so one set of numbers serves the left and the
    // right.
    for (const float side : {-1.F, 1.F}) {
        b.Ellipsoid({side * 0.32F, 0.14F, -0.88F}, {0.23F, 0.28F, 0.12F}, kWhite, {0, side * -18, 0});
        b.Ellipsoid({side * 0.31F, 0.13F, -0.97F}, {0.125F, 0.16F, 0.07F}, kInk);
        b.Ellipsoid({side * 0.6F, -0.2F, -0.74F}, {0.15F, 0.1F, 0.07F}, kPaleRose, {0, side * -38, 0});
    }
    b.Sides(6).Tube({{-0.24F, -0.24F, -0.94F},
                     {-0.13F, -0.35F, -0.93F},
                     {0, -0.38F, -0.93F},
                     {0.13F, -0.35F, -0.93F},
                     {0.24F, -0.24F, -0.94F}},
                    0.04F, kInk);
}

// A rabbit, a cat, a beetle and a bear.
void AddEar(MeshBuilder& b, int lane, float side, Color color) {
    const Color inner = Paler(color, 0.6F);
    if (lane == 0) {
        b.Ellipsoid({side * 0.42F, 1.2F, 0}, {0.2F, 0.5F, 0.12F}, color, {0, 0, side * -14});
        b.Ellipsoid({side * 0.42F, 1.22F, -0.07F}, {0.11F, 0.35F, 0.08F}, inner, {0, 0, side * -14});
    } else if (lane == 1) {
        b.Cone({side * 0.48F, 0.7F, 0}, 0.34F, 0.65F, {color, inner}, {0, 0, side * -26});
    } else if (lane == 2) {
        b.Rod({side * 0.25F, 0.9F, 0}, {side * 0.45F, 1.3F, 0}, 0.05F, color)
            .Sphere({side * 0.46F, 1.35F, 0}, 0.16F, kYellow);
    } else {
        b.Ellipsoid({side * 0.64F, 0.84F, 0}, {0.32F, 0.32F, 0.16F}, color);
        b.Ellipsoid({side * 0.65F, 0.86F, -0.1F}, {0.18F, 0.18F, 0.1F}, inner);
    }
}

void AddPresent(MeshBuilder& b) {
    b.BevelBox({0, 0.36F, 0}, {1.2F, 0.72F, 0.8F}, 0.07F, Shaded(kRed));
    // The ribbons are boxes that run right through the present. They are slightly larger, 0.74
    // against 0.72 high and 0.83 against 0.8 deep, so they stand out from its top and sides
    // instead of sharing a plane with them.
    b.Box({0, 0.37F, 0}, {0.22F, 0.74F, 0.83F}, kYellow).Box({0, 0.37F, 0}, {1.23F, 0.74F, 0.2F}, kYellow);
    for (const float side : {-1.F, 1.F})
        b.Sides(8).Torus({side * 0.2F, 0.86F, 0}, 0.15F, 0.06F, kYellow, {90, 0, 0});
}

void AddDrum(MeshBuilder& b) {
    b.Sides(14).Cylinder({}, 0.58F, 0.74F, Shaded(kPurple)).Disc({0, 0.75F, 0}, 0.55F, kCream);
    for (const float y : {0.08F, 0.72F}) b.Torus({0, y, 0}, 0.58F, 0.07F, kGold);
    for (const float side : {-1.F, 1.F})
        b.Sides(6).Limb({side * 0.55F, 0.85F, -0.3F}, {side * -0.25F, 0.9F, 0.2F}, 0.035F, 0.07F, kRed);
}

void AddBrick(MeshBuilder& b) {
    b.BevelBox({0, 0.34F, 0}, {1.35F, 0.68F, 0.75F}, 0.06F, Shaded(kBlueDark));
    for (const float x : {-0.42F, 0.F, 0.42F}) b.Cylinder({x, 0.68F, 0}, 0.16F, 0.16F, kBlue);
    b.Extrude({0, 0.34F, -0.38F}, StarOutline(0.27F, 0.13F), 0.06F, 0.01F, kYellow);
}

void AddCar(MeshBuilder& b) {
    b.BevelBox({0, 0.34F, 0}, {1.4F, 0.38F, 0.7F}, 0.12F, Shaded(kRed));
    b.BevelBox({0.08F, 0.68F, 0}, {0.75F, 0.38F, 0.6F}, 0.12F, Shaded(kRed));
    b.Box({0.08F, 0.68F, 0}, {0.5F, 0.2F, 0.62F}, kPaleSky);
    for (const float x : {-0.42F, 0.42F}) {
        // One cylinder makes the wheels of both sides: turned to lie along z, it runs from -0.4 to
        // 0.4, which is 0.05 beyond the body each way. The hub reaches 0.02 further.
        b.Cylinder({x, 0.2F, -0.4F}, 0.2F, 0.8F, kInk, {90, 0, 0});
        b.Cylinder({x, 0.2F, -0.42F}, 0.09F, 0.84F, kYellow, {90, 0, 0});
    }
}

void DressToy(Object& obstacle, const MeshPtr& mesh) {
    Object& toy = AddModel(obstacle, "Toy", mesh, {.material = {.gloss = 0.6F, .emission = 0.12F}});
    toy.Add<Sway>(Vec3(0, 5, 3), 0.6F);
    PopIn(toy);
    // Obst removes the obstacle 2 seconds after raising this, which leaves the sparkles and the
    // pop-out time to show. An obstacle that was struck first goes without raising it.
    obstacle.Require<Obst>().passed.Connect(toy, [&toy] {
        // The points show once, as the HUD's marker beside the score.
        PlaySparkles(toy, toy.Position() + kUp * 0.5F, 0.9F);
        PopOut(toy);
    });
}

}  // namespace

void DressBall(Object& figure, int lane) {
    const Color color = kBallColors.at(lane);
    MeshBuilder b;
    // Lifting the ball by its own scaled radius puts its lowest point at y = 0, so the squash in
    // "Idle" presses it onto the belt rather than shrinking it about its middle.
    const auto scope = b.Push({.at = {0, kBallRadius, 0}, .scale = kBallRadius});
    b.Sides(22).Sphere({}, 1, Shaded(color)).Sides(10);
    AddFace(b);
    for (const float side : {-1.F, 1.F}) AddEar(b, lane, side, color);
    figure.Add<MeshRenderer>(b.Build(), Material{.gloss = 0.7F, .emission = 0.25F}).castShadows = false;

    Object& shadow = figure.AddChild("Shadow").SetActive(false);
    // A jump takes the ball far above its shadow, seen from this high: the shadow shrinks and pales at once,
    // so that the ball reads as in the air rather than as hovering.
    AddBlobShadow(figure.SceneRoot(), shadow, kBallRadius * 0.9F, 0.03F,
                  {.height = kShadowFadeHeight, .growth = -0.4F, .lightening = 0.5F});
    // Neighbours lean opposite ways: lanes 0 and 2 start at 7 degrees, 1 and 3 at -7. The clip's
    // first and last keys are equal, so the loop closes without a jerk.
    const float tilt = lane % 2 == 0 ? 7 : -7;
    figure.Add<Animator>().AddState(
        AnimationClip("Idle", 1, Wrap::Loop)
            .Scale("", {{0, Vec3(1)},
                        {0.25F, {1.05F, 0.92F, 1.05F}},
                        {0.5F, Vec3(1)},
                        {0.75F, {1.05F, 0.92F, 1.05F}},
                        {1, Vec3(1)}})
            .Turn("", {{0, {0, 0, tilt}}, {0.5F, {0, 0, -tilt}}, {1, {0, 0, tilt}}}));
}

std::vector<Template> ToyLooks() {
    std::vector<Template> looks;
    for (const auto add : {AddPresent, AddDrum, AddBrick, AddCar}) {
        MeshBuilder b;
        add(b);
        looks.emplace_back([mesh = b.Build()](Object& obstacle) { DressToy(obstacle, mesh); });
    }
    return looks;
}

void BuildDizziness(Object& effect) {
    MeshBuilder b;
    for (const float angle : {0.F, 120.F, 240.F}) {
        const auto scope = b.Push({.turn = {0, angle, 0}});
        AddStar(b, {.at = {0, 0, 0.55F}, .scale = 0.2F});
    }
    // The height counts from the ball's lowest point: 2.3 * 0.66 = 1.52, a little above the ball's
    // top at 1.32.
    Object& stars =
        AddModel(effect, "Stars", b, {.at = {0, 2.3F * kBallRadius, 0}, .material = {.emission = 0.5F}});
    stars.Add<ParticleRotate>().speed = 420;
    // The stars wait 0.45 seconds between popping in and popping out, and the effect is removed
    // after 1.8, so both tweens have to fit into the other 1.35.
    PopIn(stars).OnComplete(stars, [&stars] { PopOut(stars).SetDelay(kDizzySeconds / 2); });
    effect.Destroy(2 * kDizzySeconds);
}

}  // namespace trellis::BallPack
