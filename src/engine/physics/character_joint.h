#pragma once

#include <memory>

#include "engine/physics/rigidbody.h"

class btGeneric6DofSpring2Constraint;

namespace trellis {

struct JointLimit {
    float limit = 0;  // Degrees.
    // The share of its speed that a hard limit gives back. A sprung one gives back what its damper leaves.
    float bounciness = 0;
};

// Torque for each radian past a limit, and for each radian a second. With no spring the limit is hard.
struct LimitSpring {
    float spring = 0;
    float damper = 0;
};

// A ball joint that holds its object's Rigidbody, at that object's origin, to another body, and limits how
// far it turns from the pose that it has when the joint is created. The two bodies do not collide. The joint
// rests while either takes no part.
class CharacterJoint : public Component {
public:
    explicit CharacterJoint(Rigidbody& connected);
    ~CharacterJoint() override;

    // In the object's space, and read at creation. The body twists about `axis`, and swings first about
    // `swingAxis` and second about the one across both. Any axis across it stands in for a parallel one.
    Vec3 axis = kRight;
    Vec3 swingAxis = kUp;

    JointLimit lowTwistLimit{-20};
    JointLimit highTwistLimit{70};
    JointLimit swing1Limit{40};  // To either side; below 90.
    JointLimit swing2Limit{40};
    LimitSpring twistLimitSpring;
    LimitSpring swingLimitSpring;

    // Puts the body back at once when a blow has torn it further than this from its place.
    bool enableProjection = false;
    float projectionDistance = 0.1F;

    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnDisable() override { Release(); }

private:
    bool IsInWorld() const;
    void Release();
    void Project();
    void Limit(int index, JointLimit low, JointLimit high, LimitSpring spring);
    void PushBack(Vec3 localAxis, float excess, LimitSpring spring);

    Rigidbody& body_ = object.Require<Rigidbody>();
    Handle<Rigidbody> connected_;
    Quat frame_ = kNoRotation;
    // The joint in the connected body's space.
    Vec3 connectedAnchor_{0};
    Quat connectedFrame_ = kNoRotation;
    std::unique_ptr<btGeneric6DofSpring2Constraint> native_;
};

}  // namespace trellis
