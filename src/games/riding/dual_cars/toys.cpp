/*
 * Builds the looks of cars, obstacles and shoes from simple meshes and hangs them on the objects
 * given. Cars and cubes are modelled upright and then turned by kTipped, while discs, shadows and
 * shoes are drawn flat to the picture. Larger z is farther from the camera, and small z offsets
 * decide what covers what. The obstacle looks are templates that the pools run for each new
 * object.
 */
#include "art/curves.h"
#include "art/model.h"
#include "art/motion.h"
#include "engine/render/particle_system.h"
#include "games/riding/dual_cars/game_controller_dual_cars.h"
#include "games/riding/dual_cars/levels.h"
#include "games/riding/dual_cars/looks.h"

namespace trellis::DualCar {
namespace {

using namespace art;

constexpr float kShoeY = -3.85F;

class Shoe : public Component {
public:
    Shoe(const Object& foot, float side) : foot_(foot), side_(side) {}

    void OnLateUpdate() override {
        // 0 where the car changes lanes, -1 with the foot in the middle, 1 at twice the threshold.
        const float out = std::abs(foot_.LocalPosition().x) / GameController_DualCars::kOuterFootX - 1;
        // At the threshold the shoe is on the road's middle, x 2.05; the clamp holds it between
        // 0.75 and 3.35 however far the foot goes.
        const float x = kRoadX + Clamp(1.5F * out, -1.3F, 1.3F);
        object.SetLocalPosition({side_ * x, kShoeY, 10}).SetLocalEuler({0, 0, -side_ * 8 * (x - 1)});
    }

private:
    // Held by reference, so the foot must outlive the shoe.
    const Object& foot_;
    float side_;
};

void AddShadow(Object& parent, Vec2 size, float roundness) {
    MeshBuilder b;
    // z 2 puts it behind the toy, and the shift right and down lets it show at the edge.
    b.Polygon({0.1F, -0.14F, 2}, RoundedRectOutline(size, roundness), kInk.WithAlpha(0.3F));
    AddModel(parent, "Shadow", b, {.material = {.unlit = true}});
}

// The nose is along +z and the roof along +y; once tipped, the nose points up the picture and the
// roof towards the camera.
MeshBuilder CarMesh(Color color) {
    MeshBuilder b;
    b.RoundedBox({0, 0.08F, 0}, {0.82F, 0.34F, 1.6F}, 0.16F, Shaded(color))
        .Box({0, 0.25F, 0.45F}, {0.2F, 0.02F, 0.5F}, kWhite)
        .BevelBox({0, 0.33F, 0.17F}, {0.62F, 0.24F, 0.07F}, 0.03F, kPaleSky, {-25, 0, 0})
        .Ellipsoid({0, 0.24F, -0.2F}, {0.3F, 0.04F, 0.36F}, kInk)
        .Sphere({0, 0.42F, -0.2F}, 0.22F, kWhite)
        .Torus({0, 0.42F, -0.2F}, 0.185F, 0.05F, color, {0, 0, 90})
        .BevelBox({0, 0.4F, -0.76F}, {0.98F, 0.07F, 0.22F}, 0.03F, Paler(color, 0.25F));
    for (float side : {-1.F, 1.F}) {
        for (float z : {-0.46F, 0.48F}) b.BevelBox({0.45F * side, 0, z}, {0.22F, 0.38F, 0.4F}, 0.09F, kInk);
        b.Sides(8).Sphere({0.26F * side, 0.2F, 0.72F}, 0.1F, kYellowLight);
        b.Box({0.25F * side, 0.08F, -0.8F}, {0.16F, 0.09F, 0.04F}, kYellow);
    }
    return b;
}

}  // namespace

void DressCar(Object& car, Color color) {
    AddShadow(car, {1.1F, 1.5F}, 0.3F);
    AddModel(car, "Model", CarMesh(color), {.turn = kTipped, .material = {.gloss = 1, .emission = 0.15F}})
        .Add<Sway>(Vec3(0, 0, 1.8F), 0.3F);
    car.AddChild("Exhaust", {0.2F, -0.75F, 1})
        .Add<ParticleSystem>(ParticleOptions{.rate = 9,
                                             .loop = true,
                                             .shape = EmitShape::Cone,
                                             .direction = -kUp,
                                             .lifetime = {0.35F, 0.5F},
                                             .speed = {0.2F, 0.5F},
                                             .size = {0.14F, 0.22F},
                                             .endSize = 2,
                                             .colors = {kCloud.WithAlpha(0.7F)},
                                             .fadeOut = 0.7F,
                                             .sprite = "effects/puff"});
}

Template CircleLook(Color color) {
    MeshBuilder b;
    b.Sides(22)
        .Torus({}, 0.44F, 0.09F, kWhite, {90, 0, 0})
        .Ellipsoid({}, {0.42F, 0.42F, 0.1F}, Shaded(color));
    b.Extrude({0, 0, -0.12F}, StarOutline(0.3F, 0.15F), 0.08F, 0.03F, kYellow);
    MeshBuilder halo;
    halo.Sides(20).Glow({0, 0, 1}, Vec2(0.95F), kYellowLight, kYellow.WithAlpha(0));
    // The meshes are built once and captured, so a new obstacle needs no modelling of its own.
    return [disc = b.Build(), halo = halo.Build()](Object& circle) {
        AddModel(circle, "Halo", halo, {.material = {.unlit = true}}).Add<Pulse>(0.12F, 0.9F);
        AddModel(circle, "Model", disc, {.material = {.gloss = 1, .emission = 0.4F}})
            .Add<Sway>(Vec3(0, 20, 12), 1.6F);
    };
}

Template CubeLook(Color color) {
    MeshBuilder b;
    b.BevelBox({}, {0.92F, 0.66F, 0.86F}, 0.06F, Shaded(Deeper(color, 0.2F), 0.45F));
    b.Quad({0, 0.335F, 0}, {0.7F, 0.64F}, kInk);
    // The box's top is at 0.33, the dark lid at 0.335 and the bars' centres at 0.35, so no faces
    // share a plane and the white cross shows on top.
    for (float turn : {-45.F, 45.F}) b.Box({0, 0.35F, 0}, {0.64F, 0.02F, 0.14F}, kWhite, {0, turn, 0});
    return [mesh = b.Build()](Object& cube) {
        AddShadow(cube, {1.02F, 1}, 0.12F);
        AddModel(cube, "Model", mesh, {.turn = kTipped, .material = {.emission = 0.15F}});
    };
}

void AddShoe(Object& camera, const Object& foot, float side, Color color) {
    MeshBuilder b;
    // The white pass is larger by 0.045 on every side and lies as far behind, which leaves a
    // border round the coloured sole. The ellipse takes radii, so the rim is added once; the
    // rectangle takes full sizes, so twice.
    for (float rim : {0.045F, 0.F}) {
        const Color paint = rim > 0 ? kWhite : color;
        b.Polygon({0, 0.09F, rim}, EllipseOutline(Vec2(0.14F, 0.19F) + rim, 14), paint);
        b.Polygon({0, -0.21F, rim}, RoundedRectOutline(Vec2(0.19F, 0.15F) + 2 * rim, 0.06F + rim), paint);
    }
    AddModel(camera, "Shoe", b, {.material = {.unlit = true}}).Add<Shoe>(foot, side);
}

}  // namespace trellis::DualCar
