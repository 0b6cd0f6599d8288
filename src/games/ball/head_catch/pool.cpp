/*
 * Models the pool, its surroundings and the swimmer who stands in for the player's head. BuildPool
 * hangs everything from one object at water height, so y = 0 in its helpers is the water surface.
 * BuildSwimmer works in scene coordinates instead and places the figure at the head's pivot, after
 * which Leaning keeps body and ring in step with the head every frame.
 */
#include "games/ball/head_catch/pool.h"

#include "art/figure/figure.h"
#include "art/figure/pose.h"
#include "art/ground_cut.h"
#include "art/landscape.h"
#include "art/model.h"
#include "art/motion.h"
#include "art/props.h"

namespace trellis::HeadBallGame {
namespace {

using namespace art;

constexpr float kMetre = 2.2F;
constexpr float kFarEdgeZ = 16;
constexpr float kNearEdgeZ = -14;
constexpr float kHalfWidth = 30;
constexpr float kSwimmerHeight = 7.15F;

// Turns the figure part of the way towards the head's rotation each frame, so the picture trails
// the colliders slightly.
class Leaning : public Component {
public:
    Leaning(Object& head, Object& ring) : head_(head), ring_(ring) {}

    void OnLateUpdate() override {
        object.SetRotation(Slerp(object.Rotation(), head_->Rotation(), Approach(12, Time().Delta())));
        const Vec3 up = object.Up();
        // Slides the ring to where the body's axis cuts the water. With the pivot 1.6 below the
        // surface, a 12 degree tilt moves it about 0.34 sideways. This holds for a body at x = 0
        // that leans less than 90 degrees.
        ring_->SetLocalPosition({up.x / up.y * (kWaterY - object.Position().y), kWaterY, 0});
    }

private:
    Handle<Object> head_;
    Handle<Object> ring_;
};

void AddSwimRing(MeshBuilder& b, Vec3 at, float radius, Color color) {
    constexpr int kSegments = 8;
    for (int i = 0; i < kSegments; ++i) {
        Path arc;
        // Each arc has a start, a middle and an end, and shares its end with the next arc's start,
        // which closes the ring. Arc 1 runs through 45, 67.5 and 90 degrees.
        for (const float share : {0.F, 0.5F, 1.F}) {
            arc.push_back(at +
                          Euler(0, (static_cast<float>(i) + share) * 360 / kSegments, 0) * kForward * radius);
        }
        b.Tube(arc, 0.3F * radius, i % 2 == 0 ? color : kWhite);
    }
}

void BuildWater(Object& ground) {
    const Vec2 size{2 * kHalfWidth, kFarEdgeZ - kNearEdgeZ};
    MeshBuilder b;
    // The sheet is flat, with height 0 everywhere; the ripples are colour only. The at.y term
    // makes the water lighter towards the far edge.
    b.HeightField({0, 0, (kFarEdgeZ + kNearEdgeZ) / 2}, size, 40, 20, [](Vec2 at) {
        const float ripple = std::sin(at.x * 0.9F + 2 * std::sin(at.y * 0.8F)) * std::sin(at.y * 1.3F);
        return GroundPoint{0, Mix(Mix(kWater, kBlue, 0.35F), kTealLight, 0.25F + 0.2F * ripple + at.y / 90)};
    });
    AddModel(ground, "Water", b, {.castsShadow = false}).Add<Bob>(Vec3(0.8F, 0, 0), 7);
}

void BuildPoolside(Object& ground) {
    MeshBuilder b;
    b.Sides(8);
    for (int i = -14; i <= 14; ++i) {
        // Slabs 1.95 wide stand 2 apart, which leaves a thin joint. Their tops lie at 0.15 + 0.35
        // = 0.5, the height at which the two figures below are placed.
        b.BevelBox({2 * i, 0.15F, kFarEdgeZ + 0.8F}, {1.95F, 0.7F, 2}, 0.12F,
                   i % 2 == 0 ? kWhite : kBlueLight);
    }
    for (const float sign : {-1.F, 1.F}) {
        AddParasol(b, {.at = {sign * 18.5F, 0, kFarEdgeZ + 5}, .scale = kMetre}, sign < 0 ? kPink : kYellow);
    }
    AddModel(ground, "Poolside", b);
    BuildFigure(ground, {.look = ReadyLook(3),
                         .height = 3.6F,
                         .at = {-14.5F, 0.5F, kFarEdgeZ + 1},
                         .yaw = 165,
                         .rest = moves::Clap()});
    BuildFigure(ground, {.look = ReadyLook(4),
                         .height = 3.6F,
                         .at = {15, 0.5F, kFarEdgeZ + 1},
                         .yaw = 195,
                         .rest = moves::Wave()});
}

void BuildToys(Object& ground) {
    const auto afloat = [&](const MeshBuilder& toy, Vec3 at) {
        Object& model = AddModel(ground, "Toy", toy, {.at = at, .material = {.gloss = 0.5F}});
        // Bob and Sway take their last value from the toy's own position, so the ring and the duck
        // are given different ones.
        model.Add<Bob>(Vec3(0.3F, 0.05F, 0), 4, at.x);
        model.Add<Sway>(Vec3(3, 12, 5), 3, at.z);
    };
    MeshBuilder ring;
    AddSwimRing(ring.Sides(8), {0, 0.1F, 0}, 1, kPink);
    afloat(ring, {-8.5F, 0, 5});
    MeshBuilder duck;
    duck.Ellipsoid({0, 0.3F, 0}, {0.95F, 0.6F, 0.65F}, Shaded(kYellow))
        .Sphere({-0.55F, 1.15F, 0}, 0.48F, Shaded(kYellow));
    // The duck looks towards -x, and has an eye only on the side that faces the camera.
    duck.Ellipsoid({-1.05F, 1.08F, 0}, {0.3F, 0.11F, 0.24F}, kOrange)
        .Sphere({-0.72F, 1.28F, -0.38F}, 0.08F, kInk);
    duck.Cone({0.7F, 0.5F, 0}, 0.32F, 0.6F, kYellow, {0, 0, -50});
    afloat(duck, {7, 0, 1});
}

AnimationClip Paddling() {
    // The second pose sits halfway through the 2.2 seconds, so the stroke out and the stroke back
    // last equally long.
    return PoseLoop("paddle", 2.2F,
                    {{0, {.arms = BothArms({80, 10, 25})}}, {1.1F, {.arms = BothArms({95, 0, 10})}}});
}

}  // namespace

void BuildPool(Object& scene) {
    Object& ground = scene.AddChild("Pool", {0, kWaterY, 0});
    Object& land = BuildLandscape(ground, Theme::Beach,
                                  {.centre = {0, 2}, .clear = {56, 50}, .scale = kMetre, .seed = 4});
    // The hole has the same centre and size as the sheet from BuildWater; both come from the edge
    // constants, so they have to change together.
    CutGround(land, {0, (kFarEdgeZ + kNearEdgeZ) / 2}, {2 * kHalfWidth, kFarEdgeZ - kNearEdgeZ});
    BuildWater(ground);
    BuildPoolside(ground);
    BuildToys(ground);
}

void BuildSwimmer(Object& scene, Object& head) {
    MeshBuilder b;
    AddSwimRing(b.Sides(10), {0, 0, 0}, 1.2F, kRed);
    Object& ring = AddModel(scene, "SwimRing", b, {.material = {.gloss = 0.6F}});

    Object& body = scene.AddChild("Swimmer", head.Position());
    const Look look{.hair = Hair::Short, .hat = Hat::Headband, .hatColor = kYellow, .shirt = kPurple};
    BuildFigure(
        body, {.look = look, .height = kSwimmerHeight, .at = {0, -2.56F, 0}, .yaw = 180, .rest = Paddling()});
    body.Add<Leaning>(head, ring);
}

}  // namespace trellis::HeadBallGame
