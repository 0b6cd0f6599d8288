/*
 * Builds the fixed surroundings of the match under one pitch object and hands the controller the
 * parts it shows or hides. The z constants tie the painted line, the posts and the net together,
 * and the hole cut into the landscape has to match the grass. The drawn net and the walls that
 * stop the ball are separate things made from the same measures. Both goals stand in the same
 * place and share that net, so just one of them should be visible in play.
 */
#include "games/ball/football/pitch.h"

#include "art/crowd.h"
#include "art/figure/figure.h"
#include "art/ground_cut.h"
#include "art/landscape.h"
#include "art/model.h"
#include "art/props.h"
#include "engine/physics/physics.h"

namespace trellis::Football {
namespace {

using namespace art;

constexpr float kLineZ = 4.95F;
constexpr float kBackZ = 6.6F;
constexpr float kHalfGoal = 2.45F;
constexpr float kBarY = 2.75F;

void BuildGrass(Object& pitch) {
    constexpr float kHalfWidth = 10;
    constexpr float kStripe = 1.6F;
    MeshBuilder b;
    for (int i = 0; i < 10; ++i) {
        // Ten stripes of 1.6 run from z 9 down to -7; the first is centred on 9 - 0.8 = 8.2.
        b.Quad({0, 0.005F, 9 - kStripe * (static_cast<float>(i) + 0.5F)}, {2 * kHalfWidth, kStripe},
               i % 2 == 0 ? kGrass : kGrassDark);
    }
    // The lines lie 0.01 above the stripes, since surfaces at the same height would flicker.
    constexpr float kY = 0.015F;
    b.Quad({0, kY, kLineZ}, {2 * kHalfWidth, 0.16F}, kWhite);
    for (const Vec2& box : {Vec2(3.8F, 2.2F), Vec2(6.6F, 8.6F)}) {
        // The extra 0.1 is the width of a side line, half of it at either end, so that the corners
        // are filled.
        b.Quad({0, kY, kLineZ - box.y}, {2 * box.x + 0.1F, 0.12F}, kWhite);
        for (const float sign : {-1.F, 1.F})
            b.Quad({sign * box.x, kY, kLineZ - box.y / 2}, {0.1F, box.y}, kWhite);
    }
    AddModel(pitch, "Grass", b, {.castsShadow = false});
    // The box is 4 thick and centred 2 down, which puts its top at the pitch's own height of 0.
    pitch.Add<BoxCollider>(Vec3(100, 4, 100), Vec3(0, -2, 0)).material = {.bounciness = 0.7F};
}

Object& BuildGoal(Object& pitch, Color color) {
    // An odd number gives both ends of a bar the goal's colour, so they match the spheres at the
    // corners.
    constexpr int kBands = 7;
    MeshBuilder b;
    const auto striped = [&](Vec3 from, Vec3 to) {
        for (int i = 0; i < kBands; ++i) {
            const auto along = [&](int band) { return Lerp(from, to, static_cast<float>(band) / kBands); };
            b.Rod(along(i), along(i + 1), 0.1F, i % 2 == 0 ? color : kWhite);
        }
    };
    striped({-kHalfGoal, kBarY, kLineZ}, {kHalfGoal, kBarY, kLineZ});
    for (const float x : {-kHalfGoal, kHalfGoal}) {
        striped({x, 0, kLineZ}, {x, kBarY, kLineZ});
        b.Sphere({x, kBarY, kLineZ}, 0.15F, color).Rod({x, 0, kBackZ}, {x, kBarY, kBackZ}, 0.05F, color);
    }
    return AddModel(pitch, "Goal", b, {.material = {.gloss = 0.6F}});
}

void BuildNet(Object& pitch) {
    // Goes exactly ten times into the height of 2.75 and six times into the depth of 1.65.
    constexpr float kMesh = 0.275F;
    constexpr float kDepth = kBackZ - kLineZ;
    constexpr float kMiddleZ = kLineZ + kDepth / 2;
    MeshBuilder b;
    // Draws the netting into the shared mesh and gives a thin box the same place and turn, so that
    // the ball stops where the net is seen. The size is measured in the panel's own plane: turned
    // 90 about x the panel becomes the roof, and about y a side.
    const auto panel = [&](Vec3 centre, Vec3 turn, Vec2 size) {
        auto scope = b.Push({.at = centre, .turn = turn});
        AddNetting(b, {}, size, kMesh, 0.02F);
        Object& wall = pitch.AddChild("NetWall", centre).SetLocalEuler(turn);
        // The lower bounciness of the two counts, so the ball's own 0.6 cannot raise the net's.
        wall.Add<BoxCollider>(Vec3(size, 0.1F)).material = {.friction = 1, .bounceCombine = Combine::Minimum};
        // ShotEffects chooses the net's sound and shock wave by this tag.
        wall.tag = "Net";
    };
    panel({0, kBarY / 2, kBackZ}, {}, {2 * kHalfGoal, kBarY});
    panel({0, kBarY, kMiddleZ}, {90, 0, 0}, {2 * kHalfGoal, kDepth});
    for (const float x : {-kHalfGoal, kHalfGoal})
        panel({x, kBarY / 2, kMiddleZ}, {0, 90, 0}, {kDepth, kBarY});
    AddModel(pitch, "Net", b, {.castsShadow = false});
}

void BuildSurroundings(Object& pitch, const Level& level) {
    Object& land = BuildLandscape(pitch, level.theme, {.centre = {0, 0}, .clear = {28, 32}, .seed = 7});
    // Centred on z 1 and 16 deep, the hole reaches from -7 to 9 and is 20 wide, just as the
    // stripes in BuildGrass. If one changes, the other must follow.
    CutGround(land, {0, 1}, {20, 16});
    for (const float sign : {-1.F, 1.F}) {
        BuildStand(pitch, {.at = {sign * 7.6F, 0, 9.5F},
                           .yaw = sign * 14,
                           .length = 8,
                           .rows = 3,
                           .color = level.stands,
                           .roof = true,
                           .seed = sign < 0 ? 2U : 3U});
    }
    MeshBuilder b;
    b.Sides(8);
    // A plain hedge behind the goal, so that the keeper and the ball stand out.
    b.RoundedBox({0, 1.2F, 11}, {7.6F, 3.4F, 1.2F}, 0.5F, Shaded(kGreenDark));
    AddBunting(b, {-3.8F, 4.4F, 10.4F}, {3.8F, 4.4F, 10.4F}, 0.4F);
    for (const float sign : {-1.F, 1.F})
        AddFlag(b, {.at = {sign * 9.5F, 0, kLineZ}, .scale = 0.45F}, kYellow);
    AddModel(pitch, "Hedge", b);
}

// A referee, a scout and a fan come to watch as the levels rise.
void BuildInspectors(Object& pitch, GameController_Football& game) {
    const Look referee{.hat = Hat::Cap,
                       .hatColor = kInk,
                       .shirt = kYellow,
                       .trim = kInk,
                       .bottomsColor = kInk,
                       .shoes = kWhite};
    // The order counts: DressScene shows as many from the front as the level's number, so the
    // referee comes at level 1 and the others at levels 2 and 3.
    const std::array<FigureOptions, 3> inspectors{{
        {.look = referee, .at = {-4, 0, 5.6F}, .yaw = 150},
        {.look = ReadyLook(5), .at = {4.1F, 0, 6}, .yaw = 205, .rest = moves::Clap()},
        {.look = ReadyLook(8), .at = {5.2F, 0, 5.6F}, .yaw = 200, .rest = moves::Wave()},
    }};
    for (const FigureOptions& inspector : inspectors) {
        game.inspectors.emplace_back(BuildFigure(pitch, inspector).object.SetActive(false));
    }
}

}  // namespace

void BuildPitch(Object& pitch, GameController_Football& game, const Level& level) {
    BuildGrass(pitch);
    // Left visible, unlike the blue one, until DressScene hides it and shows one of the two.
    game.goalRed = BuildGoal(pitch, kRed);
    game.goalBule = BuildGoal(pitch, kBlue).SetActive(false);
    BuildNet(pitch);
    BuildSurroundings(pitch, level);
    BuildInspectors(pitch, game);
}

}  // namespace trellis::Football
