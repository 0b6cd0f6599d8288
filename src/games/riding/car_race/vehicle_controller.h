#pragma once

#include "engine/core/bounds.h"
#include "engine/core/event.h"
#include "engine/physics/material.h"
#include "engine/scene/component.h"

namespace trellis {
class AudioSource;
class Rigidbody;
}  // namespace trellis

namespace trellis::CarRace {

inline constexpr const char* kPlayerTag = "Player";

enum class Corner { LB, LF, RB, RF };

// An arcade car. From a body model and four wheel models it builds its own rig beside its object: a chassis
// that slides on four sphere tyres, and a jointed second body that makes the model sway. The object itself
// is only the car that is seen, and follows the chassis. Nothing brakes it but the tyres' friction, which
// grows with the down force and so sets the top speed.
class vehicleController : public Component {
public:
    // Of a wheel whose mesh has this box.
    float getDiameter(const Bounds& mesh);

    // Puts a car that has stood for three seconds under throttle back at the race's reset point.
    Sequence CheckStuck();
    Sequence Stucked(Vec3 pos, Vec3 angle);
    void hitSpeedBoost(Object& fireTrailL, Object& fireTrailR);
    bool& TouchOf(Corner corner);

    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    // With true when a boost begins, and false when it is used up.
    Event<bool> boostChanged;
    // Just before the car is put back, and just after.
    Event<> lifted;
    Event<> putBack;

    // Scene data.
    Handle<Object> vehicleBody;
    Handle<Object> wheelLeftFront, wheelRightFront, wheelLeftBack, wheelRightBack;
    PhysicsMaterial tirePhysicsMat;
    PhysicsMaterial bodyPhysicsMat;
    float horsepower = 220;
    float steering = 70;
    float tireGrip = 100;
    float wheelHangDistance = 1;  // The suspension's travel, in half tyre radii.
    bool wheelTiltWithBody = true;
    Vec3 suspensionLengths{0.4F, 0, 0.4F};
    float suspensionTension = 15;
    float tireTrailWidth = 0.5F;
    bool autoCorrectRot = true;
    Handle<AudioSource> engineSound;
    bool controlWithKeyborad = false;

    int verticalValue = 0;  // The throttle.
    float inputX = 0;       // -1 is full left and 1 full right.

    float inputY = 0;
    // Along the chassis's own axes.
    float xVel = 0;
    float zVel = 0;
    bool touchLB = false, touchLF = false, touchRB = false, touchRF = false;
    int tiresOnGround = 0, FtiresOnGround = 0, BtiresOnGround = 0;
    float airTime = 0;
    float unstableTime = 0;
    bool roofOnGround = false;
    Vec3 defaultCOG{0};
    float boundSize = 1;
    bool speedboostON = false;
    float speedboostLife = 0;
    float speedboostStrength = 0;
    int stuckCount = 0;
    bool isStuck = false;

    // The rig.
    Handle<Object> physicsBody, wheels, suspensionBody, colSuspension, colBody;
    Handle<Object> colLB, colLF, colRB, colRF, turnLF, turnRF;
    Handle<Rigidbody> rbody, jbody;

private:
    Object& AddRigPart(const std::string& suffix, Vec3 position);
    void BuildChassis();
    Object& BuildTyre(Corner corner, Object& model);
    Object& BuildPivot(std::string name, Object& tyre);
    void BuildSuspension();
    void BuildBodyColliders();

    void CountContacts();
    void HelpRollOver();
    void RunDownBoost();
    void ReadInput();
    void Drive();
    void Steer();
    void FollowChassis();

    // Lets the visible car, which moves in fixed steps, be drawn between them.
    Handle<Rigidbody> shown_;
    Quat bodyRotation_ = kNoRotation;
};

}  // namespace trellis::CarRace
