/*
 * Builds an endless village of six blocks along two roads, with clouds drifting over it.
 * BuildVillage() runs once and paints each block four times, one child look per season, from the
 * same random seed. During play a Block shows a single look, and moves itself up by the length of
 * the whole row once the camera has left it behind. Plot gathers the flat ground and the standing
 * toys of one side into two shared mesh builders. The order of kSeasons ties this together, since
 * one index picks the level's season, its colours and the child to show.
 */
#include "art/buildings.h"
#include "art/curves.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/nature.h"
#include "art/props.h"
#include "games/riding/dual_cars/game_controller_dual_cars.h"
#include "games/riding/dual_cars/levels.h"
#include "games/riding/dual_cars/looks.h"

namespace trellis::DualCar {
namespace {

using namespace art;

constexpr float kBlockLength = 6;
constexpr int kBlocks = 6;
constexpr float kRoadHalfWidth = 2 * kLaneOffset;
constexpr float kVerge = kRoadX + kRoadHalfWidth;
constexpr float kPavement = 0.6F;
constexpr float kFarthestX = 13;
constexpr float kGroundZ = 9;

// The road runs through a different season on each level of the ladder.
struct Season {
    Color verge;  // Between the roads.
    Color lawn;   // Beyond them.
    Color crops;
    // The second colours the lowest tree of the outer row, the third about three in ten of the
    // trees nearest the road, and the first the rest.
    std::array<Color, 3> leaves;
    // No season sets both this and `dry`. The painters test the two in different orders, so a
    // season with both would get a mix of looks.
    bool snowy;
    bool dry;
};
constexpr Season kSeasons[] = {
    {kGrass, kGrassLight, kOrange, {kGreen, kLimeDark, kPinkLight}, false, false},
    {Rgb(0xC9B24E), Rgb(0xE0C766), kOrange, {kOrange, kRed, kYellowDark}, false, false},
    {Rgb(0xD6E4F7), kSnow, kWhite, {kTealDark, kTeal, kTealDark}, true, false},
    {Rgb(0xE8B874), Rgb(0xF4D49A), kRed, {kGreen, kLimeDark, kGreen}, false, true},
};
constexpr int kSeasonCount = std::size(kSeasons);

// Levels count from 1 here, and both level 0 and a game that doesn't exist yet give the first
// season. With four seasons, level 4 gives index 3 and level 5 starts again at 0.
int SeasonNow() {
    const auto& game = GameController_DualCars::_instance;
    return (std::max(game ? game->_currentLvl : 0, 1) - 1) % kSeasonCount;
}

// A stretch of the village, from its own y up, with a look for each season. It leaps ahead of the others once
// it is out of sight, and dresses for the season that the road has reached.
class Block : public Component {
public:
    explicit Block(const Object& camera) : camera_(camera) {}

    void OnStart() override { Dress(SeasonNow()); }

    void OnUpdate() override {
        // A block reaches 6 up from its y, so at 15 below the camera its top is already 9 below
        // it. The leap of 36 is the length of all six blocks, which keeps the row unbroken.
        if (camera_.Position().y - object.Position().y > 2.5F * kBlockLength) {
            object.Translate(kUp * kBlockLength * static_cast<float>(kBlocks));
            Dress(SeasonNow());
        }
    }

private:
    void Dress(int season) {
        // Relies on the looks being the block's only children, added in the order of kSeasons.
        for (int i = 0; i < object.ChildCount(); ++i) object.Child(i).SetActive(i == season);
    }

    const Object& camera_;
};

// Paints one side of a block, mirrored by `side`: the ground flat, and the toys that stand on it.
class Plot {
public:
    Plot(MeshBuilder& ground, MeshBuilder& toys, float side, const Season& season)
        : ground_(ground), toys_(toys), side_(side), season_(season) {}

    void PaintRoad(Color color) {
        constexpr int kKerbStones = 12;
        constexpr float kStone = kBlockLength / kKerbStones;
        Strip(0, kRoadX - kRoadHalfWidth, season_.verge);
        Strip(kRoadX - kRoadHalfWidth, kVerge, Mix(Rgb(0x757E9E), color, 0.07F));
        Strip(kVerge, kVerge + kPavement, kPanelShade);
        Strip(kVerge + kPavement, kFarthestX, season_.lawn);
        // The kerb colours alternate over an even number of stones, so they carry on across the
        // join with the next block.
        for (int i = 0; i < kKerbStones; ++i) {
            const float y = (static_cast<float>(i) + 0.5F) * kStone;
            for (float x : {kRoadX - kRoadHalfWidth, kVerge})
                Patch({x, y}, RectOutline({0.15F, kStone}), i % 2 ? kWhite : color);
            // Dashes 0.75 long, centred at 0.75, 2.25, 3.75 and 5.25. The next block's first falls
            // at 6.75, so the line runs on evenly.
            if (i % 3 == 0) Patch({kRoadX, y + kStone}, RoundedRectOutline({0.09F, 0.75F}, 0.04F, 1), kCloud);
            Patch({kVerge + kPavement / 2 + 0.04F, y}, RectOutline({kPavement - 0.08F, 0.025F}), kSand);
        }
    }

