/*
 * Builds what is seen of walls, gems and track; the colliders that decide a hit are not touched
 * here. DressWall waits for an obstacle's shaped event, then hangs a WallLook under it with either
 * a brick wall or a hurdle. The wall carries that look along, while WallLook raises, sinks and
 * colours it. Boards and land loop under a Drift, whose velocity TrackSpeed takes from the
 * controller.
 */
#include "art/curves.h"
#include "art/equipment.h"
#include "art/ground_cut.h"
#include "art/landscape.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/props.h"
#include "engine/render/mesh_renderer.h"
#include "games/action/fit_the_shape/game_controller_fit_the_shape.h"
#include "games/action/fit_the_shape/levels.h"
#include "games/action/fit_the_shape/looks.h"
#include "games/action/fit_the_shape/obstacle.h"
#include "games/action/fit_the_shape/player_logic.h"

namespace trellis::ShiftTheShape {
namespace {

using namespace art;

constexpr float kWallHeight = 4.6F;
constexpr float kWallDepth = 0.6F;
const Vec2 kBrick{1.48F, 0.77F};
constexpr float kFrameWidth = 0.22F;
// A wall that has passed sinks between these z, before it can hide the block.
constexpr float kSinksFrom = -0.6F;
constexpr float kSunkAt = -3.6F;
constexpr float kMatAhead = 10;
constexpr float kMatLength = 6;
constexpr float kDeckHeight = 0.4F;
constexpr float kPlankLength = 2;
// An even number of planks, because two colours alternate and the last must differ from the first
// of the next lap.
constexpr float kTrackLap = 6 * kPlankLength;

const GameController_FitTheShape& Game() {
    return *GameController_FitTheShape::_instance;
}

// Raises the wall out of the track and lowers it again, and shows in its door whether the block would fit.
class WallLook : public Component {
public:
    void OnLateUpdate() override {
        risen_ = MoveTowards(risen_, 1, 2.5F * Time().Delta());
        const float height = risen_ * InverseLerp(kSunkAt, kSinksFrom, object.Position().z);
        // At height 0 the look is 5.6 down, which hides even the blocks along its top, as they
        // reach 5.125. Halfway through sinking, at z = -2.1, it is 2.8 down.
        object.SetLocalPosition({0, (height - 1) * (kWallHeight + 1), 0});
        if (!ghost) return;
        // Taken from the cube and not from the jelly, so wobbling does not flip the colour. With
        // an opening of 1.85 by 2.96, a block of 1.5 by 2.5 fits and one of 2 by 2 does not.
        const Vec2 block(Game().player->Require<PlayerLogic>().cube->LocalScale());
        const bool fits = block.x <= opening.x && block.y <= opening.y;
        ghost->object.SetLocalScale({block, 1});
        // Fades over the last 4 units, so that the ghost is gone when the wall reaches the block.
        ghost->color = (fits ? kGreen : kRed).WithAlpha(0.85F * InverseLerp(0, 4, object.Position().z));
        frame->color = fits ? kGreenLight : kWhite;
    }

