#pragma once

#include "platform/body/body_intent.h"
#include "platform/body/body_pose.h"

namespace trellis::platform {

// A human-proportioned body that follows a `BodyIntent` within human limits. Its limbs have fixed
// lengths in three dimensions, so on the picture a knee or an elbow that bends forwards looks shorter,
// as a real one does. Lengths are body-point units.
class Skeleton {
public:
    static constexpr float kFloorY = -460;
    static constexpr float kShoulderHalfWidth = 105;
    static constexpr float kUpperArm = 160;
    static constexpr float kForearm = kUpperArm;
    static constexpr float kArmReach = kUpperArm + kForearm;
    static constexpr float kHipHalfWidth = 50;
    static constexpr float kThigh = 235;
    static constexpr float kShin = kThigh;
    // 9.81 m/s^2 at this body's scale.
    static constexpr float kGravity = 5300;

    explicit Skeleton(const BodyLimits& limits = {});

    void Step(float seconds);

    const BodyPose& Pose() const { return pose_; }
    bool IsAirborne() const { return height_ > 0; }

    BodyIntent intent;
    BodyLimits limits;

private:
    // The arm and the leg of one side.
    struct Side {
        // -1 on the left, 1 on the right.
        float sign = 0;
        glm::vec2 wrist;
        glm::vec3 elbowBend;
        // The share of a circle or a flap done.
        float armPhase = 0;
        // Without the height of a jump.
        glm::vec2 ankle;
    };

    void MoveTrunk(float seconds);
    void MoveJump(float seconds);
    void MoveFeet(float seconds);
    void MoveArm(Side& side, const ArmIntent& arm, float seconds);
    glm::vec2 RestingAnkle(const Side& side) const;
    glm::vec2 Pelvis() const;
    glm::vec2 OnTrunk(glm::vec2 fromPelvis) const;
    glm::vec2 Shoulder(const Side& side) const;
    void PlaceHead();
    void PlaceArm(const Side& side);
    void PlaceLeg(const Side& side);

    Side left_{.sign = -1};
    Side right_{.sign = 1};
    float x_ = 0;
    float lean_ = 0;
    float headTilt_ = 0;
    float squat_ = 0;
    float height_ = 0;
    float riseSpeed_ = 0;
    float secondsOnGround_ = 1;
    // The share done of a pair of steps.
    float gaitPhase_ = 0;
    float kneeLift_ = 0;
    BodyPose pose_{};
};

// The pose of a skeleton that stands at ease in the middle of the picture.
const BodyPose& StandingPose();

}  // namespace trellis::platform
