/*
 * Assembles the pose game's tracking in code: the module with its body points, a count-down
 * canvas, and a camera object with its input, driver and link to the main tracker. BuildPoseModule
 * keeps an order that later steps need, since the signals copy the handles of points already
 * built. At run time small components join the parts by watching the module's public state, so the
 * module itself knows nothing of the main tracker or the shared count-down display.
 */
#include "tracking/pose_game/pose_module_builder.h"

#include "art/palette.h"
#include "engine/ui/text.h"
#include "platform/services.h"
#include "tracking/module_builder.h"
#include "tracking/motion_module_v2.h"
#include "tracking/pose_game/custom_blaze_pose_sample.h"
#include "tracking/pose_game/custom_camera_texture_background.h"
#include "tracking/source/pose_tracking_solution.h"
#include "tracking/view/count_down_display.h"

namespace trellis {
namespace {

using enum BodyPointIndex;

// The body space in world units, so that the picture and the points share one scale.
constexpr Vec2 kPictureSize = kBodySpaceSize * kWorldUnitsPerBodyUnit;
constexpr float kDotSize = 0.3F;
// The points lie at z = 0, the shadow at 0.1 and the picture at 0.2, which puts the shadow between
// the other two.
constexpr float kPictureDepth = 0.2F;
constexpr float kShadowDepth = 0.1F;
// Matches the module's four counts of one second each; a change to either must be made in both.
constexpr float kCountSeconds = 4;
// As a logit.
constexpr float kClearlyVisible = 10;

// Rests the main tracker, and passes the poses of a stand-in body on.
class MainModuleLink : public Component {
public:
    explicit MainModuleLink(MotionModule& motion) : motion_(motion) {}

    void OnStart() override {
        MotionModuleV2::Instance->RestFor(*motion_);
        auto& tracker = MotionModuleV2::Instance->_trackingPointsParent->Require<FeedTracker>();
        tracker.onFeedPose.Connect(*this, [this](const BodyPose& pose) { HandOn(pose); });
    }

private:
    // A bare pose has no visibility, so each point is given one far above the module's default
    // threshold of 0.5. The positions are scaled because the module expects world units.
    void HandOn(const BodyPose& pose) {
        Landmarks landmarks;
        for (int i = 0; i < kBodyPointCount; ++i)
            landmarks[i] = {pose[i] * kWorldUnitsPerBodyUnit, 0, kClearlyVisible};
        motion_->GetPositionsFromBlazePos(landmarks);
    }

    Handle<MotionModule> motion_;
};

// Plays the shared count-down for as long as the module's text is counting.
class CountDownSwitch : public Component {
public:
    CountDownSwitch(Text& count, Object& display) : count_(count), display_(display) {}

    // The text serves as a signal: the module's first count switches the display on, and its empty
    // text switches it off.
    void OnLateUpdate() override { display_->SetActive(!count_->text.empty()); }

private:
    Handle<Text> count_;
    Handle<Object> display_;
};

// Switches the ankles on once the player is recognised, so that they follow before the feet are watched.
class FeetFollower : public Component {
public:
    explicit FeetFollower(MotionModule& motion) : motion_(motion) {}

