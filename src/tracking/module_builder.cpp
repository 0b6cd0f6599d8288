/*
 * Assembles the tracking module's object tree and wires its handles. Body points come first, at
 * their calibration markers, then the tracker whose landmarks they will follow, and last the
 * screens, which receive the module with both in place.
 */
#include "tracking/module_builder.h"

#include "art/palette.h"
#include "platform/body/skeleton.h"
#include "tracking/feed_tracker.h"
#include "tracking/motion_module_v2.h"
#include "tracking/picture_layer.h"
#include "tracking/source/pose_tracking_solution.h"
#include "tracking/view/module_screens.h"

namespace trellis {
namespace {

using enum BodyPointIndex;

// The starting positions double as markers: MotionModuleV2::Confirm measures a tracked point's
// distance from the body point that still stands there. The dots stay hidden until the
// count-down's end shows them.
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

// FeedTracker and MotionModuleV2::Track both take the tracker's child i as body point i, so
// nothing else may become its child. The picture's frame hangs from the body space for that
// reason.
void BuildTracker(Object& space, MotionModuleV2& module) {
    Object& tracker = space.AddChild("Tracker");
    module._trackingPointsParent = tracker;
    auto& points = tracker.Add<FeedTracker>();

    RectTransform& frame = AddRect(space, "Screen", {.size = kBodySpaceSize});
    auto& fit = frame.object.Add<AutoFit>();
    fit.parentRectTransform = frame;
    fit.rectTransform = AddRect(frame.object, "Picture", {.size = {0, 0}});
    // The whole height always shows: a wide picture loses its sides, and an upright one gets bars.
    fit._fitMode = AutoFit::FitMode::FitHeight;

    auto& solution = tracker.Add<PoseTrackingSolution>();
    solution.source = tracker.Add<WebCamSource>();
    solution.screen = fit;
    solution.poseLandmarksAnnotationController = points;
    solution.motion = module;
    // Nothing shows the main tracker's mask.
    solution.graph.enableSegmentation = false;
}

}  // namespace

BodyPose OutlinePose() {
    platform::Skeleton skeleton;
    // The skeleton is local, so no movement carries over from one call to the next.
    skeleton.intent.SpreadArms();
    skeleton.Step(1);
    return skeleton.Pose();
}

Object& BuildMotionModule(Object& parent, std::unique_ptr<ModuleHost> host) {
    // Switched off before any component is added, so that the module is fully wired by the time it
    // is switched on.
    Object& root = parent.AddChild("MotionModule").SetActive(false);
    root.tag = "Module";
    auto& module = root.Add<MotionModuleV2>(std::move(host));
    module._moduleRect = root.AddChild("Rect");
    module._maskSettings = root.Add<PictureLayer>();
    // Makes the picture's alpha 0 right after StartGame, overriding the value set at the end of
    // the count-down.
    module._hideWebCamAfterStart = true;

    // A point at 250 body units lies 2.5 units from the middle in the module's space.
    Object& space = module._moduleRect->AddChild("BodySpace").SetLocalScale(kWorldUnitsPerBodyUnit);
    BuildBodyPoints(space, module);
    BuildTracker(space, module);
    BuildModuleScreens(module, space);
    return root;
}

}  // namespace trellis
