#include "art/buildings.h"
#include "art/curves.h"
#include "art/model.h"
#include "art/nature.h"
#include "art/props.h"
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

// A stretch of the village, from its own y up. It leaps ahead of the others once it is out of sight.
class Block : public Component {
public:
    explicit Block(const Object& camera) : camera_(camera) {}

    void OnUpdate() override {
        if (camera_.Position().y - object.Position().y > 2.5F * kBlockLength)
            object.Translate(kUp * kBlockLength * static_cast<float>(kBlocks));
    }

private:
    const Object& camera_;
};

// Paints one side of a block, mirrored by `side`: the ground flat, and the toys that stand on it.
class Plot {
public:
    Plot(MeshBuilder& ground, MeshBuilder& toys, float side) : ground_(ground), toys_(toys), side_(side) {}

    void PaintRoad(Color color) {
        constexpr int kKerbStones = 12;
        constexpr float kStone = kBlockLength / kKerbStones;
        Strip(0, kRoadX - kRoadHalfWidth, kGrass);
        Strip(kRoadX - kRoadHalfWidth, kVerge, Mix(Rgb(0x757E9E), color, 0.07F));
        Strip(kVerge, kVerge + kPavement, kPanelShade);
        Strip(kVerge + kPavement, kFarthestX, kGrassLight);
        for (int i = 0; i < kKerbStones; ++i) {
            const float y = (static_cast<float>(i) + 0.5F) * kStone;
            for (float x : {kRoadX - kRoadHalfWidth, kVerge})
                Patch({x, y}, RectOutline({0.15F, kStone}), i % 2 ? kWhite : color);
            if (i % 3 == 0) Patch({kRoadX, y + kStone}, RoundedRectOutline({0.09F, 0.75F}, 0.04F, 1), kCloud);
            Patch({kVerge + kPavement / 2 + 0.04F, y}, RectOutline({kPavement - 0.08F, 0.025F}), kSand);
        }
    }

    void Plant(int kind, Rng& rng) {
        for (int i = 0; i < 7; ++i) {
            const Vec2 at{rng.Range(kVerge + 1, 9.F), rng.Range(0.F, kBlockLength)};
            Patch(at, StarOutline(0.08F, 0.045F), i % 2 ? kWhite : kYellowLight, 0.1F);
        }
        if (kind == 0) Cottage(PlayColor(rng.Range(0, 8)));
        if (kind == 1) Pond();
        if (kind == 2) Field(rng.Chance(0.5F) ? kOrange : kPinkLight);
        AddRoundTree(toys_, Stand({rng.Range(5.1F, 5.5F), 4.5F}, 0.34F, 0.55F),
                     rng.Chance(0.3F) ? kPinkLight : kGreen);
        AddPine(toys_, Stand({rng.Range(6.7F, 7.4F), 4.2F}, 0.36F, 0.5F), kGreenDark);
        for (float y : {0.6F, 2.6F, 4.6F})
            AddRoundTree(toys_, Stand({rng.Range(8.6F, 10.2F), y}, 0.42F, 0.7F), y > 1 ? kGreen : kLimeDark);
        AddBush(toys_, Stand({0, side_ > 0 ? 1.F : 4.F}, 0.3F, 0), kGreen);
    }

private:
    void Strip(float from, float to, Color color) {
        Patch({(from + to) / 2, kBlockLength / 2}, RectOutline({to - from, kBlockLength + 0.01F}), color, 0);
    }

    void Patch(Vec2 at, const Outline& outline, Color color, float over = 0.2F) {
        ground_.Polygon({side_ * at.x, at.y, kGroundZ - over}, outline, color);
    }

    Placement Stand(Vec2 at, float scale, float shadow) {
        if (shadow > 0)
            Patch(at + Vec2(0.15F * side_, 0.1F), EllipseOutline({shadow, 0.7F * shadow}, 12), kGrass);
        return {.at = {side_ * at.x, at.y, 5}, .turn = {-42, 0, 0}, .scale = scale, .sides = 8};
    }

    void Cottage(Color roof) {
        Patch({5.35F, 0.5F}, RoundedRectOutline({2.3F, 0.4F}, 0.18F), kSand, 0.3F);
        AddHouse(toys_, Stand({6.2F, 1.4F}, 0.32F, 1.35F), roof);
    }

    void Pond() {
        Patch({6.3F, 1.9F}, EllipseOutline({1.6F, 1.4F}), kSand);
        Patch({6.3F, 1.9F}, EllipseOutline({1.42F, 1.22F}), kWater, 0.3F);
        for (Vec2 at : {Vec2(5.5F, 1.6F), Vec2(6.9F, 1.2F)})
            Patch(at, EllipseOutline({0.2F, 0.15F}, 10), kGreenLight, 0.4F);
        AddSailboat(toys_, Stand({6.3F, 1.9F}, 0.22F, 0), kOrange);
    }

    void Field(Color crop) {
        Patch({6.3F, 1.9F}, RoundedRectOutline({2.9F, 2.7F}, 0.3F), kWoodLight);
        for (float y : {1.1F, 1.9F, 2.7F}) {
            Patch({6.3F, y}, RoundedRectOutline({2.5F, 0.45F}, 0.2F, 2), kWood, 0.3F);
            for (float x : {5.4F, 6.F, 6.6F, 7.2F}) {
                const auto spot = toys_.Push(Stand({x, y}, 0.2F, 0));
                toys_.Sides(7)
                    .Ellipsoid({0, 0.5F, 0}, {1, 0.8F, 1}, Shaded(crop))
                    .Cone({0, 1.1F, 0}, 0.4F, 0.6F, kGreenDark);
            }
        }
    }

    MeshBuilder& ground_;
    MeshBuilder& toys_;
    float side_;
};

}  // namespace

void BuildVillage(Object& scene, Object& camera) {
    Rng rng(4);
    for (int i = 0; i < kBlocks; ++i) {
        MeshBuilder ground;
        MeshBuilder toys;
        for (int side : {-1, 1}) {
            Plot plot(ground, toys, static_cast<float>(side));
            plot.PaintRoad(side < 0 ? kRed : kBlue);
            plot.Plant((i + (side > 0 ? 1 + i / 3 : 0)) % 3, rng);
        }
        Object& block = scene.AddChild("Block", kUp * kBlockLength * static_cast<float>(i - 1));
        block.Add<Block>(camera);
        AddModel(block, "Ground", ground, {.material = {.unlit = true}});
        AddModel(block, "Toys", toys);
    }
}

}  // namespace trellis::DualCar