    void OnUpdate() override {
        // Recognition has already fixed the number of required points by now, so switching the
        // ankles on does not add to what the player must meet.
        if (!motion_->IsRecognised()) return;
        for (const BodyPointIndex index : {LeftAnkle, RightAnkle})
            motion_->_bodyPoints[index]->SetActive(true);
        // One pass is enough; nothing is left to watch for.
        SetEnabled(false);
    }

private:
    Handle<MotionModule> motion_;
};

// The markers that the player must meet. The main module has seen the head and hands. This game also needs
// the legs in the picture, in the middle. Hips and knees stand in much the same place however a person
// stands at ease: the feet may be together, apart or crossed, a heel raised, the head bowed.
bool IsMarker(BodyPointIndex index) {
    return index == LeftHip || index == RightHip || index == LeftKnee || index == RightKnee;
}

void BuildBodyPoints(MotionModule& motion) {
    const BodyPose markers = OutlinePose();
    for (const BodyPointIndex index : kPoseGamePoints) {
        const Vec3 marker{markers[index] * kWorldUnitsPerBodyUnit, 0};
        Object& point = motion.object.AddChild(fmt::format("BodyPoint{}", static_cast<int>(index)), marker);
        auto& dot = point.Add<SpriteRenderer>(Sprite("tracking/dot").WithHeight(kDotSize));
        dot.color = art::kAccent;
        dot.SetEnabled(false);
        // With just the hips and knees active, the module counts four required points. Of the
        // other nine, the two ankles come on at recognition and the remaining seven at the start
        // of play.
        motion._bodyPoints[index] = point.SetActive(IsMarker(index));
    }
    motion._greenMaterial = art::kGood;
    // Together these switch every point on when play starts but hide the dots, so the game gets
    // positions without any drawing.
    motion._hideBodyPointsAfterStart = motion._useAllBodyPointsAfterStart = true;
    motion.object.Add<FeetFollower>(motion);
}

void ConnectSignals(MotionModule& motion) {
    // Needs BuildBodyPoints to have run: these are copies of its handles, and WatchFeet reads the
    // feet without checking for empty ones.
    motion._leftFoot = motion._bodyPoints[LeftAnkle];
    motion._rightFoot = motion._bodyPoints[RightAnkle];
    motion._leftHand = motion._bodyPoints[LeftWrist];
    motion._rightHand = motion._bodyPoints[RightWrist];
    motion._jumpDetect = motion._walkDetect = motion._calculateShoulderAngle = true;
    // While these are off, HideBodyPoints does not bring the hands' dots and trails back.
    motion._handCircleGestureL = motion._handCircleGestureR = false;
}

void BuildCount(Object& scene, MotionModule& motion, bool english) {
    Object& canvas = AddCanvas(scene, "PoseCountDown", kCountDownOrder).object;
    // The object is switched off because its text is there to be read by CountDownSwitch, not to
    // be drawn.
    motion._countText = AddRect(canvas, "Count").object.SetActive(false).Add<Text>();
    const auto language = english ? CountDownLanguage::English : CountDownLanguage::Persian;
    Object& display = BuildCountDown(canvas, language, kCountSeconds, english ? "START!" : "");
    canvas.Add<CountDownSwitch>(*motion._countText, display);
}

SpriteRenderer& AddPlane(Object& parent, std::string name, float depth) {
    auto& plane = parent.AddChild(std::move(name), {0, 0, depth}).Add<SpriteRenderer>();
    // Mirrors the camera's picture and the silhouette, to agree with the mirrored positions of the
    // points.
    plane.flipX = true;
    return plane;
}

CustomBlazePoseSample& BuildDriver(Object& camera, bool withMask) {
    const auto [detector, landmarks] = PoseTrackingGraph().RequiredModels();
    auto& driver = camera.Add<CustomBlazePoseSample>();
    driver.options = {
        .detect = {.modelPath = detector},
        .landmark = {.modelPath = landmarks, .useWorldLandmarks = false, .enableSegmentation = withMask}};
    driver.containerView = AddRect(camera, "Picture", {.size = kPictureSize});
    return driver;
}

void BuildPicture(MotionModule& motion, CameraInput& input, bool stays) {
    SpriteRenderer& plane = AddPlane(motion.object, "WebCam", kPictureDepth);
    // Only the height lasts: the first frame makes SetTexture work out the width anew from the
    // picture's aspect.
    plane.size = kPictureSize;
    // Nothing is drawn until a frame arrives, when SetTexture enables the plane.
    plane.SetEnabled(false);
    auto& background = plane.object.Add<CustomCameraTextureBackground>();
    background.plane = plane;
    input.onTextureUpdate.Connect(
        background, [&background](const platform::Frame& frame) { background.SetTexture(frame); });
    motion._webcam = plane.object;
    // The player sees the picture while lining up in either case. Once it is hidden for play,
    // SetTexture returns early and uploads nothing.
    motion._hideWebCamAfterStart = !stays;
}

void BuildShadow(MotionModule& motion, CustomBlazePoseSample& driver) {
    driver.segmentPlane = AddPlane(motion.object, "Shadow", kShadowDepth);
    driver.segmentPlane->color = art::kInk.WithAlpha(0.45F);
    // Off during calibration; ApplyAfterStartSettings switches it on when play starts.
    motion._shadow = driver.segmentPlane->object.SetActive(false);
    motion._showShadowAfterStart = true;
}

}  // namespace

MotionModule& BuildPoseModule(Object& scene, std::unique_ptr<ModuleHost> host,
                              const PoseModuleOptions& options) {
    // Read before the next statement moves the host into the module and leaves this pointer null.
    const bool english = host->IsEnglish();
    auto& motion = scene.AddChild("PoseModule").Add<MotionModule>(std::move(host));
    motion._bodyOutline = motion.object.AddChild("Outline");
    BuildBodyPoints(motion);
    ConnectSignals(motion);
    BuildCount(scene, motion, english);

    Object& camera = scene.AddChild("PoseCamera");
    camera.Add<MainModuleLink>(motion);
    BuildPicture(motion, camera.Add<CameraInput>(), options.showPicture);
    // The mask is requested under the same option that builds its plane, so it is not computed
    // with nowhere to show it.
    CustomBlazePoseSample& driver = BuildDriver(camera, options.showShadow);
    if (options.showShadow) BuildShadow(motion, driver);
    return motion;
}

}  // namespace trellis
