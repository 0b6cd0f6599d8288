/*
 * Turns two body points and the torso length into the shared module's scale and position, and
 * eases a sight towards a hand.
 */
#include "tracking/aiming.h"

#include "tracking/hand_pointer.h"
#include "tracking/motion_module_v2.h"

namespace trellis {
namespace {

constexpr float kSettlingRate = 0.7F;
constexpr float kArmInTorsos = 1.1F;
constexpr float kBodyUnitsPerModuleUnit = 100;
constexpr float kSightRate = 5;

}  // namespace

void ReachFit::OnUpdate() {
    if (!MotionModuleV2::Instance || MotionModuleV2::isInMenu) return;
    MotionModuleV2& module = *MotionModuleV2::Instance;
    // A zero length marks the first measurement, which is taken whole.
    const float share = torsoLength_ == 0 ? 1 : Approach(kSettlingRate, Time().Delta());
    anchor_ =
        Lerp(anchor_, (module.BodyPosition(options_.from) + module.BodyPosition(options_.to)) / 2.F, share);
    torsoLength_ = Lerp(torsoLength_, MeasureTorso(), share);

    // For an arm of 8 and a torso of 100: 8 / 110, about 0.073.
    const float worldPerBodyUnit = options_.armLength / (kArmInTorsos * torsoLength_);
    module.object.SetLocalScale(worldPerBodyUnit * kBodyUnitsPerModuleUnit)
        .SetPosition(object.Position() - Vec3(anchor_ * worldPerBodyUnit, 0));
}

void TrailHand(Object& sight, const Object& hand, float seconds) {
    // At 0.02 seconds a frame this closes a tenth of the gap.
    sight.SetPosition({Lerp(Vec2(sight.Position()), Vec2(hand.Position()), kSightRate * seconds), 0});
}

}  // namespace trellis
