/*
 * Builds a racing car with a seated driver, and returns the parts that a caller may want to move
 * or recolour. Body, shell, trim and driver hang together on one child of the car, while the
 * wheels are attached to the car itself. The front is towards +z, and y is 0 at the height of the
 * axles, so the car's object has to be held at axle height for the wheels to touch the ground.
 */
#include "games/riding/car_race/car_model.h"

#include "art/model.h"
#include "engine/render/mesh_renderer.h"
#include "games/riding/car_race/track_scene.h"

namespace trellis::CarRace {
namespace {

using namespace art;

constexpr float kHalfTrack = 1.08F;
constexpr float kHalfWheelbase = 1.2F;
constexpr float kDriverHeight = 2.1F;
const Vec3 kSteeringWheel{0, 1.05F, 0.22F};
const Material kLacquer{.gloss = 0.7F, .emission = 0.3F};

MeshPtr WheelMesh() {
    constexpr float r = kAxleHeight;
    MeshBuilder b;
    // The lathe turns about y; this lays the wheel on its side so that its axle runs along x.
    const auto sideways = b.Push({.turn = {0, 0, 90}, .sides = 14});
    b.Lathe({},
            {{0.26F, -0.28F}, {r - 0.1F, -0.28F}, {r, -0.17F}, {r, 0.17F}, {r - 0.1F, 0.28F}, {0.26F, 0.28F}},
            kInk);
    // The hub's radius of 0.28 overlaps the tyre's hole of 0.26 and leaves no gap. It ends at
    // 0.25, just inside the crossed bars at 0.28, which makes the wheel's turning visible.
    b.Cylinder({0, -0.25F, 0}, 0.28F, 0.5F, kCream);
    b.Box({}, {0.44F, 0.56F, 0.12F}, kOrange).Box({}, {0.12F, 0.56F, 0.44F}, kOrange);
    return b.Build();
}

MeshPtr ShellMesh() {
    const Paint white = Shaded(kWhite, 0.2F);
    MeshBuilder b;
    b.Sides(12).RoundedBox({0, 0.32F, 0}, {1.7F, 0.92F, 3.7F}, 0.42F, white);
    b.Ellipsoid({0, 0.62F, 1.05F}, {0.7F, 0.36F, 0.8F}, kWhite);
    b.BevelBox({0, 1.22F, -1.72F}, {2.2F, 0.12F, 0.6F}, 0.05F, kWhite, {10, 0, 0});
    b.Sides(10);
    for (const float side : {-1.F, 1.F})
        b.Capsule({side * 0.9F, 0.12F, -0.35F}, {side * 0.9F, 0.12F, 0.35F}, 0.3F, white);
    return b.Build();
}

MeshPtr TrimMesh() {
    MeshBuilder b;
    b.Sides(12).Torus({0, 0.78F, -0.3F}, 0.6F, 0.1F, kCream).Disc({0, 0.8F, -0.3F}, 0.6F, kInk);
    b.Torus(kSteeringWheel, 0.26F, 0.05F, kCharcoal, {-65, 0, 0});
    b.BevelBox({0, 1.08F, 0.55F}, {1.1F, 0.4F, 0.08F}, 0.03F, kPaleSky, {-25, 0, 0});
    // The shell's top is at 0.32 + 0.46 = 0.78, so this patch lies 0.01 above it. The stripe on
    // the wing shares the wing's tilt and is slightly larger, to show around it.
    b.Quad({0, 0.79F, -1.25F}, {0.42F, 0.6F}, kWhite)
        .Box({0, 1.23F, -1.72F}, {0.42F, 0.14F, 0.62F}, kWhite, {10, 0, 0});
    b.Disc({0, 0.36F, -1.86F}, 0.28F, kWhite, {-90, 0, 0})
        .Polygon({0, 0.36F, -1.88F}, StarOutline(0.23F, 0.1F), kInk);
    b.Sides(8);
    for (const float end : {-1.F, 1.F}) {
        b.Capsule({-0.7F, -0.05F, end * 1.88F}, {0.7F, -0.05F, end * 1.88F}, 0.13F, kSilver);
        // Built from the same constants as the places of the wheels, so the axles end at the
        // wheels' centres.
        b.Rod({-kHalfTrack, 0, end * kHalfWheelbase}, {kHalfTrack, 0, end * kHalfWheelbase}, 0.1F, kCharcoal);
    }
    for (const float side : {-1.F, 1.F}) {
        b.Sphere({side * 0.5F, 0.45F, 1.72F}, 0.22F, kYellowLight)
            .Sphere({side * 0.55F, 0.42F, -1.74F}, 0.16F, kRedLight);
        b.Box({side * 0.45F, 0.92F, -1.62F}, {0.1F, 0.55F, 0.25F}, kCharcoal, {-15, 0, 0});
        b.BevelBox({side * 1.12F, 1.24F, -1.72F}, {0.1F, 0.42F, 0.72F}, 0.04F, kCream);
    }
    return b.Build();
}

Figure& BuildDriver(Object& body, int index) {
    Look look = ReadyLook(index);
    look.hat = Hat::Helmet;
    // The index must not be negative: the remainder would be too, and would fall outside the
    // array.
    look.hatColor = std::array{kWhite, kYellow, kTeal}[index % 3];
    look.longSleeves = true;
    Figure& driver = BuildFigure(
        body, {.look = look, .height = kDriverHeight, .at = {0, 0.02F, -0.35F}, .rest = moves::Sit()});
    for (const auto& [side, x] : {std::pair(&driver.left, -0.27F), std::pair(&driver.right, 0.27F)}) {
        // The grips are 0.27 from the middle of a steering wheel of radius 0.26, so the hands
        // close on its rim. As children of the body, they move along with it.
        driver.Pin(side->hand, body.AddChild("Grip", kSteeringWheel + kRight * x));
        // The legs are inside the car.
        for (auto* leg : side->thigh->GetAllInChildren<MeshRenderer>()) leg->SetEnabled(false);
    }
    return driver;
}

}  // namespace

CarModel BuildCarModel(Object& car, int driver) {
    Object& body = car.AddChild("Body");
    AddModel(body, "Trim", TrimMesh(), {.material = kLacquer});
    // The shell is a model of its own because its renderer is handed out separately. The wheels
    // start out empty and are filled in below.
    CarModel model{
        body, AddModel(body, "Shell", ShellMesh()).Require<MeshRenderer>(), {}, BuildDriver(body, driver)};
    const MeshPtr wheel = WheelMesh();
    for (int i = 0; i < 4; ++i) {
        // The order is left rear, left front, right rear, right front: the first two are on the
        // left, and odd numbers are at the front. Code that steers or spins wheels by index relies
        // on it.
        const Vec3 at(i < 2 ? -kHalfTrack : kHalfTrack, 0, i % 2 ? kHalfWheelbase : -kHalfWheelbase);
        // Added to the car and not to the body, so the body can lean or bounce while the wheels
        // stay on the ground.
        model.wheels[i] = &AddModel(car, "Wheel", wheel, {.at = at, .material = {.emission = 0.2F}});
    }
    return model;
}

}  // namespace trellis::CarRace
