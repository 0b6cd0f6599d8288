/*
 * Lays a boardwalk that seems to have no end along a strip cut from an endless landscape.
 * BuildBoardwalk() puts six identical detailed sections, and one long plain stretch beyond them,
 * under a single object. A Treadmill then moves that object after the camera in steps of one
 * section, which go unseen because the sections look the same. Anything added under it has to
 * repeat with that length, or it would be seen to jump.
 */
#include "art/ground_cut.h"
#include "art/landscape.h"
#include "art/model.h"
#include "art/props.h"
#include "games/riding/lane_runner/course.h"

namespace trellis::Runner {
namespace {

using namespace art;

constexpr float kHalfWidth = 1.5F * kLaneWidth + 0.2F;
constexpr float kKerbWidth = 0.36F;
constexpr float kSectionLength = 16;
constexpr int kSections = 6;
constexpr float kFarLength = 400;

// Keeps a repeating model under the viewer by moving it in whole periods.
class Treadmill : public Component {
public:
    Treadmill(Object& viewer, float period) : viewer_(viewer), period_(period) {}

    // floor() also rounds down below zero: with a period of 16, a viewer at z = -600 puts the
    // model at -608, just behind it. Cutting off the fraction would give -592 and leave the viewer
    // 8 short of the first plank.
    void OnLateUpdate() override {
        object.SetLocalPosition(kForward * std::floor(viewer_->Position().z / period_) * period_);
    }

private:
    Handle<Object> viewer_;
    float period_;
};

Color LaneColor(const Level& level, int lane) {
    return Paler(level.planks, lane == 0 ? 0.24F : 0.08F);
}

// Each plank darkens towards its near edge, which reads as a joint without flickering far away.
void AddPlanks(MeshBuilder& b, const Level& level) {
    Rng grain;
    for (const int lane : {-1, 0, 1}) {
        const float x = kLaneWidth * static_cast<float>(lane);
        for (float z = 0; z < kSectionLength; z += 1) {
            const Color color = Deeper(LaneColor(level, lane), grain.Range(0.F, 0.07F));
            // The plank covers z + 0.06 to z + 1 and its dark edge the 0.06 before that, so the
            // two don't overlap. The 0.1 left free in the width takes the cream line between the
            // lanes.
            b.Quad({x, 0, z + 0.53F}, {kLaneWidth - 0.1F, 0.94F}, color);
            b.Quad({x, 0, z + 0.03F}, {kLaneWidth - 0.1F, 0.06F}, Deeper(color, 0.16F));
        }
    }
    for (const float side : {-1.F, 1.F}) {
        b.Quad({side * kLaneWidth / 2, 0, kSectionLength / 2}, {0.1F, kSectionLength}, kCream);
        b.Quad({side * (kHalfWidth - 0.125F), 0, kSectionLength / 2}, {0.25F, kSectionLength}, kCream);
    }
}

void AddKerbs(MeshBuilder& b, const Level& level) {
    for (const float side : {-1.F, 1.F}) {
        const float x = side * (kHalfWidth + kKerbWidth / 2);
        // Eight boxes of length 2, an even number, keep the colours alternating from one section
        // to the next.
        for (int i = 0; i < kSectionLength / 2; ++i) {
            b.Box({x, 0.04F, 2.F * static_cast<float>(i) + 1}, {kKerbWidth, 0.24F, 2},
                  Shaded(i % 2 == 0 ? level.kerbs : kWhite, 0.15F));
        }
    }
}

MeshPtr PennantsMesh(const Level& level) {
    constexpr float kHeight = 2.2F;
    MeshBuilder b;
    b.Sides(6);
    for (const float side : {-1.F, 1.F}) {
        const float x = side * (kHalfWidth + 1.4F);
        for (const float z : {0.F, kSectionLength / 2}) {
            b.Rod({x, -0.1F, z}, {x, kHeight, z}, 0.07F, kCream)
                .Sphere({x, kHeight + 0.1F, z}, 0.16F, level.kerbs);
            // The second string ends at z = 16, where the next section's first pole stands.
            AddBunting(b, {x, kHeight - 0.1F, z}, {x, kHeight - 0.1F, z + kSectionLength / 2}, 0.45F);
        }
    }
    return b.Build();
}

MeshPtr FarMesh(const Level& level) {
    MeshBuilder b;
    b.Quad({0, 0, kFarLength / 2}, {2 * kHalfWidth, kFarLength}, LaneColor(level, 1));
    for (const float side : {-1.F, 1.F}) {
        b.Quad({side * (kHalfWidth + kKerbWidth / 2), 0, kFarLength / 2}, {kKerbWidth, kFarLength},
               Paler(level.kerbs, 0.5F));
    }
    return b.Build();
}

}  // namespace

void BuildBoardwalk(Object& scene, const Level& level, Object& camera) {
    // The lane is 7.4 wide, a little more than the boardwalk's 7.12 with its kerbs.
    Object& land = BuildEndlessLandscape(scene, level.theme, camera, {.laneWidth = 2 * kHalfWidth + 1});
    CutGround(land, {0, camera.Position().z}, {2 * kHalfWidth, 2 * kFarLength});
    Object& walk = scene.AddChild("Boardwalk");
    walk.Add<Treadmill>(camera, kSectionLength);
    MeshBuilder b;
    AddPlanks(b, level);
    AddKerbs(b, level);
    const MeshPtr section = b.Build();
    const MeshPtr pennants = PennantsMesh(level);
    for (int i = 0; i < kSections; ++i) {
        const Vec3 at = kForward * kSectionLength * static_cast<float>(i);
        AddModel(walk, "Section", section, {.at = at, .castsShadow = false});
        AddModel(walk, "Pennants", pennants,
                 {.at = at, .material = {.emission = 0.3F}, .castsShadow = false});
    }
    AddModel(walk, "Far", FarMesh(level), {.at = {0, 0, kSections * kSectionLength}, .castsShadow = false});
}

}  // namespace trellis::Runner
