/*
 * Gathers what the big picture shows from whichever module is looking for the player.
 * `CurrentCalibration` chooses between two readers that fill the same fields, so the screens need
 * not know which module is at work. Nothing is kept between calls: the markers are collected
 * afresh each time.
 */
#include "tracking/view/calibration.h"

#include "engine/render/sprite_renderer.h"
#include "tracking/module_builder.h"
#include "tracking/motion_module_v2.h"
#include "tracking/picture_layer.h"
#include "tracking/pose_game/motion_module.h"

namespace trellis {
namespace {

// A player too small for the outline, or paused while too small for the head's box, is not in the wrong
// place but too far from the camera.
const char* AdviceKey(const MotionModuleV2& motion) {
    const bool small = motion.IsPlayerSmaller(kSmallestServedSize);
    // The order matters: the pause is asked about before the recognition, because a paused player
    // may still count as recognised.
    if (motion.IsReCalibrating()) return small ? "tracking.closer" : "tracking.comeBack";
    if (motion.IsRecognised()) return "tracking.ready";
    // The points of a lost player stay where they were, so their size says nothing about the
    // distance.
    if (small && !motion.playerLost) return "tracking.closer";
    return motion._bodyPointDetected[BodyPointIndex::Nose] ? "tracking.hands" : "tracking.stand";
}

Calibration OfMainModule(const MotionModuleV2& motion) {
    Calibration calibration{.pictureAlpha = motion._maskSettings->Alpha(),
                            .showsOutline = motion._bodyOutline->IsActive(),
                            .recognised = motion.IsRecognised() && !motion.IsReCalibrating(),
                            .adviceKey = AdviceKey(motion)};
    // A pause shows the picture and advice but no markers.
    if (motion.IsReCalibrating()) return calibration;
    for (const BodyPointIndex index : motion.confirmingBodyPointIndexes) {
        const Color color = motion._bodyPoints[index]->Require<BodyPointRenderer>().material;
        calibration.markers.push_back(
            {index, motion.BodyPosition(index), motion._bodyPointDetected[index], color});
    }
    return calibration;
}

Calibration OfPoseModule(const MotionModule& motion) {
    // The empty value has a picture alpha of 0 and no markers, so the big picture fades out.
    if (!motion.IsLive() || !motion.IsPreparing()) return {};
    Calibration calibration{.pictureAlpha = 1,
                            .showsOutline = motion._bodyOutline && motion._bodyOutline->IsActive(),
                            .recognised = motion.IsRecognised(),
                            .adviceKey = motion.IsRecognised()       ? "tracking.ready"
                                         : motion.IsPlayerTooSmall() ? "tracking.closer"
                                                                     : "tracking.legs"};
    for (int i = 0; i < kBodyPointCount; ++i) {
        const Handle<Object>& point = motion._bodyPoints[i];
        // Points switched on after the recognition are no markers.
        if (!point || !point->IsActive() || (motion.IsRecognised() && !motion._bodyPointDetected[i]))
            continue;
        // Dividing by the scale brings the point into body space, the unit that `Marker` promises
        // and that the main module's `BodyPosition` already gives.
        calibration.markers.push_back({static_cast<BodyPointIndex>(i),
                                       point->LocalPosition() / kWorldUnitsPerBodyUnit,
                                       motion._bodyPointDetected[i], point->Require<SpriteRenderer>().color});
    }
    return calibration;
}

}  // namespace

Calibration CurrentCalibration(const MotionModuleV2& motion) {
    // `RestsFor` is dereferenced only while the main module rests for another.
    return motion.IsResting() ? OfPoseModule(*motion.RestsFor()) : OfMainModule(motion);
}

}  // namespace trellis
