#include "tracking/module_builder.h"

#include "art/palette.h"
#include "platform/body/skeleton.h"
#include "tracking/feed_tracker.h"
#include "tracking/motion_module_v2.h"
#include "tracking/picture_layer.h"
#include "tracking/view/module_screens.h"

namespace trellis {
namespace {

using enum BodyPointIndex;

constexpr float kWorldUnitsPerBodyUnit = 0.01F;

BodyPose OutlinePose() {
    platform::Skeleton skeleton;
    skeleton.intent.SpreadArms();
    skeleton.Step(1);
    return skeleton.Pose();
}

void BuildBodyPoints(Object& space, MotionModuleV2& module) {
    const BodyPose markers = OutlinePose();
    for (int i = 0; i < kBodyPointCount; ++i) {
        Object& point = space.AddChild(fmt::format("BodyPoint{}", i), {markers[i], 0});
        auto& dot = point.Add<BodyPointRenderer>();
        dot.material = art::kAccent;
        dot.SetEnabled(false);
        module._bodyPoints[i] = point;
        module.activeBodyPointIndexes.push_back(static_cast<BodyPointIndex>(i));
    }
    // Anyone can bring the hands to two markers, which cannot be said of the shoulders or the hips.
    module.confirmingBodyPointIndexes = {Nose, LeftWrist, RightWrist};
    module._greenMaterial = art::kGood;
    module._headPos = module._bodyPoints[Nose];
    module._leftHand = module._bodyPoints[LeftWrist];
    module._rightHand = module._bodyPoints[RightWrist];
}

}  // namespace

Object& BuildMotionModule(Object& parent, std::unique_ptr<ModuleHost> host) {
    Object& root = parent.AddChild("MotionModule").SetActive(false);
    root.tag = "Module";
    auto& module = root.Add<MotionModuleV2>(std::move(host));
    module._moduleRect = root.AddChild("Rect");
    module._maskSettings = root.Add<PictureLayer>();
    module._hideWebCamAfterStart = true;

    Object& space = module._moduleRect->AddChild("BodySpace").SetLocalScale(kWorldUnitsPerBodyUnit);
    BuildBodyPoints(space, module);
    module._trackingPointsParent = space.AddChild("Tracker");
    module._trackingPointsParent->Add<FeedTracker>();
    BuildModuleScreens(module, space);
    return root;
}

}  // namespace trellis
