/*
 * Turns the tracked body and the camera image into one layered Sketch, and paints that sketch
 * either into a canvas rectangle or into the world. OnLateUpdate moves the state on: the two fades
 * and the smoothed pose. Draw reads that state without advancing it, so several graphics and
 * renderers can ask for the picture in the same frame and agree. Of the component's own fields,
 * drawing changes just the cached camera texture and its serial.
 */
#include "tracking/view/player_picture.h"

#include "art/palette.h"
#include "engine/render/painter.h"
#include "engine/ui/ui_painter.h"
#include "platform/services.h"
#include "tracking/motion_module_v2.h"
#include "tracking/picture_layer.h"
#include "tracking/view/stand_in_figure.h"

namespace trellis {
namespace {

using enum BodyPointIndex;

constexpr float kGlideRate = 30;
// A full fade takes a quarter of a second.
constexpr float kOutlineFadesPerSecond = 4;
constexpr float kMarkerSize = 170;
// The nose's marker goes round the whole head.
constexpr float kHeadMarkerSize = 250;
constexpr Vec2 kHeadFromNose{0, 22};
constexpr float kDotSize = 26;
constexpr BodyPointIndex kDottedPoints[] = {LeftShoulder, RightShoulder, LeftElbow, RightElbow, LeftWrist,
                                            RightWrist,   LeftKnee,      RightKnee, LeftAnkle,  RightAnkle};

}  // namespace

PlayerPicture::PlayerPicture(MotionModuleV2& motion) : motion_(motion) {}

void PlayerPicture::OnLateUpdate() {
    const float seconds = Time().RealDelta();
    const Calibration calibration = CurrentCalibration(*motion_);
    const float markers = calibration.showsOutline ? 1 : 0;
    markersAlpha_ = MoveTowards(markersAlpha_, markers, kOutlineFadesPerSecond * seconds);
    // Once the player is recognised the outline has done its work and goes, as their arms come down from
    // it; the markers, which follow the body from then on, stay with their checks.
    const float outline = calibration.showsOutline && !calibration.recognised ? 1 : 0;
    outlineAlpha_ = MoveTowards(outlineAlpha_, outline, kOutlineFadesPerSecond * seconds);

    const Object& tracker = *motion_->_trackingPointsParent;
    // The fades above have already moved on by now; without a full set of points the pose stays as
    // it was, empty at first.
    if (tracker.ChildCount() < kBodyPointCount) return;
    // The share has to be worked out before the pose is created. At first it is 1, which sets the
    // points straight to the tracker's; otherwise they would glide in from the origin, where a new
    // pose has them.
    const float share = pose_ ? Approach(kGlideRate, seconds) : 1;
    if (!pose_) pose_.emplace();
    for (int i = 0; i < kBodyPointCount; ++i) {
        (*pose_)[i] = Lerp((*pose_)[i], Vec2(tracker.Child(i).LocalPosition()), share);
    }
}

Sketch PlayerPicture::Draw() const {
    Sketch sketch;
    const platform::CameraPicture* camera = Platform().body->Picture();
    sketch.Add(camera ? Upload(*camera) : Sprite("tracking/room"), {0, 0}, kBodySpaceSize);
    if (outlineAlpha_ > 0)
        sketch.Add("tracking/outline", {0, 0}, kBodySpaceSize, art::kWhite.WithAlpha(outlineAlpha_));
    if (pose_ && camera) DrawDots(sketch);
    if (pose_ && !camera) SketchStandIn(sketch, *pose_);
    if (markersAlpha_ > 0) DrawMarkers(sketch);
    return sketch;
}

Sprite PlayerPicture::Upload(const platform::CameraPicture& picture) const {
    // The texture is made from the first picture and refilled when the serial changes, so drawing
    // the same camera picture in several places uploads it once.
    if (!camera_) {
        camera_ = Texture::FromPixels(picture.width, picture.height, picture.rgba);
    } else if (cameraSerial_ != picture.serial) {
        camera_->SetPixels(picture.width, picture.height, picture.rgba);
    }
    cameraSerial_ = picture.serial;
    return camera_;
}

void PlayerPicture::DrawDots(Sketch& sketch) const {
    for (const BodyPointIndex index : kDottedPoints) {
        const auto& dot = motion_->_bodyPoints[index]->Require<BodyPointRenderer>();
        if (!dot.IsLive()) continue;
        // A dark dot of 36.4 units under the coloured one of 26 leaves a rim about 5 wide that
        // sets it off from the picture.
        sketch.Dot((*pose_)[index], kDotSize * 1.4F, art::kInk.WithAlpha(0.5F));
        sketch.Dot((*pose_)[index], kDotSize, dot.material);
    }
}

void PlayerPicture::DrawMarkers(Sketch& sketch) const {
    // One beat a second, between 0.93 and 1.07 of the size. It applies to markers not yet
    // detected; a detected one keeps a steady size.
    const float pulse = 1 + 0.07F * static_cast<float>(std::sin(Time().RealNow() * 2 * kPi));
    for (const auto& [index, marker, detected, color] : CurrentCalibration(*motion_).markers) {
        // A detected marker follows the smoothed pose; before that, or with no pose yet, it stays
        // at the place the calibration gives.
        const Vec2 point = detected && pose_ ? (*pose_)[index] : marker;
        const Vec2 centre = index == Nose ? point + kHeadFromNose : point;
        const float size = (index == Nose ? kHeadMarkerSize : kMarkerSize) * (detected ? 1 : pulse);
        sketch.Add("tracking/marker", centre, Vec2(size), color.WithAlpha(markersAlpha_));
        if (!detected) continue;
        // The number is added to both axes, so for a marker of 170 the badge sits 54.4 to the
        // right and 54.4 up, near the rim.
        const Vec2 badge = centre + 0.32F * size;
        sketch.Dot(badge, 64, color.WithAlpha(markersAlpha_));
        sketch.Add("ui/check", badge, Vec2(46), art::kWhite.WithAlpha(markersAlpha_));
    }
}

void PlayerPictureGraphic::Paint(UiPainter& painter) const {
    PaintSketch(painter, picture_->Draw(), rect.LocalRect(), color);
}

void PaintSketch(UiPainter& painter, Sketch sketch, const Rect& area, Color tint) {
    for (Sketch::Polygon& polygon : sketch.TakePolygons()) {
        // The sketch's origin is its middle: dividing by the size and adding a half turns -size/2
        // to size/2 into shares from 0 to 1 of the area. The texture coordinate in z and w passes
        // through unchanged.
        for (Vec4& corner : polygon.corners) {
            corner = {area.PointAt(Vec2(corner) / sketch.Size() + 0.5F), corner.z, corner.w};
        }
        painter.Polygon(polygon.texture, polygon.corners, polygon.color * tint);
    }
}

Bounds PlayerPictureRenderer::WorldBounds() const {
    // Half the body space each way round the origin is enough, since Sketch cuts its polygons to
    // that rectangle.
    return Bounds::Around({}, {kBodySpaceSize / 2.F, 0}).Transformed(object.WorldMatrix());
}

void PlayerPictureRenderer::Paint(Painter& painter) const {
    // TakePolygons returns its vector by value, so the polygons outlive the temporary sketch that
    // Draw returned.
    for (const Sketch::Polygon& polygon : picture_->Draw().TakePolygons()) {
        std::vector<PaintVertex> vertices;
        for (const Vec4& corner : polygon.corners) {
            vertices.push_back(
                {object.TransformPoint({corner.x, corner.y, 0}), {corner.z, corner.w}, polygon.color});
        }
        painter.SetTexture(polygon.texture);
        painter.Polygon(vertices);
    }
}

}  // namespace trellis
