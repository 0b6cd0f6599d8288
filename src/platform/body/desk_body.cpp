/*
 * Lets keyboard and mouse stand in for a player's body. Poll turns the input into the skeleton's
 * intent, trunk first, then arms and feet, and SkeletonFeed::Poll then makes the pose from it. For
 * the first seconds the arms are held out for calibration instead. Step target, wheel and parked
 * left hand carry over between frames until Relax clears them.
 */
#include "platform/body/desk_body.h"

#include <algorithm>
#include <utility>

#include "platform/services.h"

namespace trellis::platform {
namespace {

using glm::vec2;

constexpr float kCalibrationSeconds = 1.8F;
constexpr float kCalibrationHandSpeed = 220;

constexpr float kStepSpeed = 480;
// A tap of A or D is one side step; a held key walks on, at most a third of the picture from its middle,
// so that the whole body stays in the picture and the game does not pause for a player who left it.
constexpr float kTapStep = 150;
// A third of 1440, so the hips stay between -480 and 480.
constexpr float kFarthestStep = kBodySpaceSize.x / 3;
constexpr float kStepCatchUp = 2.5F;  // Of kStepSpeed, so that a tap's step takes a fifth of a second.
constexpr float kLean = 24;
constexpr float kHeadTilt = 28;
constexpr float kRunningStepsPerSecond = 3.2F;
constexpr float kArmBeatsPerSecond = 1.5F;
constexpr float kFullWheelTurn = 80;
// Measured sideways from the hips, but in body space for the height: -410 is 50 above the floor at
// -460.
constexpr vec2 kFootAside{290, -410};

// The first stays on show when the others are put away.
constexpr ControlHint kControls[] = {{"H", "standin.keys"},
                                     {"standin.mouse", "standin.rightHand"},
                                     {"standin.rightButton", "standin.leftHand"},
                                     {"Shift", "standin.bothHands"},
                                     {"A D", "standin.step"},
                                     {"Q E", "standin.lean"},
                                     {"Z C", "standin.head"},
                                     {"Space", "standin.jump"},
                                     {"S", "standin.squat"},
                                     {"W", "standin.run"},
                                     {"F", "standin.flap"},
                                     {"R", "standin.circles"},
                                     {"T", "standin.wheel"},
                                     {"J K", "standin.feetOut"},
                                     {"U I", "standin.footToMouse"},
                                     {"X", "standin.relax"}};

// Gives -1, 0 or 1; holding both keys cancels out.
float Axis(const Input& input, Key left, Key right) {
    return static_cast<float>(input[right].held) - static_cast<float>(input[left].held);
}

}  // namespace

DeskBody::DeskBody(const Input& input, const Screen& screen)
    : SkeletonFeed({.lateSeconds = 0, .jitter = 0}), input_(input), screen_(screen) {}

std::optional<BodyPose> DeskBody::Poll(float seconds) {
    secondsOn_ += seconds;
    if (input_[Key::H].pressed) controlsShown_ = !controlsShown_;
    // Comes before the intent is read, so keys still held take effect again in the same frame.
    if (input_[Key::X].pressed) Relax();
    if (secondsOn_ < kCalibrationSeconds) {
        skeleton.intent.SpreadArms(kCalibrationHandSpeed);
    } else {
        ReadTrunk(seconds);
        ReadArms();
        ReadFeet();
    }
    return SkeletonFeed::Poll(seconds);
}

std::span<const ControlHint> DeskBody::Controls() const {
    return std::span(kControls).first(controlsShown_ ? std::size(kControls) : 1);
}

void DeskBody::SetPointing(bool pointing) {
    // Resets the body on a change of mode only, so repeating the same value leaves it alone.
    if (std::exchange(pointing_, pointing) != pointing) Relax();
}

void DeskBody::ReadTrunk(float seconds) {
    BodyIntent& intent = skeleton.intent;
    const float tapped =
        static_cast<float>(input_[Key::D].pressed) - static_cast<float>(input_[Key::A].pressed);
    // On the frame of the press both parts count: at 60 frames a second D adds 150 + 8, and then 8
    // a frame while held.
    stepTarget_ += tapped * kTapStep + Axis(input_, Key::A, Key::D) * kStepSpeed * seconds;
    // Clamping the target itself means that turning back at the edge works at once, with no excess
    // to undo.
    stepTarget_ = std::clamp(stepTarget_, -kFarthestStep, kFarthestStep);
    // At 60 frames a second this is 20 units against the 8 that a held key adds, so the hips keep
    // up with the target.
    const float most = kStepCatchUp * kStepSpeed * seconds;
    intent.x += std::clamp(stepTarget_ - intent.x, -most, most);
    intent.lean = Axis(input_, Key::Q, Key::E) * kLean;
    intent.headTilt = Axis(input_, Key::Z, Key::C) * kHeadTilt;
    intent.squat = input_[Key::S].held ? 1 : 0;
    intent.stepsPerSecond = input_[Key::W].held ? kRunningStepsPerSecond : 0;
    // `pressed` catches a tap that was released within the frame. A held key sets the wish again
    // after take-off has cleared it, so the body jumps again.
    intent.jump = input_[Key::Space].held || input_[Key::Space].pressed;
}

// The order of the branches is their priority: flapping wins over circles, then the wheel, the
// parked hand, both hands, pointing and the plain cursor. The left arm starts from its parked
// place in each frame, while the right one keeps its last intent in branches that do not set it.
void DeskBody::ReadArms() {
    BodyIntent& intent = skeleton.intent;
    if (input_[Key::T].pressed) holdingWheel_ = !holdingWheel_;
    const vec2 cursor = CursorInBodySpace();
    intent.leftArm = {.fromShoulder = parkedLeftHand_};

    if (input_[Key::F].held) {
        intent.Flap(kArmBeatsPerSecond);
    } else if (input_[Key::R].held) {
        const float direction = input_[Key::Shift].held ? -1 : 1;
        intent.leftArm = intent.rightArm = {.circlesPerSecond = direction * kArmBeatsPerSecond};
    } else if (holdingWheel_) {
        intent.HoldWheel(Cursor().x * kFullWheelTurn);
    } else if (input_.secondary.held) {
        // Stored relative to the shoulder, so the hand goes along with the body after the button
        // is released. It reaches the intent on the next frame, through the assignment above.
        parkedLeftHand_ = cursor - skeleton.Pose()[BodyPointIndex::LeftShoulder];
    } else if (input_[Key::Shift].held) {
        // The distance is taken without sign so that the arms never cross: with the hips at 100
        // and the cursor at -50, the hands go to -50 and 250.
        const vec2 aside{std::abs(cursor.x - intent.x), 0};
        intent.leftArm = {.hand = vec2(intent.x, cursor.y) - aside};
        intent.rightArm = {.hand = vec2(intent.x, cursor.y) + aside};
    } else if (pointing_) {
        intent.rightArm = {.fromShoulder = Cursor() * kPointingReach};
    } else if (!input_[Key::U].held && !input_[Key::I].held) {
        intent.rightArm = {.hand = cursor};
    }
}

void DeskBody::ReadFeet() {
    // The cursor key wins over the sideways key, and with neither held the empty result lets go of
    // the foot.
    const auto wish = [&](Key aside, Key toCursor, float sign) -> std::optional<vec2> {
        if (input_[toCursor].held) return CursorInBodySpace();
        if (input_[aside].held) return vec2(skeleton.intent.x + sign * kFootAside.x, kFootAside.y);
        return std::nullopt;
    };
    skeleton.intent.leftFoot = wish(Key::J, Key::U, -1);
    skeleton.intent.rightFoot = wish(Key::K, Key::I, 1);
}

void DeskBody::Relax() {
    skeleton.intent = {};
    // Clearing the intent has put the hips at 0; an old target would make ReadTrunk walk them away
    // again.
    stepTarget_ = 0;
    holdingWheel_ = false;
    parkedLeftHand_.reset();
}

vec2 DeskBody::Cursor() const {
    // Maps the window to -1..1 on both axes: in 800 by 600, the pointer at (600, 150) gives (0.5,
    // -0.5). The lower bound of 1 avoids dividing by zero when the window has no size.
    return 2.F * input_.pointer / glm::max(vec2(screen_.width, screen_.height), 1.F) - 1.F;
}

vec2 DeskBody::CursorInBodySpace() const {
    if (screenToBody_) return vec2(*screenToBody_ * glm::vec3(input_.pointer, 1));
    // Without a mapping from the screen, its height spans the 1080 units of body space, centred on
    // the hips' x, so the top edge is at y = 540.
    return vec2(skeleton.intent.x, 0) + Cursor() * vec2(screen_.Aspect(), 1) * (kBodySpaceSize.y / 2);
}

}  // namespace trellis::platform
