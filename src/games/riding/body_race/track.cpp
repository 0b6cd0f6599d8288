/*
 * Builds the road from five tiles of 17 units, with stalls, flowers, bunting and a start line.
 * Each tile carries copies of its models one leap further ahead, so what the player sees stays the
 * same when Road moves the tile by 85. The meshes are made once and shared by the tiles. Each tile
 * gets every choice for its side, switched off, and instonetype turns one on when the scene
 * starts.
 */
#include "art/landscape.h"
#include "art/model.h"
#include "art/nature.h"
#include "art/props.h"
#include "engine/physics/collider.h"
#include "games/riding/body_race/levels.h"
#include "games/riding/body_race/looks.h"
#include "games/riding/body_race/road.h"

namespace trellis::BodyRace {
namespace {

using namespace art;

constexpr int kTiles = 5;
// Follows from the leap, so a tile that leaps lands exactly one tile beyond the foremost.
constexpr float kTileLength = Road::kLeap / kTiles;
// A tile shows again a leap and two leaps ahead, so that its own leap changes nothing in sight.
constexpr int kRoadRepeats = 3;
constexpr int kSideRepeats = 2;
// From a tile's middle to its trigger: by then the camera has passed the tile.
constexpr float kTriggerZ = 24;
constexpr float kEdge = kRoadWidth / 2;
constexpr float kSurfaceY = 0.03F;
constexpr int kLanes = 5;

MeshPtr TileMesh() {
    constexpr Color kTrack = Rgb(0x5FA4EC);
    constexpr float kLane = kRoadWidth / kLanes;
    constexpr float kKerb = kTileLength / 4;
    MeshBuilder b;
    for (int lane = 0; lane < kLanes; ++lane) {
        // Lanes are 13.4 / 5 = 2.68 wide, so the left edges run from -6.7 to 4.02.
        const float left = kLane * static_cast<float>(lane) - kEdge;
        b.Quad({left + kLane / 2, kSurfaceY, 0}, {kLane, kTileLength}, Paler(kTrack, lane % 2 ? 0.1F : 0));
        for (float z : {-kKerb, kKerb}) {
            // Lane 0 is left out because its left edge is the kerb. The lines lie at twice the
            // surface's height, or they would flicker against it.
            if (lane > 0) b.Quad({left, 2 * kSurfaceY, z}, {0.14F, 1.2F * kKerb}, kWhite);
        }
    }
    // Four kerb stones of 4.25 fill the 17 units of a tile. Their even number lets the two colours
    // go on alternating from one tile to the next.
    for (int i = 0; i < 4; ++i) {
        for (float side : {-1.F, 1.F}) {
            b.Box({side * (kEdge + 0.35F), 0.1F, (static_cast<float>(i) - 1.5F) * kKerb}, {0.7F, 0.3F, kKerb},
                  i % 2 ? kCream : kYellow);
        }
    }
    return b.Build();
}

// A market stall in metres, facing -z.
void AddStall(MeshBuilder& b, const Placement& where, Color awning) {
    // Puts all that follows into the stall's own space, in metres; the scale in the placement
    // turns it into the road's units.
    const auto scope = b.Push(where);
    b.Box({0, 0.4F, 0}, {2.4F, 0.8F, 1}, Shaded(kWoodLight));
    for (float x : {-1.1F, 1.1F}) b.Box({x, 1.3F, 0.3F}, {0.1F, 1.8F, 0.1F}, kWood);
    for (int i = 0; i < 5; ++i) {
        const float x = 0.52F * static_cast<float>(i - 2);
        b.Box({x, 2.1F, -0.1F}, {0.52F, 0.12F, 1.5F}, i % 2 ? kCream : awning, {-20, 0, 0});
        b.Blob({x * 0.85F, 0.92F, -0.2F}, Vec3(0.24F), std::array{kOrange, kLime, kYellow}.at(i % 3));
    }
}

// What may stand to the right of a tile.
std::vector<MeshPtr> SideMeshes() {
    const Placement spot{.at = {kEdge + 3.2F, 0, 0}, .turn = {0, 40, 0}, .scale = kUnitsPerMetre, .sides = 6};
    std::vector<MeshBuilder> sides(4);
    AddStall(sides[0], spot, kGreen);
    AddStall(sides[1], spot, kOrange);
    AddParasol(sides[2], spot, kPink);
    AddBalloons(sides[3], spot, kYellow);
    std::vector<MeshPtr> meshes;
    for (MeshBuilder& b : sides) {
        AddFlowers(b, {.at = {kEdge + 1.8F, 0, kTileLength / 2}, .scale = 2.4F, .sides = 5}, kWhite);
        meshes.push_back(b.Build());
    }
    return meshes;
}

MeshPtr BuntingMesh() {
    constexpr float kHeight = 11;
    MeshBuilder b;
    for (float x : {-kEdge - 1.2F, kEdge + 1.2F})
        b.Sides(6).Cylinder({x, 0, 0}, 0.2F, kHeight, kCream).Sphere({x, kHeight, 0}, 0.42F, kYellow);
    AddBunting(b, {-kEdge - 1.2F, kHeight - 0.3F, 0}, {kEdge + 1.2F, kHeight - 0.3F, 0}, 1.1F);
    return b.Build();
}

// The options are taken by value because the loop moves their z: three repeats stand at 0, 85 and
// 170 from the given place.
Object& AddRepeated(Object& parent, const MeshPtr& mesh, int repeats, ModelOptions options = {}) {
    Object& row = parent.AddChild("Row");
    for (int i = 0; i < repeats; ++i, options.at.z += Road::kLeap) AddModel(row, "Model", mesh, options);
    return row;
}

void AddSide(Object& tile, const std::vector<MeshPtr>& meshes, float side) {
    // The meshes are made for the right side; a side of -1 mirrors them to the left.
    Object& choices = tile.AddChild("Side").SetLocalScale({side, 1, 1});
    // Copies of one mesh share a row, so turning on a single child shows the same thing here and a
    // leap ahead. The rows must be the only children, since instonetype picks among them all.
    for (const MeshPtr& mesh : meshes) AddRepeated(choices, mesh, kSideRepeats).SetActive(false);
    choices.Add<instonetype>();
}

void BuildStartLine(Object& scene) {
    constexpr int kSquares = 14;
    MeshBuilder b;
    // Three times the surface's height puts the squares above the lane lines. They belong to the
    // scene and not to a tile, so they stay behind when the tiles leap.
    AddChequers(b, {.at = {0, 3 * kSurfaceY, 3}}, kSquares, 2, kRoadWidth / kSquares);
    AddModel(scene, "StartLine", b, {.castsShadow = false});
}

}  // namespace

void BuildTrack(Object& scene, Object& camera) {
    BuildEndlessLandscape(scene, Theme::Park, camera,
                          {.laneWidth = kRoadWidth + 10, .scale = kUnitsPerMetre});
    BuildStartLine(scene);
    const MeshPtr surface = TileMesh();
    const std::vector<MeshPtr> sides = SideMeshes();
    for (int i = 0; i < kTiles; ++i) {
        // The first tile starts behind the racer, at -17, and the last at 51.
        Object& tile = scene.AddChild("Road", kForward * kTileLength * static_cast<float>(i - 1));
        tile.Add<Road>();
        // The racer touches the trigger 24 - 3 - 0.5 = 20.5 past the tile's middle. The camera is
        // then 8.2 behind, and about 1.9 more at top speed, so at 10.4 or beyond: clear of the
        // tile's end at 8.5. Check these numbers when the camera, the speed or the tile length
        // changes.
        tile.Add<BoxCollider>(Vec3(2 * kRoadWidth, 4, 6), kForward * kTriggerZ).isTrigger = true;
        AddRepeated(tile, surface, kRoadRepeats, {.castsShadow = false});
        AddSide(tile, sides, i % 2 ? -1 : 1);
        // On a single tile, so that the bunting comes once in every 85 units.
        if (i == 3) AddRepeated(tile, BuntingMesh(), kRoadRepeats);
    }
}

}  // namespace trellis::BodyRace
