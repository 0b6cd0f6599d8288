/*
 * Builds the car's rig from its models. The wheels' places give the chassis its middle; each wheel
 * gets a sphere under the chassis, while its model moves to a separate parent; then a second body
 * is jointed to the chassis. Later steps use the bodies, tyres and radius that earlier ones leave
 * behind, so the order in OnCreate matters.
 */
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "games/riding/car_race/vehicle_controller.h"
#include "games/riding/car_race/wheel.h"

namespace trellis::CarRace {
namespace {

constexpr float kChassisMass = 100;
constexpr float kChassisAngularDrag = 5;
constexpr float kSuspensionMass = 10;
constexpr float kSuspensionDrag = 1;
constexpr float kSuspensionAngularDrag = 2;
constexpr float kSpringPerTension = 400;
constexpr float kSpringDamper = 0.4F;
constexpr float kSwing1Share = 0.1F;

}  // namespace

float vehicleController::getDiameter(const Bounds& mesh) {
    const Vec3 e = mesh.Extents();
    // A wheel is round in the plane of its two equal extents: (0.15, 0.4, 0.4) gives 0.8. With no
    // two equal, the largest counts.
    if (e.z == e.x || e.z == e.y) return boundSize = 2 * e.z;
    return boundSize = 2 * (e.x == e.y ? e.x : std::max({e.x, e.y, e.z}));
}

void vehicleController::OnCreate() {
    // The body has to be a child before BuildChassis, which shifts the children as it moves the
    // object.
    vehicleBody->SetParent(object);
    BuildChassis();
    wheels = AddRigPart(" wheels", object.Position());
    colLB = BuildTyre(Corner::LB, *wheelLeftBack);
    colLF = BuildTyre(Corner::LF, *wheelLeftFront);
    colRB = BuildTyre(Corner::RB, *wheelRightBack);
    colRF = BuildTyre(Corner::RF, *wheelRightFront);
    turnLF = BuildPivot("turnLF", *colLF);
    turnRF = BuildPivot("turnRF", *colRF);
    BuildSuspension();
    BuildBodyColliders();

    shown_ = object.Add<Rigidbody>();
    shown_->isKinematic = true;
    bodyRotation_ = vehicleBody->Rotation();
}

Object& vehicleController::AddRigPart(const std::string& suffix, Vec3 position) {
    // A sibling of the object, which trails the chassis and would drag a child along. The object
    // therefore needs a parent.
    return object.Parent()
        ->AddChild(object.name + suffix)
        .SetPosition(position)
        .SetRotation(object.Rotation());
}

void vehicleController::BuildChassis() {
    const Vec3 middle = (wheelLeftFront->Position() + wheelRightFront->Position() +
                         wheelLeftBack->Position() + wheelRightBack->Position()) /
                        4.F;
    physicsBody = AddRigPart(" physics", middle);
    // The models stay where they are.
    for (Object* child : object.Children())
        child->SetPosition(child->Position() + object.Position() - middle);
    // Only after the children are shifted: with the object at 0 and the middle at 1, they go back
    // by 1 and then come forward with it.
    object.SetPosition(middle);
    rbody = physicsBody->Add<Rigidbody>();
    rbody->mass = kChassisMass;
    rbody->angularDrag = kChassisAngularDrag;
}

Object& vehicleController::BuildTyre(Corner corner, Object& model) {
    const Bounds mesh = model.GetInChildren<MeshRenderer>()->LocalBounds();
    const bool bare = model.ChildCount() == 0;
    // The scale is that of a bare model itself, or else of its first child. A diameter of 0.8 at a
    // scale of 2 gives a radius of 0.8.
    const float radius = getDiameter(mesh) / 2 * (bare ? model : model.Child(0)).WorldScale().y;
    Object& collider = physicsBody->AddChild(kTyreNames[static_cast<int>(corner)]);
    collider.SetPosition(model.Position() + (bare ? mesh.Center() : Vec3(0)));
    collider.Add<SphereCollider>(radius).material = tirePhysicsMat;

    auto& tyre = collider.Add<wheel>();
    tyre.vehicleObj = this;
    tyre.wheelObj = model;
    tyre.corner = corner;
    tyre.wheelHangDistance = wheelHangDistance;
    tyre.tireTrailWidth = tireTrailWidth;
    model.SetParent(*wheels);
    return collider;
}

Object& vehicleController::BuildPivot(std::string name, Object& tyre) {
    auto& front = tyre.Require<wheel>();
    // Set at the wheel's place before the wheel is hung on it, so that the wheel steers about its
    // own origin.
    front.turnObj = wheels->AddChild(std::move(name), front.wheelObj->LocalPosition());
    front.frontTire = true;
    front.wheelObj->SetParent(*front.turnObj);
    return *front.turnObj;
}

void vehicleController::BuildSuspension() {
    suspensionBody = AddRigPart(" suspension", object.Position());
    jbody = suspensionBody->Add<Rigidbody>();
    jbody->useGravity = false;
    jbody->mass = kSuspensionMass;
    jbody->drag = kSuspensionDrag;
    jbody->angularDrag = kSuspensionAngularDrag;

    auto& joint = suspensionBody->Add<CharacterJoint>(*rbody);
    joint.axis = joint.swingAxis = kRight;
    joint.enableProjection = true;
    joint.twistLimitSpring = joint.swingLimitSpring = {suspensionTension * kSpringPerTension, kSpringDamper};
    joint.lowTwistLimit = {-suspensionLengths.x, 1};
    joint.highTwistLimit = {suspensionLengths.x, 1};
    joint.swing1Limit = {suspensionLengths.y * kSwing1Share, 1};
    joint.swing2Limit = {suspensionLengths.z, 1};
}

void vehicleController::BuildBodyColliders() {
    const float width = glm::distance(wheelLeftFront->Position(), wheelRightFront->Position());
    const float length = glm::distance(wheelLeftFront->Position(), wheelLeftBack->Position());
    const float r = colRF->Require<SphereCollider>().Radius();
    const Vec3 centre = kUp * r;

    colSuspension = suspensionBody->AddChild("colSuspension");
    colSuspension->Add<BoxCollider>(Vec3(width - r, r / 2, length + 2 * r), centre).material = bodyPhysicsMat;
    jbody->centerOfMass = centre + kUp * (r / 2);
    // Low in the chassis but high in the swaying body: for an r of 0.5 the centres of mass are at
    // 0.25 and 0.75. HelpRollOver puts defaultCOG back after using the keel.
    rbody->centerOfMass = defaultCOG = centre - kUp * (r / 2);

    colBody = physicsBody->AddChild("colBody");
    // The track's triggers go by the collider's tag. The tyres and the suspension's box get none
    // here, so that one pass of the car isn't counted several times.
    colBody->tag = kPlayerTag;
    colBody->Add<BoxCollider>(Vec3(width - r, r / 2, length), centre).material = bodyPhysicsMat;
}

}  // namespace trellis::CarRace
