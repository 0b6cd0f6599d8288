#pragma once

#include "tracking/pose_game/motion_module.h"

namespace trellis {

// The pose game's 13 points in the order of its cards. Left and right are the player's own.
inline constexpr std::array kPoseGamePoints{
    BodyPointIndex::Nose,         BodyPointIndex::RightElbow, BodyPointIndex::LeftElbow,
    BodyPointIndex::RightWrist,   BodyPointIndex::LeftWrist,  BodyPointIndex::RightShoulder,
    BodyPointIndex::LeftShoulder, BodyPointIndex::RightHip,   BodyPointIndex::LeftHip,
    BodyPointIndex::RightKnee,    BodyPointIndex::LeftKnee,   BodyPointIndex::RightAnkle,
    BodyPointIndex::LeftAnkle};

struct PoseModuleOptions {
    // During play, just behind the body points and lined up with them: the camera's picture, and the
    // player's silhouette (about 10 ms more for each camera frame). A stand-in body has neither.
    bool showPicture = false;
    bool showShadow = false;
};

// Builds all that the pose game needs to follow the player, under the root of its scene:
//
//     MotionModule& motion = BuildPoseModule(scene, MakeModuleHost());
//     for (int i = 0; i < 13; ++i) game.bodyPoints[i] = motion._bodyPoints[kPoseGamePoints[i]];
//     motion.onJumped.Connect(game, [&game] { game.Jumped(); });
//
// The calibration screen comes up at once. The player puts hips and knees on the outline's, which a person
// or a stand-in that stands at ease does already; six real seconds later the module calls the controller's
// StartGame. So the scene needs no other count-down, but it must unload the menu itself.
//
// The points are children of the module's object, which may be moved but not scaled. Their local positions
// are body space / 100, mirrored as usual, with z = 0. The hips, knees and ankles follow from recognition on
// and the others from StartGame on; they draw nothing then. Jumps, steps and the shoulder angle are measured.
//
// The main tracking module must exist, as it does after the menu. Its tracker and head check rest until
// this module is removed, while its corner picture and hand pointer go on working. Without a camera the
// stand-in or a bot's body feeds the points.
MotionModule& BuildPoseModule(Object& scene, std::unique_ptr<ModuleHost> host,
                              const PoseModuleOptions& options = {});

}  // namespace trellis