    // The draws from `rng` must not depend on the season, or whatever is placed after them would
    // shift between the looks of a block. That is why the roof colour is drawn even where snow
    // will cover it.
    void Plant(int kind, Rng& rng) {
        for (int i = 0; i < 7; ++i) {
            const Vec2 at{rng.Range(kVerge + 1, 9.F), rng.Range(0.F, kBlockLength)};
            const Color petals = season_.snowy ? kPaleSky : i % 2 ? kWhite : kYellowLight;
            Patch(at, StarOutline(0.08F, 0.045F), petals, 0.1F);
        }
        if (kind == 0) Cottage(PlayColor(rng.Range(0, 8)));
        if (kind == 1) Pond();
        if (kind == 2) Field();
        Tree(Stand({rng.Range(5.1F, 5.5F), 4.5F}, 0.34F, 0.55F), rng.Chance(0.3F) ? 2 : 0);
        Pine(Stand({rng.Range(6.7F, 7.4F), 4.2F}, 0.36F, 0.5F));
        for (float y : {0.6F, 2.6F, 4.6F})
            Tree(Stand({rng.Range(8.6F, 10.2F), y}, 0.42F, 0.7F), y > 1 ? 0 : 1);
        const Placement bush = Stand({0, side_ > 0 ? 1.F : 4.F}, 0.3F, 0);
        season_.dry ? AddRock(toys_, bush, kClay)
                    : AddBush(toys_, bush, season_.snowy ? kSnow : season_.leaves[0]);
    }

private:
    void Strip(float from, float to, Color color) {
        Patch({(from + to) / 2, kBlockLength / 2}, RectOutline({to - from, kBlockLength + 0.01F}), color, 0);
    }

    // Takes x as if on the right-hand side and mirrors it. A larger `over` brings a patch nearer
    // the camera, as with the pond's bank at 0.2, its water at 0.3 and the green spots on it at
    // 0.4.
    void Patch(Vec2 at, const Outline& outline, Color color, float over = 0.2F) {
        ground_.Polygon({side_ * at.x, at.y, kGroundZ - over}, outline, color);
    }

    // Paints the toy's shadow as well, unless `shadow` is 0. The mirroring in Patch() turns the
    // offset 0.22 * side + 0.1 into 0.32 on the right and 0.12 on the left, so shadows on both
    // sides fall to the right, away from the sun.
    Placement Stand(Vec2 at, float scale, float shadow) {
        // The sun stands high on the left, behind the camera.
        if (shadow > 0)
            Patch(at + Vec2(0.22F * side_ + 0.1F, -0.12F), EllipseOutline({shadow, 0.7F * shadow}, 12),
                  Deeper(season_.lawn, 0.22F));
        return {.at = {side_ * at.x, at.y, 5}, .turn = {-42, 0, 0}, .scale = scale, .sides = 8};
    }

    void Tree(const Placement& where, int shade) {
        if (season_.dry) return AddPalm(toys_, where, season_.leaves[shade]);
        if (season_.snowy) return AddSnowyPine(toys_, where, season_.leaves[shade]);
        AddRoundTree(toys_, where, season_.leaves[shade]);
    }

    void Pine(const Placement& where) {
        if (season_.dry) return AddCactus(toys_, where, kGreen);
        season_.snowy ? AddSnowyPine(toys_, where, kTealDark)
                      : AddPine(toys_, where, Deeper(season_.leaves[0]));
    }

    void Cottage(Color roof) {
        Patch({5.35F, 0.5F}, RoundedRectOutline({2.3F, 0.4F}, 0.18F), season_.dry ? kClay : kSand, 0.3F);
        AddHouse(toys_, Stand({6.2F, 1.4F}, 0.32F, 1.35F), season_.snowy ? kSnow : roof);
    }

    void Pond() {
        const Color water = season_.snowy ? kPaleSky : kWater;
        Patch({6.3F, 1.9F}, EllipseOutline({1.6F, 1.4F}), season_.snowy ? kCloud : kSand);
        Patch({6.3F, 1.9F}, EllipseOutline({1.42F, 1.22F}), water, 0.3F);
        if (season_.snowy) {
            AddSnowman(toys_, Stand({4.9F, 0.5F}, 0.3F, 0.4F), kRed);
            return;
        }
        for (Vec2 at : {Vec2(5.5F, 1.6F), Vec2(6.9F, 1.2F)})
            Patch(at, EllipseOutline({0.2F, 0.15F}, 10), kGreenLight, 0.4F);
        if (season_.dry) return AddPalm(toys_, Stand({4.9F, 3.1F}, 0.4F, 0.6F), kGreen);
        AddSailboat(toys_, Stand({6.3F, 1.9F}, 0.22F, 0), kOrange);
    }

