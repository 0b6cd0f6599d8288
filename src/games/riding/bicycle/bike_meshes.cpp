/*
 * Builds the bike's meshes from tubes, rods, capsules and balls. The shared measures start from
 * the ground between the wheels, but a moving part needs its origin at the point that carries it.
 * The swing arm and the fork therefore subtract that origin once through a pushed offset, and the
 * handlebar does so point by point, while the frame, being the bike's own object, uses the
 * measures as they are.
 */
#include "games/riding/bicycle/bike_meshes.h"

namespace trellis::Bicycle::bike {
namespace {

using namespace art;

constexpr float kTyre = 0.075F;
constexpr float kTube = 0.042F;
// Turns a ring or cylinder from the y axis onto the x axis, along which the axles lie.
const Vec3 kOnEdge{0, 0, 90};
const Vec3 kHeadTop{0, 1.02F, 0.42F};
const Vec3 kHeadFoot{0, 0.84F, 0.46F};

// Builds the right half of something, and its mirror image.
void OnBothSides(MeshBuilder& b, const std::function<void()>& build) {
    for (const float side : {-1.F, 1.F}) {
        // A stretch of -1 in x makes the mirror image. The scope has to live until build has added
        // its shapes.
        const auto scope = b.Push({.stretch = {side, 1, 1}});
        build();
    }
}

// Part of a ring over a wheel; 0 degrees is straight up, and positive is forwards.
void AddMudguard(MeshBuilder& b, Vec3 hub, float from, float to, Color paint) {
    constexpr int kSteps = 6;
    Path arc;
    // Seven points for six steps, so both ends are included; the cast keeps the division from
    // rounding down to 0.
    for (int i = 0; i <= kSteps; ++i)
        arc.push_back(AngleAxis(Lerp(from, to, static_cast<float>(i) / kSteps), kRight) * kUp *
                      (kWheelRadius + 0.05F));
    // The arc lies in the plane x = 0, so the stretch widens the tube to about 0.095 on each side
    // and leaves the curve alone.
    const auto scope = b.Push({.at = hub, .stretch = {3.4F, 1, 1}, .sides = 6});
    b.Tube(arc, 0.028F, paint).Sphere(arc.front(), 0.028F, paint).Sphere(arc.back(), 0.028F, paint);
}

}  // namespace

MeshPtr FrameMesh(Color paint) {
    MeshBuilder b;
    const Vec3 seatClamp = Lerp(kCrank, kSaddle, 0.72F);
    b.Sides(8).Capsule(kHeadFoot, kHeadTop, kTube * 1.3F, paint);
    b.Rod(kCrank, kHeadFoot, kTube * 1.2F, paint)
        .Rod(seatClamp, Lerp(kHeadFoot, kHeadTop, 0.6F), kTube, paint);
    b.Capsule(kCrank, seatClamp, kTube, paint).Rod(seatClamp, kSaddle, 0.025F, kSilver);
    b.Ellipsoid(kSaddle - Vec3(0, 0.03F, 0.03F), {0.16F, 0.055F, 0.15F}, kWoodDark);
    b.Ellipsoid(kSaddle + Vec3(0, -0.03F, 0.1F), {0.06F, 0.04F, 0.15F}, kWoodDark);
    return b.Build();
}

MeshPtr SwingArmMesh(Color paint) {
    MeshBuilder b;
    const auto scope = b.Push({.at = -kSwingArm, .sides = 6});
    OnBothSides(b, [&] {
        const Vec3 dropout = kRearHub + kRight * 0.11F;
        b.Rod(kSwingArm + kRight * 0.05F, dropout, 0.028F, paint)
            .Rod(dropout, kShockFoot + kRight * 0.06F, 0.026F, paint);
        b.Sphere(dropout, 0.05F, kSilver);
    });
    b.Capsule(kShockFoot - kRight * 0.06F, kShockFoot + kRight * 0.06F, 0.035F, paint);
    AddMudguard(b, kRearHub, -62, 45, paint);
    b.Ellipsoid(kRearHub + Vec3(0, 0.3F, -0.35F), {0.065F, 0.05F, 0.04F}, kRedLight);
    return b.Build();
}

MeshPtr HandlebarMesh(Color paint) {
    MeshBuilder b;
    b.Sides(8);
    const Vec3 stem = kHeadTop - kSteering + kUp * 0.1F;
    const Vec3 crown = kHeadFoot - kSteering;
    b.Rod(crown, stem, 0.03F, kSilver).BevelBox(crown, {0.3F, 0.07F, 0.1F}, 0.025F, paint);
    OnBothSides(b, [&] {
        const Vec3 bend = kGrip + Vec3(-0.14F, 0, 0.09F);
        b.Tube({stem, stem + kRight * 0.09F, bend, kGrip}, 0.024F, kSilver);
        b.Capsule(Lerp(bend, kGrip, 0.6F), kGrip + Vec3(0.09F, 0, -0.03F), 0.04F, kYellow);
        // This fixed leg runs 0.7 of the way from crown to hub, and ForkMesh comes up half of the
        // way from the hub, so at rest they overlap by a fifth, which hides the joint as the fork
        // slides.
        b.Rod(crown + kRight * 0.11F, Lerp(crown, kFrontHub - kSteering, 0.7F) + kRight * 0.11F, 0.026F,
              kSilver);
    });
    b.Dome(stem + Vec3(-0.12F, 0.05F, 0), Vec3(0.055F), kGold);
    const Vec3 basket = stem + Vec3(0, -0.2F, 0.24F);
    b.Taper(basket, 0.13F, 0.18F, 0.2F, Shaded(kWoodLight)).Torus(basket + kUp * 0.2F, 0.18F, 0.022F, kWood);
    for (int i = 0; i < 3; ++i)
        b.Sphere(basket + kUp * 0.23F + AngleAxis(120.F * static_cast<float>(i), kUp) * kForward * 0.075F,
                 0.075F, PlayColor(i));
    return b.Build();
}

MeshPtr ForkMesh() {
    MeshBuilder b;
    const auto scope = b.Push({.at = -kFork, .sides = 6});
    OnBothSides(b, [&] {
        b.Capsule(kFrontHub + kRight * 0.11F, Lerp(kFrontHub, kHeadFoot, 0.5F) + kRight * 0.11F, 0.04F,
                  kYellow);
    });
    return b.Build();
}

MeshPtr TyreMesh() {
    // The ring's radius of 0.305 and the tube's of 0.075 add up to the wheel's 0.38.
    return MeshBuilder().Sides(20).Torus({}, kWheelRadius - kTyre, kTyre, kWhite, kOnEdge).Build();
}

// The studs show the wheel turning to the camera behind it.
MeshPtr RimMesh() {
    constexpr int kSpokes = 6;
    constexpr int kStuds = 14;
    // The tyre's inner edge, 0.23, so the rim meets the rubber.
    constexpr float kRim = kWheelRadius - 2 * kTyre;
    MeshBuilder b;
    b.Sides(16).Torus({}, kRim, 0.04F, kCream, kOnEdge);
    b.Sides(6).Capsule(-kRight * 0.05F, kRight * 0.05F, 0.055F, kYellow);
    for (int i = 0; i < kSpokes; ++i)
        b.Rod({}, AngleAxis(360.F * static_cast<float>(i) / kSpokes, kRight) * kUp * kRim, 0.016F, kCream);
    for (int i = 0; i < kStuds; ++i) {
        const auto scope = b.Push({.turn = {360.F * static_cast<float>(i) / kStuds, 0, 0}});
        b.Box(kUp * (kWheelRadius - 0.018F), {0.1F, 0.035F, 0.05F}, kSlate);
    }
    return b.Build();
}

MeshPtr CrankMesh() {
    MeshBuilder b;
    b.Cylinder(kRight * 0.08F, 0.11F, 0.025F, kYellow, kOnEdge).Sides(6);
    const Vec3 axle = kRight * 0.1F;
    b.Rod(-axle, axle, 0.03F, kSilver);
    // Multiplying all three coordinates by the side sets the left arm half a turn from the right
    // one, to meet the pedal at -kPedal; a mirror image would put both pedals forward together.
    for (const float side : {-1.F, 1.F})
        b.Capsule(axle * side, Vec3(axle.x, kPedal.y, kPedal.z) * side, 0.022F, kSilver);
    return b.Build();
}

MeshPtr PedalMesh() {
    return MeshBuilder().BevelBox({}, {0.15F, 0.035F, 0.12F}, 0.012F, kCharcoal).Build();
}

MeshPtr SpringMesh() {
    constexpr int kPoints = 30;
    // About 0.57, which the resting scale of 0.5 in rear_suspensionAmmo brings to the shock's
    // 0.286.
    const float length = 2 * glm::distance(kShockTop, kShockFoot);
    Path coil;
    // Thirty steps of 60 degrees make 5 turns. A float counts whole numbers this small exactly, so
    // the last point is reached.
    for (float i = 0; i <= kPoints; ++i)
        coil.push_back(AngleAxis(60 * i, kUp) * kRight * 0.04F + kUp * (length * i / kPoints));
    return MeshBuilder().Sides(4).Tube(coil, 0.018F, kRed).Build();
}

MeshPtr PennantMesh() {
    const Vec3 tip{-0.3F, 1.25F, -0.2F};
    MeshBuilder b;
    b.Sides(5).Rod({}, tip, 0.011F, kWhite).Sphere(tip, 0.03F, kYellow);
    return b.Triangle(tip, tip * 0.8F, tip * 0.9F + Vec3(-0.28F, -0.04F, -0.25F), kOrange).Build();
}

}  // namespace trellis::Bicycle::bike
