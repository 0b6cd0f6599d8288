/*
 * Builds the court and the scenery round it from generated meshes. BuildCourt stacks apron,
 * striped surface and lines as parts of one renderer and hangs the net on it, and the game
 * controller later tints the surface through that renderer. BuildSurroundings gathers land,
 * stands, umpire and courtside props under an inactive object. Both measure z from the player's
 * baseline at 0, through the net, to the opponent's baseline.
 */
#include "games/ball/tennis/stadium.h"

#include "art/crowd.h"
#include "art/figure/figure.h"
#include "art/ground_cut.h"
#include "art/landscape.h"
#include "art/model.h"
#include "art/props.h"
#include "engine/render/mesh_renderer.h"
#include "games/ball/rally/court.h"
#include "games/ball/tennis/opponent.h"

namespace trellis::Tennis {
namespace {

using namespace art;

// Scenery stands on y = 0 of an object at the height of the ground.
constexpr float kMetre = 6;
// kNetZ must stay at half this length, since the side strips and lines are centred on the net but
// have to end at the baselines, 0 and 140.
constexpr float kLength = Opponent::kBaselineZ;
constexpr float kDoublesX = 33;
constexpr float kSinglesX = 25.5F;
constexpr float kServiceLine = 38;  // From the net.
constexpr float kApronX = 55;
constexpr float kApronNearZ = -60;
constexpr float kApronFarZ = 200;
constexpr float kPostX = kDoublesX + 3;

Object& AddOnGround(Object& court, std::string name) {
    return court.AddChild(std::move(name), {0, rally::kGroundY, 0});
}

// Four strips round the court, so that no pixel of the ground is drawn twice.
MeshPtr ApronMesh(Color color) {
    MeshBuilder b;
    // Each side strip is 55 - 33 = 22 wide and centred at x = 44 or -44. The end strips take the
    // full width, from z = -60 to 0 and from 140 to 200, so they fill the corners without
    // overlapping the sides.
    const float side = kApronX - kDoublesX;
    for (const float sign : {-1.F, 1.F})
        b.Quad({sign * (kApronX - side / 2), 0, kNetZ}, {side, kLength}, color);
    b.Quad({0, 0, kApronNearZ / 2}, {2 * kApronX, -kApronNearZ}, color);
    b.Quad({0, 0, (kLength + kApronFarZ) / 2}, {2 * kApronX, kApronFarZ - kLength}, color);
    return b.Build();
}

// In shades of white, for the court's colour to tint.
MeshPtr SurfaceMesh() {
    constexpr int kStripes = 14;
    constexpr float kDepth = kLength / kStripes;
    MeshBuilder b;
    for (int i = 0; i < kStripes; ++i) {
        // Stripes are 140 / 14 = 10 deep and placed by their centres: 5, 15 and so on up to 135.
        const float z = (static_cast<float>(i) + 0.5F) * kDepth;
        b.Quad({0, 0, z}, {2 * kDoublesX, kDepth}, Darker(kWhite, i % 2 == 0 ? 0 : 0.05F));
    }
    return b.Build();
}

MeshPtr LinesMesh() {
    // Lifts the lines off the surface; in the same plane the two would flicker against each other.
    constexpr float kY = 0.05F;
    constexpr float kWidth = 0.6F;
    MeshBuilder b;
    // The far lines are drawn wider, or they would thin to nothing.
    const auto across = [&](float z, float halfLength) {
        // The extra kWidth in length squares off the corners with the side lines. The thickness
        // grows from 0.72 at z = 0 to about 2.59 at z = 140.
        b.Quad({0, kY, z}, {2 * halfLength + kWidth, kWidth * (1.2F + z / 45)}, kWhite);
    };
    for (const float sign : {-1.F, 1.F}) {
        for (const float x : {kDoublesX, kSinglesX}) b.Quad({sign * x, kY, kNetZ}, {kWidth, kLength}, kWhite);
        across(kNetZ + sign * kLength / 2, kDoublesX);
        across(kNetZ + sign * kServiceLine, kSinglesX);
        // Centre marks, 2.4 long, reach inwards from each baseline: the near one is centred at z =
        // 1.2 and spans 0 to 2.4.
        b.Quad({0, kY, kNetZ + sign * (kLength / 2 - 1.2F)}, {kWidth, 2.4F}, kWhite);
    }
    return b.Quad({0, kY, kNetZ}, {kWidth, 2 * kServiceLine}, kWhite).Build();
}

void BuildNet(Object& surface) {
    // Modelled around z = 0 and moved to kNetZ as a whole when the model is added.
    MeshBuilder b;
    AddNetting(b, {0, kNetHeight / 2, 0}, {2 * kPostX, kNetHeight}, 1, 0.15F);
    b.BevelBox({0, kNetHeight, 0}, {2 * kPostX, 0.8F, 0.4F}, 0.12F, kWhite);
    b.Box({0, kNetHeight / 2, 0}, {0.6F, kNetHeight, 0.3F}, kWhite);
    for (const float x : {-kPostX, kPostX}) {
        b.Cylinder({x, 0, 0}, 0.7F, kNetHeight + 0.8F, Shaded(kWood))
            .Sphere({x, kNetHeight + 1.4F, 0}, 1.05F, kYellow);
    }
    AddModel(surface, "Net", b, {.at = {0, 0, kNetZ}});
}

void BuildStands(Object& parent, const Level& level) {
    const auto stand = [&](Vec3 at, float yaw, float length, int rows, bool roof) {
        // Position gives each stand its own seed: 300 for the far one, 157 and 267 for the sides.
        // The sum must not go negative, because converting a negative float to unsigned is
        // undefined.
        const auto seed = static_cast<unsigned>(at.x + at.z + 100);
        BuildStand(parent, {at, yaw, length, rows, kMetre, level.stands, roof, seed});
    };
    stand({0, 0, kApronFarZ}, 0, 2 * kApronX, 4, true);
    for (const float sign : {-1.F, 1.F}) stand({sign * kApronX, 0, 112}, sign * 90, 150, 3, false);
}

void BuildUmpire(Object& parent) {
    constexpr float kSeatY = 9;
    constexpr float kHeight = 10;
    Object& chair = parent.AddChild("Umpire", {-kPostX - 6, 0, kNetZ}).SetLocalEuler({0, 100, 0});
    MeshBuilder b;
    b.Sides(6).BevelBox({0, kSeatY - 0.4F, 0}, {4.6F, 0.8F, 4}, 0.2F, kWoodLight);
    b.BevelBox({0, kSeatY + 1.6F, -2}, {4.6F, 3.4F, 0.6F}, 0.2F, kWoodLight);
    for (const float x : {-2.F, 2.F}) {
        // The legs splay towards the ground: a leg at x = 2, z = 1.7 under the seat stands at 2.8,
        // 2.72.
        for (const float z : {-1.7F, 1.7F})
            b.Rod({x * 1.4F, 0, z * 1.6F}, {x, kSeatY - 0.5F, z}, 0.35F, kWhite);
    }
    // The rungs lean back by y / 9 to follow the slope of the front legs.
    for (const float y : {2.F, 4.2F, 6.4F})
        b.Rod({-2.4F, y, 2.7F - y / 9}, {2.4F, y, 2.7F - y / 9}, 0.25F, kWhite);
    AddModel(chair, "Chair", b);
    // Scales the sitting pose's seat height to this figure, then lowers the figure by it so that
    // it sits on the chair and not above it.
    const float sink = moves::kSeatHeight * kHeight / anatomy::kHeight;
    BuildFigure(chair,
                {.look = ReadyLook(6), .height = kHeight, .at = {0, kSeatY - sink, 0}, .rest = moves::Sit()});
}

void BuildCourtside(Object& parent) {
    MeshBuilder b;
    b.Sides(8);
    for (const float z : {kNetZ - 13, kNetZ + 13})
        AddBench(b, {.at = {kPostX + 7, 0, z}, .turn = {0, 90, 0}, .scale = kMetre});
    AddParasol(b, {.at = {kPostX + 8, 0, kNetZ}, .scale = kMetre}, kYellow);
    for (const float sign : {-1.F, 1.F}) {
        AddBalloons(b, {.at = {sign * (kApronX - 3), 0, 33}, .scale = kMetre}, sign < 0 ? kRed : kBlue);
        AddFloodlight(
            b, {.at = {sign * (kApronX + 14), 0, kApronFarZ + 8}, .turn = {0, sign * 30, 0}, .scale = 5});
    }
    AddModel(parent, "Courtside", b);
}

}  // namespace

MeshRenderer& BuildCourt(Object& court, const Level& level) {
    auto& surface = AddOnGround(court, "Surface").Add<MeshRenderer>(ApronMesh(level.apron));
    // The order of the parts sets the material indices. The surface must come straight after the
    // apron, or the controller would tint the wrong part.
    surface.AddPart(SurfaceMesh()).AddPart(LinesMesh()).castShadows = false;
    BuildNet(surface.object);
    return surface;
}

Object& BuildSurroundings(Object& court, const Level& level) {
    Object& surroundings = AddOnGround(court, "Surroundings").SetActive(false);
    Object& land =
        BuildLandscape(surroundings, level.theme, {.centre = {0, 85}, .clear = {170, 310}, .scale = kMetre});
    // This rectangle is the apron's outer edge, 110 by 260 centred on z = 70, and has to follow
    // any change to the apron's constants.
    CutGround(land, {0, (kApronNearZ + kApronFarZ) / 2}, {2 * kApronX, kApronFarZ - kApronNearZ});
    BuildStands(surroundings, level);
    BuildUmpire(surroundings);
    BuildCourtside(surroundings);
    return surroundings;
}

}  // namespace trellis::Tennis
