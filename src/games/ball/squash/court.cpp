/*
 * Builds the squash court and repaints it from level to level. BuildCourt hangs everything on one
 * ground object: first the colliders that the ball bounces off, then the floor, lines and walls
 * that are seen, then the landscape and stands around them. The builders of the floor, lines and
 * front wall return their renderers, which Hall keeps so that Show can tint them without building
 * anything again.
 */
#include "games/ball/squash/court.h"

#include "art/crowd.h"
#include "art/curves.h"
#include "art/day.h"
#include "art/ground_cut.h"
#include "art/landscape.h"
#include "art/model.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/tween.h"
#include "games/ball/rally/court.h"
#include "games/ball/squash/squash_ball.h"

namespace trellis::Squash {
namespace {

using namespace art;

constexpr float kMetre = 5.5F;
constexpr float kBackZ = -6;
// The face of the wall stands one ball radius, 0.8, beyond kWallZ, so the ball's centre is at
// kWallZ when its surface touches.
constexpr float kFrontZ = SquashBall::kWallZ + kBallRadius;
constexpr float kLength = kFrontZ - kBackZ;
constexpr float kMiddleZ = kBackZ + kLength / 2;
constexpr float kWallHeight = 21;

// Tints of paint that is white as built, but for the boards' wood.
struct Paintwork {
    Color wall, lines, boards;
};

// A hall for each level in turn, under a light that moves on from the morning to the night as they climb.
constexpr std::array kHalls{
    Paintwork{kPaleLemon, kRed, kWhite},           Paintwork{kPaleMint, kBlue, Rgb(0xD9E6F2)},
    Paintwork{kPalePeach, kPurple, Rgb(0xFFD9B3)}, Paintwork{kPaleSky, kPink, Rgb(0xE6F2D9)},
    Paintwork{kPaleLilac, kOrange, Rgb(0xD9BFA6)},
};
constexpr int kNightLevel = 7;

// The front wall takes most of the pace off, which leaves time to meet the ball.
void BuildColliders(Object& ground) {
    constexpr float kThick = 10;
    const auto add = [&](Vec3 size, Vec3 centre, float bounciness) {
        // The ball's own bounciness is 1, so multiplying leaves the surface's value: the front
        // wall at 0.62 gives back 62 percent of the speed that meets it.
        ground.AddChild("Wall").Add<BoxCollider>(size, centre).material = {0, bounciness, Combine::Minimum,
                                                                           Combine::Multiply};
    };
    // Each box is moved out by half its thickness, which puts its inner face on the floor's plane,
    // at kFrontZ or at kHalfWidth.
    add({200, kThick, 200}, {0, -kThick / 2, 0}, 0.85F);
    add({200, 200, kThick}, {0, 0, kFrontZ + kThick / 2}, 0.62F);
    for (const float sign : {-1.F, 1.F})
        add({kThick, 200, 200}, {sign * (kHalfWidth + kThick / 2), 0, 0}, 0.55F);
}

constexpr int kPanes = 5;

// Of a side wall's posts, which fall towards the back.
Vec3 PostTop(int post) {
    // Post 0 at the back is 9 high and post 5 at the front 21; post 2 comes to 9 + 12 * 0.4 =
    // 13.8. The x stays 0, for SideWall to supply.
    return Lerp(Vec3(0, 9, kBackZ), Vec3(0, kWallHeight, kFrontZ), static_cast<float>(post) / kPanes);
}

Vec3 SideWall(float sign) {
    // This is 16.4 to either side, so that the base of the wall, 0.8 thick, has its inner face at
    // 16, where the collider begins.
    return kRight * (sign * (kHalfWidth + 0.4F));
}

Renderer& BuildFloor(Object& ground) {
    constexpr int kBoards = 16;
    // Sixteen boards share a width of 32, so each is 2 wide and their centres run from -15 to 15.
    constexpr float kBoard = 2 * kHalfWidth / kBoards;
    Rng grain(3);
    MeshBuilder b;
    for (int i = 0; i < kBoards; ++i) {
        const float x = -kHalfWidth + (static_cast<float>(i) + 0.5F) * kBoard;
        b.Quad({x, 0.03F, kMiddleZ}, {kBoard, kLength}, Mix(kWoodLight, kWood, grain.Range(0.F, 0.4F)));
    }
    return AddModel(ground, "Floor", b, {.castsShadow = false}).Require<MeshRenderer>();
}

// The floor's, the front wall's bands and top, and the side walls' rails.
Renderer& BuildLines(Object& ground) {
    MeshBuilder b;
    for (const float sign : {-1.F, 1.F})
        b.Sides(8).Capsule(SideWall(sign) + PostTop(0), SideWall(sign) + PostTop(kPanes), 0.5F, kWhite);
    // The band in which the ball can be struck.
    constexpr float kZone = SquashBall::kStrikeZ;
    // The lines lie at 0.08, above the boards at 0.03, so that the two surfaces don't fight for
    // the same depth.
    b.Quad({0, 0.08F, kZone}, {2 * kHalfWidth, 0.5F}, kWhite)
        .Quad({0, 0.08F, (kZone + kBackZ) / 2}, {0.4F, kZone - kBackZ}, kWhite);
    for (const float sign : {-1.F, 1.F}) {
        b.Quad({sign * 12.5F, 0.08F, kZone - 7}, {7, 0.4F}, kWhite)
            .Quad({sign * 9, 0.08F, kZone - 3.5F}, {0.4F, 7.4F}, kWhite);
    }
    for (const float y : {2.4F, 8.F}) b.Box({0, y, kFrontZ - 0.1F}, {2 * kHalfWidth, 0.4F, 0.3F}, kWhite);
    b.Sides(10).Capsule({-kHalfWidth, kWallHeight, kFrontZ}, {kHalfWidth, kWallHeight, kFrontZ}, 0.7F,
                        kWhite);
    return AddModel(ground, "Lines", b, {.material = {.emission = 0.5F}, .castsShadow = false})
        .Require<MeshRenderer>();
}

Renderer& BuildFrontWall(Object& ground) {
    constexpr float kWidth = 2 * kHalfWidth;
    const ModelOptions options{.at = {0, 0, kFrontZ}, .material = {.emission = 0.5F}, .castsShadow = false};
    MeshBuilder trim;
    trim.BevelBox({0, 1.1F, -0.1F}, {kWidth, 2.2F, 0.5F}, 0.1F, kTeal);
    trim.Sides(32)
        .Ring({0, 14, -0.05F}, 4.2F, 4.9F, kYellow, {-90, 0, 0})
        .Polygon({0, 14, -0.05F}, StarOutline(3.5F, 1.7F), kYellow);
    // The trim is a model apart from the wall, so that a level's tint leaves its teal and yellow
    // as they are.
    AddModel(ground, "WallTrim", trim, options);
    MeshBuilder b;
    b.Box({0, kWallHeight / 2, 0.5F}, {kWidth, kWallHeight, 1}, Paint(kWhite, Rgb(0xFFF6E5)));
    return AddModel(ground, "FrontWall", b, options).Require<MeshRenderer>();
}

// Glass in wooden frames, under a rail in the colour of the lines.
void BuildSideWalls(Object& ground) {
    const auto top = PostTop;
    MeshBuilder frame;
    MeshBuilder glass;
    frame.Sides(8);
    for (const float sign : {-1.F, 1.F}) {
        const Vec3 side = SideWall(sign);
        frame.BevelBox(side + Vec3(0, 1.1F, kMiddleZ), {0.8F, 2.2F, kLength}, 0.15F, kTeal);
        // Five panes need six posts, hence the <=. Multiplying a top by (1, 0, 1) drops its height
        // and gives the foot below it.
        for (int post = 0; post <= kPanes; ++post)
            frame.Rod(side + top(post) * Vec3(1, 0, 1), side + top(post), 0.3F, kWhite);
        const Color pane = kPaleSky.WithAlpha(0.3F);
        const Vec3 front = side + kForward * kFrontZ;
        // The post tops lie on one straight line, so two triangles are enough to cover all five
        // panes.
        glass.Triangle(side + kForward * kBackZ, side + top(0), front, pane)
            .Triangle(front, side + top(0), side + top(kPanes), pane);
    }
    AddModel(ground, "Frames", frame);
    AddModel(ground, "Glass", glass, {.material = {.unlit = true}, .castsShadow = false});
}

}  // namespace

void Hall::Show(int level, float seconds) {
    // The halls repeat after five: level 6 gives index 5 % 5 = 0, the first again.
    const Paintwork& paint = kHalls.at(static_cast<std::size_t>(level - 1) % kHalls.size());
    object.Require<DayClock>().ShowLevel(level, seconds);
    for (const auto& [part, color] :
         {std::pair{wall, paint.wall}, {lines, paint.lines}, {boards, paint.boards}}) {
        if (seconds <= 0) {
            part->color = color;
        } else {
            tween::Tint(*part, color, seconds);
        }
    }
}

Hall& BuildCourt(Object& court) {
    Object& ground = court.AddChild("Ground", {0, rally::kGroundY, 0});
    BuildColliders(ground);
    Renderer& boards = BuildFloor(ground);
    Renderer& lines = BuildLines(ground);
    Renderer& wall = BuildFrontWall(ground);
    BuildSideWalls(ground);
    Object& land = BuildLandscape(ground, Theme::Blossom,
                                  {.centre = {0, 15}, .clear = {100, 110}, .scale = kMetre, .seed = 9});
    CutGround(land, {0, kMiddleZ}, {2 * kHalfWidth, kLength});
    for (const float sign : {-1.F, 1.F}) {
        BuildStand(ground, {.at = {sign * 24, 0, 36},
                            .yaw = sign * 80,
                            .length = 50,
                            .rows = 3,
                            .scale = kMetre * 0.85F,
                            .color = kPurple,
                            .seed = sign < 0 ? 6U : 7U});
    }
    Object& air = land.GetInChildren<Environment>()->object;
    // Show looks for the DayClock on this same object and writes to all three renderers, so the
    // clock and the handles must be in place before the first call.
    air.Add<DayClock>(kNightLevel);
    auto& hall = air.Add<Hall>();
    hall.wall = wall;
    hall.lines = lines;
    hall.boards = boards;
    hall.Show(1, 0);
    return hall;
}

}  // namespace trellis::Squash
