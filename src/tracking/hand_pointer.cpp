/*
 * Turns the right wrist's offset from its shoulder into a smoothed canvas position. The torso
 * length scales that offset and settles slowly, so a brief change of posture hardly moves the
 * pointer.
 */
#include "tracking/hand_pointer.h"

#include "platform/services.h"
#include "tracking/motion_module_v2.h"

namespace trellis {
namespace {

using enum BodyPointIndex;

constexpr float kCanvasHalfHeight = 450;
constexpr float kSmoothingSeconds = 0.08F;
constexpr float kTorsoSettlingRate = 2;
// In half screens.
constexpr float kFarthest = 1.4F;

bool IsTracking() {
    return MotionModuleV2::Instance && MotionModuleV2::Instance->IsRecognised();
}

}  // namespace

float MeasureTorso() {
    if (!IsTracking()) return kTorsoLength;
    const MotionModuleV2& body = *MotionModuleV2::Instance;
    const Vec2 neck = (body.BodyPosition(LeftShoulder) + body.BodyPosition(RightShoulder)) / 2.F;
    const Vec2 pelvis = (body.BodyPosition(LeftHip) + body.BodyPosition(RightHip)) / 2.F;
    // The lower bound keeps the divisor in Target above zero when neck and pelvis coincide.
    return Clamp(glm::distance(neck, pelvis), kTorsoLength / 3, kTorsoLength * 2);
}

// The torso comes first because Target divides by it. The pointer jumps to its place with no
// velocity left from earlier use.
void HandPointer::OnEnable() {
    torsoLength_ = MeasureTorso();
    velocity_ = {};
    object.SetLocalPosition(Target());
}

void HandPointer::OnUpdate() {
    const float seconds = Time().RealDelta();
    torsoLength_ = Lerp(torsoLength_, MeasureTorso(), Approach(kTorsoSettlingRate, seconds));
    object.SetLocalPosition(
        SmoothDamp(object.LocalPosition(), Target(), velocity_, kSmoothingSeconds, seconds));
}

Vec3 HandPointer::Target() const {
    Vec2 onScreen{0, -kFarthest};
    if (IsTracking()) {
        const MotionModuleV2& body = *MotionModuleV2::Instance;
        const Vec2 reach = body.BodyPosition(RightWrist) - body.BodyPosition(RightShoulder);
        // A torso measured at half of kTorsoLength doubles the reach. The clamp, at 1.4 half
        // screens, lets the pointer leave the canvas: 1.4 * 450 puts it 630 from the middle
        // vertically.
        onScreen = glm::clamp(reach / kPointingReach * (kTorsoLength / torsoLength_), -kFarthest, kFarthest);
    }
    return {onScreen * Vec2(Platform().screen.Aspect(), 1) * kCanvasHalfHeight, 0};
}

}  // namespace trellis