    void Field() {
        if (season_.dry) {
            AddMesa(toys_, Stand({6.5F, 1.9F}, 0.45F, 1.6F), kClay);
            return;
        }
        Patch({6.3F, 1.9F}, RoundedRectOutline({2.9F, 2.7F}, 0.3F), season_.snowy ? kCloud : kWoodLight);
        for (float y : {1.1F, 1.9F, 2.7F}) {
            Patch({6.3F, y}, RoundedRectOutline({2.5F, 0.45F}, 0.2F, 2), season_.snowy ? kSnow : kWood, 0.3F);
            if (season_.snowy) continue;
            for (float x : {5.4F, 6.F, 6.6F, 7.2F}) {
                const auto spot = toys_.Push(Stand({x, y}, 0.2F, 0));
                toys_.Sides(7)
                    .Ellipsoid({0, 0.5F, 0}, {1, 0.8F, 1}, Shaded(season_.crops))
                    .Cone({0, 1.1F, 0}, 0.4F, 0.6F, kGreenDark);
            }
        }
    }

    MeshBuilder& ground_;
    MeshBuilder& toys_;
    float side_;
    const Season& season_;
};

// Clouds sail over the village on either side of the roads, nearer the camera than anything else and so
// faster, and their shadows slide over the ground below.
void BuildClouds(Object& camera) {
    constexpr float kLap = 26;
    constexpr float kCloudZ = 17;   // From the camera: in front of the cars.
    constexpr float kShadowZ = 28;  // Just over the ground.
    constexpr Vec2 kShadowShift{0.9F, -0.7F};
    MeshBuilder clouds;
    MeshBuilder shadows;
    Rng rng(11);
    for (int i = 0; i < 6; ++i) {
        const float side = i % 2 ? 1.F : -1.F;
        const Vec2 at{side * rng.Range(4.8F, 8.5F), kLap * static_cast<float>(i) / 6 + rng.Range(-1.F, 1.F)};
        const float scale = rng.Range(0.9F, 1.4F);
        // Each cloud is drawn twice, one lap apart, so the pattern repeats after 26 units.
        // Starting half a lap down, the two laps cover about -13 to 39, and after a full lap's
        // drift -39 to 13, so the stretch around the camera stays filled.
        for (float lap : {0.F, kLap}) {
            const Vec2 place = at + Vec2(0, lap);
            {
                // Solid and shaded, with a rim below, as a toy cloud is: a pale, see-through one reads as a
                // smudge on the screen, where it passes under the HUD.
                const auto scope = clouds.Push({.at = {place, 0}, .scale = scale});
                clouds.Polygon({0, -0.1F, 0.02F}, CloudOutline(), Deeper(kCloud, 0.12F));
                clouds.Polygon({}, CloudOutline(), {kCloud, kWhite});
            }
            const auto scope = shadows.Push({.at = {place + kShadowShift, 0}, .scale = scale});
            shadows.Polygon({}, CloudOutline(), kInk.WithAlpha(0.12F));
        }
    }
    constexpr float kSpeed = 1.1F;
    for (const auto& [builder, z] : {std::pair{&clouds, kCloudZ}, std::pair{&shadows, kShadowZ}}) {
        AddModel(camera, "Clouds", *builder, {.at = {0, -kLap / 2, z}, .material = {.unlit = true}})
            .Add<Drift>(Vec3(0, -kSpeed, 0), kLap);
    }
}

}  // namespace

void BuildVillage(Object& scene, Object& camera) {
    for (int i = 0; i < kBlocks; ++i) {
        Object& block = scene.AddChild("Block", kUp * kBlockLength * static_cast<float>(i - 1));
        for (const Season& season : kSeasons) {
            // Every season plants the same spots, so that a block looks like the same place in another
            // season.
            Rng rng(4 + i);
            MeshBuilder ground;
            MeshBuilder toys;
            for (int side : {-1, 1}) {
                Plot plot(ground, toys, static_cast<float>(side), season);
                plot.PaintRoad(side < 0 ? kRed : kBlue);
                // Gives the left side 0, 1, 2, 0, 1, 2 going up and the right side 1, 2, 0, 2, 0,
                // 1, so that the two sides of a block never match and no pairing comes twice in
                // the row.
                plot.Plant((i + (side > 0 ? 1 + i / 3 : 0)) % 3, rng);
            }
            Object& look = block.AddChild("Season");
            AddModel(look, "Ground", ground, {.material = {.unlit = true}});
            AddModel(look, "Toys", toys);
        }
        block.Add<Block>(camera);
    }
    BuildClouds(camera);
}

}  // namespace trellis::DualCar