    Vec2 opening{0};
    // A hurdle has neither.
    Handle<MeshRenderer> ghost;
    Handle<MeshRenderer> frame;

private:
    float risen_ = 0;
};

// Moves scenery past the block as fast as the walls come.
class TrackSpeed : public Component {
public:
    void OnUpdate() override {
        drift_.velocity = -kForward * (Game().IsPlaying() ? Game()._obstacleSpeed : 0);
    }

private:
    Drift& drift_ = object.Require<Drift>();
};

void Scroll(Object& scenery, float lap) {
    // Has to be added before TrackSpeed, which looks it up as it is constructed.
    scenery.Add<Drift>(Vec3(0), lap);
    scenery.Add<TrackSpeed>();
}

// Fills a rectangle with the parts that lie in it of the wall's bricks.
void AddBricks(MeshBuilder& b, Vec2 low, Vec2 high, Color color) {
    for (int row = 0; static_cast<float>(row) * kBrick.y < high.y; ++row) {
        for (int column = -3; column < 3; ++column) {
            // Corners lie on one grid for the whole wall, so the bond runs on across the left,
            // right and top parts. Even rows shift by half a brick: their column -3 starts at
            // -3.7, the track's edge.
            const Vec2 corner = Vec2(static_cast<float>(column) + (row % 2 == 0 ? 0.5F : 0), row) * kBrick;
            const Vec2 from = glm::max(corner, low), to = glm::min(corner + kBrick, high);
            // Also drops bricks that miss the rectangle, whose size comes out negative. What is
            // left has room for a 0.05 bevel on both sides.
            if (to.x - from.x < 0.11F || to.y - from.y < 0.11F) continue;
            b.BevelBox({(from + to) / 2.F, 0}, {to - from, kWallDepth}, 0.05F,
                       Paler(color, 0.12F * static_cast<float>((row + column + 3) % 3)));
        }
    }
}

void BuildDoorWall(WallLook& look, Color color) {
    // Half the width, but the full height.
    const Vec2 door{look.opening.x / 2, look.opening.y};
    constexpr float kEdge = kTrackWidth / 2;
    MeshBuilder wall, frame;
    // The frame covers the 0.05 gap, being 0.22 wide and deeper than the bricks. Its inner edge is
    // the opening itself, where the door's colliders also end.
    AddBricks(wall, {-kEdge, 0}, {-door.x - 0.05F, kWallHeight}, color);
    AddBricks(wall, {door.x + 0.05F, 0}, {kEdge, kWallHeight}, color);
    AddBricks(wall, {-door.x - 0.05F, door.y + 0.05F}, {door.x + 0.05F, kWallHeight}, color);
    for (int i = -2; i <= 2; ++i)
        wall.BevelBox({static_cast<float>(i) * 1.6F, kWallHeight + 0.25F, 0}, {0.95F, 0.55F, kWallDepth},
                      0.07F, kCream);
    for (const float side : {-1.F, 1.F})
        frame.BevelBox({side * (door.x + kFrameWidth / 2), door.y / 2, 0}, {kFrameWidth, door.y, 0.8F}, 0.04F,
                       kWhite);
    frame.BevelBox({0, door.y + kFrameWidth / 2, 0}, {2 * (door.x + kFrameWidth), kFrameWidth, 0.8F}, 0.04F,
                   kWhite);
    AddModel(look.object, "Bricks", wall, {.material = {.emission = 0.15F, .haze = false}});
    look.frame =
        AddModel(look.object, "Frame", frame, {.material = {.emission = 0.6F}}).Require<MeshRenderer>();
    MeshBuilder ghost;
    // A unit square standing on y = 0, so that scaling it by the block's size gives the block's
    // outline.
    ghost.Polygon({0, 0.5F, -0.45F}, RoundedRectOutline(Vec2(1), 0.1F), kWhite);
    look.ghost = AddModel(look.object, "Ghost", ghost, {.material = {.unlit = true}}).Require<MeshRenderer>();
}

void BuildHurdle(Object& parent) {
    constexpr int kStripes = 7;
    constexpr float kStripe = kTrackWidth / kStripes;
    MeshBuilder b, arrow;
    for (int i = 0; i < kStripes; ++i) {
        b.BevelBox({(static_cast<float>(i) + 0.5F) * kStripe - kTrackWidth / 2, kHurdleHeight / 2, 0},
                   {kStripe, kHurdleHeight, kWallDepth}, 0.08F, Shaded(i % 2 == 0 ? kRed : kWhite, 0.12F));
    }
    for (const float side : {-1.F, 1.F})
        arrow.Extrude({side * 2.7F, 2.3F, 0}, ArrowOutline({2, 1.7F}), 0.3F, 0.07F, {kOrange, kYellow},
                      {0, 0, 90});
    // A player who takes off on the mat clears the hurdle at any speed, the camera's delay included.
    b.Quad({0, 0.01F, -kMatAhead}, {kTrackWidth, kMatLength}, kYellow);
    for (const float x : {-2.6F, 0.F, 2.6F})
        b.Polygon({x, 0.03F, -kMatAhead}, ArrowOutline({kMatLength - 1, 1.5F}), kOrange, {90, 0, 90});
    const ModelOptions bright{.material = {.emission = 0.3F, .haze = false}};
    AddModel(parent, "Hurdle", b, bright);
    AddModel(parent, "Arrows", arrow, bright).Add<Bob>(kUp * 0.25F, 0.6F);
}

// One lap of the boardwalk.
MeshPtr BuildPlanks() {
    MeshBuilder b;
    for (int i = 0; static_cast<float>(i) * kPlankLength < kTrackLap; ++i) {
        const float z = static_cast<float>(i) * kPlankLength;
        b.Quad({0, 0, z}, {kTrackWidth, kPlankLength}, i % 2 == 0 ? kPaleSky : Paler(kPaleSky, 0.6F));
        for (const float side : {-1.F, 1.F})
            b.Box({side * (kTrackWidth / 2 + 0.2F), -0.1F, z}, {0.4F, 0.6F, kPlankLength},
                  i % 2 == 0 ? kBlueLight : kWhite);
    }
    const float x = -kTrackWidth / 2 - 1.1F;
    b.Sides(6).Rod({x, -kDeckHeight, 0}, {x, 1.9F, 0}, 0.07F, kWhite);
    for (int ring = 0; ring < 3; ++ring) {
        const float radius = 0.7F - 0.22F * static_cast<float>(ring);
        b.Extrude({x, 2.4F, 0}, EllipseOutline(Vec2(radius), 14), 1 - radius, 0,
                  ring == 1 ? kWhite : kRedLight);
    }
    const Vec3 post{kTrackWidth / 2 + 2.2F, -kDeckHeight, 0};
    b.Rod(post, post + kUp * 1.9F, 0.08F, kWhite).Sphere(post + kUp * 2.F, 0.17F, kYellow);
    // Ends where the next lap's post stands, so the bunting runs on without a break.
    AddBunting(b, post + kUp * 1.8F, post + Vec3(0, 1.8F, kTrackLap), 0.7F);

    return b.Build();
}

}  // namespace

void DressWall(Obstacle& wall) {
    // The door's scale and the choice of a hurdle are settled only when shaped is raised, so the
    // look cannot be built sooner.
    wall.shaped.Connect(wall, [&wall] {
        auto& look = wall.object.AddChild("Look", -kUp * (kWallHeight + 1)).Add<WallLook>();
        if (wall.IsHurdle()) return BuildHurdle(look.object);
        look.opening = Vec2(wall.door->LocalScale()) * kDoorSize;
        // Levels 0 and 1 give blue, 2 and 3 orange; at level 10 the colours start again.
        BuildDoorWall(look, kWallColors[Game()._currentLvl / 2 % kWallColors.size()]);
    });
}

Template GemLook() {
    // Built once here; the gems made later share the mesh.
    MeshBuilder b;
    AddGem(b, {.scale = 0.75F}, kTeal);
    return [mesh = b.Build()](Object& gem) {
        Object& model = AddModel(gem, "Gem", mesh, {.material = {.gloss = 1, .emission = 0.35F}});
        // On the model and not on the gem, whose forward direction Obstacle moves along.
        model.Add<Spin>();
        PopIn(model);
    };
}

void BuildTrack(Object& scene, Object& camera) {
    constexpr int kLaps = 13;
    Object& land = BuildEndlessLandscape(scene, Theme::Beach, camera, {.laneWidth = kTrackWidth + 9});
    CutGround(land, {0, 30}, {kTrackWidth, 80});
    // The land repeats by itself.
    Scroll(land.SetLocalPosition(-kUp * kDeckHeight), 1e9F);
    Object& track = scene.AddChild("Track");
    const MeshPtr planks = BuildPlanks();
    // The first piece lies one lap behind and the last reaches z = 143. Just before a wrap that is
    // still 131, past the 120 where new walls appear.
    for (int i = 0; i < kLaps; ++i)
        AddModel(track, "Planks", planks,
                 {.at = kForward * kTrackLap * static_cast<float>(i - 1), .castsShadow = false});
    Scroll(track, kTrackLap);
}

}  // namespace trellis::ShiftTheShape
