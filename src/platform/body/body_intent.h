#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace trellis::platform {

// What an able human body can do, in body-point units and seconds.
inline constexpr float kMaxHandSpeed = 4000;
inline constexpr float kMaxFootSpeed = 2500;
inline constexpr float kMaxStepSpeed = 700;
inline constexpr float kMaxJumpHeight = 200;
inline constexpr float kMaxLean = 45;
inline constexpr float kMaxHeadTilt = 40;
inline constexpr float kMaxStepsPerSecond = 4;
inline constexpr float kMaxArmBeatsPerSecond = 2;

// What one body can do, at most the able limits above. A skeleton cuts what it is asked to these.
struct BodyLimits {
    float handSpeed = kMaxHandSpeed;
    float footSpeed = kMaxFootSpeed;
    // Of the hips, sideways.
    float stepSpeed = kMaxStepSpeed;
    float jumpHeight = kMaxJumpHeight;
};

// Directions on the picture in degrees: 0 is to the right, 90 up.
struct ArmAngles {
    float upperArm = -90;
    float forearm = -90;
};

// The first of these that is set moves the arm; with none it hangs.
struct ArmIntent {
    // Where the wrist goes, in body space. The arm stretches towards what it cannot reach.
    std::optional<glm::vec2> hand;
    // The same, measured from the arm's own shoulder, so that it goes along with the body.
    std::optional<glm::vec2> fromShoulder;
    std::optional<ArmAngles> angles;
    // Circles beside the shoulder; positive is clockwise on the picture.
    float circlesPerSecond = 0;
    // Beats the stretched arm up and down like a wing.
    float flapsPerSecond = 0;

    float speed = kMaxHandSpeed;
};

// What the owner of a `Skeleton` wants it to do. The skeleton gets there as fast as a person could;
// values beyond its `BodyLimits` are cut to them. Right is the player's right, and the picture's.
struct BodyIntent {
    // Where the hips stand.
    float x = 0;
    // Degrees that the upper body leans to the right, which lowers the right shoulder.
    float lean = 0;
    // Degrees that the head tilts to the right, on top of the lean.
    float headTilt = 0;
    // 0 is upright, 1 a deep squat with the shoulders 300 lower.
    float squat = 0;
    // Walking on the spot is about 2, running 3 or more.
    float stepsPerSecond = 0;

    // Jumps once, as soon as the feet have been on the ground for a moment. Cleared at take-off.
    bool jump = false;
    float jumpHeight = kMaxJumpHeight;

    ArmIntent leftArm;
    ArmIntent rightArm;

    // Where an ankle goes, in body space; the floor is at y = -460. It reaches 360 to its own side of the
    // hips and 150 to the other. Only one foot can be in the air, and the hips sink as far as a wide stance
    // needs.
    std::optional<glm::vec2> leftFoot;
    std::optional<glm::vec2> rightFoot;

    // Holds a steering wheel in front of the chest, turned clockwise by `degrees`.
    void HoldWheel(float degrees);
    // Holds the hands where the calibration outline has them.
    void SpreadArms(float speed = kMaxHandSpeed);
    // Beats both arms.
    void Flap(float flapsPerSecond);
};

}  // namespace trellis::platform
