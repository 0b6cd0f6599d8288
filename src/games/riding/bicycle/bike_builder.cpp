/*
 * Assembles the bike from meshes, colliders and components and seats an animated rider on it. The
 * frame's object carries the body and the bicycle_code, whose handles the later stages fill in and
 * read, so the order of the stages counts. The centre of mass has to exist before the crank takes
 * its handle, and the handlebar, pedals and saddle mount before the rider is pinned to them. Wheel
 * colliders hang straight from the bike, while the wheel models hang from mounts of their own.
 */
#include "games/riding/bicycle/bike_builder.h"

#include "art/figure/figure.h"
#include "art/figure/pose.h"
#include "art/model.h"
#include "art/motion.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "games/riding/bicycle/bike_meshes.h"
#include "games/riding/bicycle/course.h"
#include "games/riding/bicycle/rider.h"
#include "games/riding/bicycle/star_3d.h"

namespace trellis::Bicycle {
namespace {

using namespace art;
using namespace bike;

constexpr float kRiderScale = 1.3F;
constexpr float kTravel = 0.14F;
// How far below its mount a loaded wheel stands: of the 0.14 of travel, 0.105 is left for bumps
// and 0.035 for dropping away.
constexpr float kRestExtension = 0.105F;
const Material kLacquer{.gloss = 0.6F, .emission = 0.15F};

Object& AddPart(Object& parent, std::string name, MeshPtr mesh, Vec3 at = {}) {
    return AddModel(parent, std::move(name), std::move(mesh), {.at = at, .material = kLacquer});
}

// The inertia is far above a real bike's, so that it leans calmly and a knock does not throw it over.
void BuildBody(Object& bike) {
    auto& body = bike.Add<Rigidbody>();
    body.mass = 80;
    body.inertiaTensor = Vec3(90, 24, 70);
    // Clear of the ground at any lean short of a crash.
    for (const float z : {kFrontHub.z + 0.1F, kRearHub.z}) bike.Add<SphereCollider>(0.34F, Vec3(0, 0.66F, z));
    bike.Add<CapsuleCollider>(0.3F, 1.2F, CapsuleAxis::Y, Vec3(0, 1.4F, -0.15F));
    bike.tag = kPlayerTag;
}

WheelCollider& AddWheelCollider(Object& bike, std::string name, Vec3 hub, float spring) {
    auto& wheel = bike.AddChild(std::move(name), hub + kUp * kRestExtension).Add<WheelCollider>();
    wheel.radius = kWheelRadius;
    wheel.suspensionDistance = kTravel;
    wheel.spring = spring;
    wheel.damper = 1100;
    wheel.grip = 1.4F;
    // Enough to stop the bike against the little power that coasting leaves.
    wheel.rollingResistance = 1.5F;
    wheel.groundLayers = 1U << kGroundLayer;
    return wheel;
}

Object& AddWheelModel(Object& mount, Vec3 hub) {
    Object& wheel = AddPart(mount, "Wheel", TyreMesh(), hub - mount.LocalPosition());
    // The rim is a second part with its own material, so painting the tyre leaves it alone.
    wheel.Require<MeshRenderer>().AddPart(RimMesh(), kLacquer);
    return wheel;
}

void BuildFrontEnd(bicycle_code& code, Color paint) {
    Object& steering = AddPart(code.object, "Handlebar", HandlebarMesh(paint), kSteering);
    // The collider stays off the handlebar: it steers by its steerAngle, while the model turns
    // with the handlebar.
    code.coll_frontWheel = AddWheelCollider(code.object, "FrontWheel", kFrontHub, 13000);
    code.steeringWheel = steering;
    code.suspensionFront_down = AddPart(steering, "Fork", ForkMesh(), kFork - kSteering);
    code.meshFrontWheel = AddWheelModel(steering, kFrontHub);
}

void BuildRearEnd(bicycle_code& code, Color paint) {
    Object& arm = AddPart(code.object, "SwingArm", SwingArmMesh(paint), kSwingArm);
    // The bike lowers this collider by a twentieth when it starts.
    code.coll_rearWheel = AddWheelCollider(code.object, "RearWheel", kRearHub + kUp * 0.025F, 9500);
    code.rearPendulumn = arm;
    // The mount is fixed to the bike and not to the arm. The arm's angle is worked out from the
    // wheel's height on this mount, and a mount that swung with the arm would feed that angle back
    // into the height.
    code.meshRearWheel = AddWheelModel(code.object.AddChild("RearMount", kRearMount), kRearHub);
    AddPart(arm, "Pennant", PennantMesh(), kRearHub - kSwingArm - kRight * 0.13F)
        .Add<Sway>(Vec3(3, 0, 4), 0.7F);

    auto& shock = code.object.AddChild("Shock", kShockTop).Add<rear_suspensionAmmo>();
    shock.target = arm.AddChild("ShockFoot", kShockFoot - kSwingArm);
    // Lays the mesh's y axis along the shock's z axis, which LookAt points at the foot.
    shock.ammoSpring = AddPart(shock.object, "Spring", SpringMesh()).SetLocalEuler({90, 0, 0});
    shock.pendulumAngle = arm;
}

pedalControls& BuildCrank(bicycle_code& code) {
    auto& crank = AddPart(code.object, "bicycle_pedals", CrankMesh(), kCrank).Add<pedalControls>();
    // Opposite signs put the pedals half a turn apart. The right one faces backwards, which
    // PinFoot undoes for the foot.
    crank.pedalLeft = AddPart(crank.object, "PedalL", PedalMesh(), -kPedal);
    crank.pedalRight = AddPart(crank.object, "PedalR", PedalMesh(), kPedal).SetLocalEuler({0, 180, 0});
    crank.CoM = code.CoM;
    crank.veloMan = code.object.AddChild("veloMan", kSaddle);
    return crank;
}

// The hips take back most of the way by which steering slides the rider off the saddle.
Pose Seated(float lean) {
    return {.shift = {-0.05F * lean, -0.28F, 0},
            .hips = {14, 0, -9 * lean},
            .chest = {12, 6 * lean, -12 * lean},
            .head = {-22, 0, 8 * lean},
            .arms = BothArms({26, 64, 28, -35}),
            .feet = BothFeet({0.05F, -0.02F, 0.16F, 10, 0})};
}

// Off the saddle, with the right toes on the ground.
Pose Standing(float breath) {
    Pose pose = Seated(0);
    pose.shift = {0.05F, -0.33F, 0.07F};
    pose.hips = {8, 0, -6};
    pose.chest = {6 + breath, 0, 6};
    // One unit of the figure is 1.3 metres here, so the saddle's 0.84 is about 0.65 units, and the
    // ground lies that far below the seat height.
    pose.feet[1] = {0.2F, moves::kSeatHeight - kSaddle.y / kRiderScale, 0.05F, 30, 15};
    return pose;
}

AnimationClip Tuck(float degrees) {
    return AnimationClip("tuck", 1, Wrap::Loop).Turn(anatomy::kChestName, {{0, {degrees, 0, 0}}});
}

void BuildAnimator(Figure& figure) {
    Animator& animator = *figure.animator;
    std::vector<BlendPoint> leans;
    for (const float lean : {-1.F, 0.F, 1.F})
        leans.push_back({lean, PoseLoop("seated", 1, {{0, Seated(lean)}})});
    animator.AddBlend("lean", "lean", leans).Play("lean");
    animator.Layer(1).AddBlend("moveAlong", "moveAlong", {{0, Tuck(0)}, {1, Tuck(12)}}).additive = true;
    animator.Layer(biker_logic::kStandingLayer)
        .AddState(PoseLoop("stand", 3, {{0, Standing(0)}, {1.5F, Standing(3)}}));
}

IkGoal& PinFoot(Figure& figure, const Handle<Object>& foot, Object& pedal) {
    const Vec3 ankle = Vec3(0, anatomy::kAnkleHeight + 0.02F, -0.06F) * kRiderScale;
    // The goal is a child of the pedal, so its offset and rotation are turned back by the pedal's
    // own rotation. For the right pedal, turned by 180 degrees, an ankle 0.078 behind becomes
    // 0.078 in front in the pedal's axes, and both feet point forwards.
    const Quat level = glm::inverse(pedal.LocalRotation());
    IkGoal& goal =
        figure.Pin(foot, pedal.AddChild("Ankle", level * ankle).SetLocalRotation(level * Euler(10, 0, 0)));
    goal.rotationWeight = 1;
    return goal;
}

void PinHands(Figure& figure, Object& handlebar) {
    // The goals are children of the handlebar, so the hands follow the steering; the left wrist is
    // the right one with x reversed.
    const Vec3 wrist = kGrip + Vec3(0, 0.04F, -0.07F);
    figure.Pin(figure.left.hand, handlebar.AddChild("WristL", wrist * Vec3(-1, 1, 1)));
    figure.Pin(figure.right.hand, handlebar.AddChild("WristR", wrist));
}

void BuildRider(bicycle_code& code, const pedalControls& crank) {
    Look look = ReadyLook(0);
    look.hat = Hat::Helmet;
    look.hatColor = kWhite;
    auto& rider = crank.veloMan->AddChild("char_anim").Add<biker_logic>();
    // Lowered by the scaled seat height, so that the figure's seat and not its feet meets the
    // saddle.
    Figure& figure = BuildFigure(rider.object, {.look = look,
                                                .height = anatomy::kHeight * kRiderScale,
                                                .at = -kUp * moves::kSeatHeight * kRiderScale,
                                                .rest = moves::Ride()});
    BuildAnimator(figure);
    PinHands(figure, *code.steeringWheel);
    rider.anim = figure.animator;
    rider.leftFoot = &PinFoot(figure, figure.left.foot, *crank.pedalLeft);
    rider.rightFoot = &PinFoot(figure, figure.right.foot, *crank.pedalRight);
    rider.fakeCharPhysJoint = crank.veloMan->AddChild("fakeCharPhysJoint");
    rider.camPoint = code.object.AddChild("camPoint", {0, 1.5F, 12});
    rider.lookPoint = code.object.AddChild("lookPoint");
    rider.distanceToPoi = 12;
    figure.animator->look = {
        .head = figure.head, .target = rider.lookPoint, .weight = 0.6F, .maxDegrees = 25};
}

void Tune(bicycle_code& code) {
    code.normalCoM = -0.6F;
    code.CoMWhenCrahsed = 0.9F;
    code.CoM = code.object.AddChild("CoM", {0, code.normalCoM, 0});
    // At a lean of 52 degrees the centres of the body's spheres stand about 0.66 * cos 52 = 0.41
    // above the ground, more than their radius of 0.34, so the bike is still on its wheels when
    // the crash begins. 308 and 300 are the same limits of 52 and 60 on the other side.
    code.crashAngle01 = 52;
    code.crashAngle02 = 308;
    code.crashAngle03 = 60;
    code.crashAngle04 = 300;
    // 34 km/h in a sprint, and 17 after a single circle.
    code.LegsPower = 1.6F;
    code.frontBrakePower = 10;
    code.airRes = 7;
    // At any riding speed, a tilt of 20 degrees turns the bike by about 35 degrees a second.
    code.wheelbarRestrictCurve = {{0, 20}, {10, 14}, {20, 8.5F}, {34, 5.2F}, {60, 2.5F}};
}

}  // namespace

bicycle_code& BuildBike(Object& parent, Color paint) {
    Object& bike = AddPart(parent, "rigid_bike", FrameMesh(paint));
    BuildBody(bike);
    auto& code = bike.Add<bicycle_code>();
    Tune(code);
    BuildFrontEnd(code, paint);
    BuildRearEnd(code, paint);
    BuildRider(code, BuildCrank(code));
    return code;
}

}  // namespace trellis::Bicycle
