/*
 * Draws a figure from the body points as sprites, lines and dots. Nothing here sorts by depth:
 * later calls cover earlier ones, so the order of the calls, both among the parts and within each,
 * is the figure's layering.
 */
#include "tracking/view/stand_in_figure.h"

#include "art/palette.h"
#include "platform/body/skeleton.h"

namespace trellis {
namespace {

using enum BodyPointIndex;

// These match the pictures of the head and the shirt.
constexpr Color kSkin = art::kSkinTones[1];
constexpr Color kShadedSkin = Rgb(0xEDAF7E);
constexpr Color kSleeve = Rgb(0xF97C22);
constexpr Color kShorts = art::kBlueDark;

Vec2 Middle(Vec2 a, Vec2 b) {
    return (a + b) / 2.F;
}

void SketchShadow(Sketch& sketch, const BodyPose& pose) {
    constexpr float kFloor = platform::Skeleton::kFloorY;
    // The lower foot counts, so lifting one leg leaves the shadow as it is. In a jump it shrinks,
    // to 0.8 of its size at half kMaxJumpHeight and no further than 0.6.
    const float height = std::min(pose[LeftAnkle].y, pose[RightAnkle].y) - kFloor;
    const float size = 1 - 0.4F * Clamp01(height / platform::kMaxJumpHeight);
    const Vec2 centre{Middle(pose[LeftHip], pose[RightHip]).x, kFloor - 38};
    sketch.Add("tracking/dot", centre, Vec2(340, 56) * size, art::kInk.WithAlpha(0.16F));
}

void SketchLeg(Sketch& sketch, Vec2 hip, Vec2 knee, Vec2 ankle) {
    // The thigh is drawn after the shin, so its round end covers the top of the shin at the knee;
    // the shoe comes last and covers the end of the sock.
    sketch.Line(knee, ankle, 56, kShadedSkin);
    sketch.Line(Lerp(ankle, knee, 0.25F), ankle, 60, art::kWhite);
    sketch.Line(hip, knee, 66, kShadedSkin);
    sketch.Line(hip, Lerp(hip, knee, 0.55F), 88, kShorts);
    sketch.Add("tracking/shoe", ankle - Vec2(0, 10), {120, 80});
}

void SketchTrunk(Sketch& sketch, const BodyPose& pose) {
    const Vec2 neck = Middle(pose[LeftShoulder], pose[RightShoulder]);
    const Vec2 pelvis = Middle(pose[LeftHip], pose[RightHip]);
    const Vec2 up = Normalized(neck - pelvis);
    // The extra 70 lets the shirt reach 35 past the shoulder line and 35 past the hip line.
    const Vec2 size{240, glm::distance(neck, pelvis) + 70};
    // `up` turned clockwise is the shirt's x axis: an upright (0, 1) gives (1, 0), and a leaning
    // trunk tilts the shirt with it.
    sketch.Add("tracking/shirt", Middle(neck, pelvis), size, {}, {up.y, -up.x});

    // The line between the ears tilts the head independently of the trunk.
    const Vec2 right = Normalized(pose[RightEar] - pose[LeftEar]);
    sketch.Line(neck + 14.F * up, pose[Nose], 54, kShadedSkin);
    sketch.Add("tracking/head", pose[Nose] + 22.F * Vec2(-right.y, right.x), Vec2(204), {}, right);
}

void SketchArm(Sketch& sketch, Vec2 shoulder, Vec2 elbow, Vec2 wrist, Vec2 thumb) {
    sketch.Line(shoulder, elbow, 50, kShadedSkin);
    sketch.Line(shoulder, Lerp(shoulder, elbow, 0.42F), 68, kSleeve);
    sketch.Line(elbow, wrist, 48, kSkin);
    sketch.Dot(wrist, 74, kSkin);
    // Unclamped, to go a quarter beyond the thumb point, so that the thumb sticks out further from
    // the hand's dot.
    sketch.Dot(LerpUnclamped(wrist, thumb, 1.25F), 30, kSkin);
}

}  // namespace

void SketchStandIn(Sketch& sketch, const BodyPose& pose) {
    SketchShadow(sketch, pose);
    SketchLeg(sketch, pose[LeftHip], pose[LeftKnee], pose[LeftAnkle]);
    SketchLeg(sketch, pose[RightHip], pose[RightKnee], pose[RightAnkle]);
    SketchTrunk(sketch, pose);
    SketchArm(sketch, pose[LeftShoulder], pose[LeftElbow], pose[LeftWrist], pose[LeftThumb]);
    SketchArm(sketch, pose[RightShoulder], pose[RightElbow], pose[RightWrist], pose[RightThumb]);
}

}  // namespace trellis
