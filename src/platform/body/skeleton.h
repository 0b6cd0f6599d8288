#pragma once

#include "platform/body/body_intent.h"
#include "platform/body/body_pose.h"

namespace trellis::platform {

// A human-proportioned body that follows a `BodyIntent` within human limits. Its limbs have fixed
// lengths in three dimensions, so on the picture a knee or an elbow that bends forwards looks shorter,
// as a real one does. Lengths are body-point units, for a player who fills the calibration outline.
//
// A player of another size in the picture (a child, or someone far from the camera) has every length
// times `size`, scaled about the point of the floor below the middle of the picture, where a camera low
// before the player sees every foot on the floor at the same height. What the owner points at stays a
// place in the picture (where the hips stand, a hand or a foot goes), which the body reaches as far as its
// own limbs let it, as a person reaches for what they see; what it does with its own body (an arm's
// angles or place beside its shoulder, a squat, a jump's height, a speed) is in the body's own
// proportions.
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
    // From the soles to the crown, of a body that stands upright at its full size.
    static constexpr float kStandingHeight = 960;
    // Of the picture's height, that of a player who fills the calibration outline.
    static constexpr float kOutlineHeightShare = kStandingHeight / kBodySpaceSize.y;
    // What a body of another size is scaled about.
    static constexpr glm::vec2 kSizeAnchor{0, kFloorY};

    explicit Skeleton(const BodyLimits& limits = {}, float size = 1);

    void Step(float seconds);

    // In the picture, at the body's size.
    const BodyPose& Pose() const { return pose_; }
    bool IsAirborne() const { return height_ > 0; }
    float Size() const { return size_; }
    // From the next step on, as if another player took this one's place in the same stance.
    void Resize(float size) { size_ = size; }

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
    // From the picture to the body's own full-size units.
    glm::vec2 Unscaled(glm::vec2 inPicture) const;
    BodyIntent InOwnUnits(const BodyIntent& asked) const;

    float size_ = 1;
    // `intent` as the body's own limbs take it.
    BodyIntent wish_;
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
    // At full size.
    BodyPose own_{};
    BodyPose pose_{};
};

// The pose of a skeleton that stands at ease in the middle of the picture.
const BodyPose& StandingPose();

}  // namespace trellis::platform
