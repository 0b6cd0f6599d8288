/*
 * Turns a camera's settings into a View and converts points between world, viewport, screen and
 * canvas. GetView supplies the axes and the half size on which both directions rest. The longer
 * conversions chain the shorter ones: canvas goes through screen, and screen through viewport. No
 * view is kept, so a call reads the object, the options and the screen size anew.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "platform/services.h"

namespace trellis {
namespace {

Mat4 Projection(const View& view) {
    // A frustum's sides are measured on the near plane, so the half size is taken there.
    const Vec2 half = view.HalfSizeAt(view.nearClip);
    return view.orthographic
               ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, view.nearClip, view.farClip)
               : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, view.nearClip, view.farClip);
}

}  // namespace

std::vector<Camera*> Camera::All(const World& world) {
    std::vector<Camera*> cameras = world.FindAllOfType<Camera>();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->IsEnabled(); });
    // Stable, so cameras of equal depth keep the order in which the world lists them.
    std::ranges::stable_sort(cameras, {}, [](const Camera* camera) { return camera->depth; });
    return cameras;
}

Camera* Camera::Main(const World& world) {
    const auto rank = [](const Camera* camera) {
        // Pairs compare the tag first; clearing the whole screen decides only between cameras that
        // are equal in that.
        return std::pair(camera->object.tag == "MainCamera", camera->ClearsWholeScreen());
    };
    Camera* best = nullptr;
    for (Camera* camera : All(world)) {
        // With >= the later of two equals wins, which is the one drawn on top.
        if (!best || rank(camera) >= rank(best)) best = camera;
    }
    return best;
}

View Camera::GetView() const {
    const float aspect = Aspect();
    // In perspective this is the half height at distance 1: 60 degrees give tan(30) = 0.577.
    const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * kDegToRad / 2);
    // With a minAspect of 16:9 on a 4:3 screen the half size grows by 1.333, so the width is that
    // of 16:9 and the height a third more. A minAspect of 0 changes nothing.
    View view{.position = object.Position(),
              .right = object.Right(),
              .up = object.Up(),
              .forward = object.Forward(),
              .halfSize = Vec2(aspect, 1) * halfHeight * std::max(minAspect / aspect, 1.0F),
              .orthographic = orthographic,
              .nearClip = nearClip,
              .farClip = farClip};
    // The conjugate of a unit quaternion is its inverse. The object's scale stays out of the view.
    const Mat4 unturn = glm::mat4_cast(glm::conjugate(object.Rotation()));
    view.viewProjection = Projection(view) * glm::translate(unturn, -view.position);
    return view;
}

float Camera::Aspect() const {
    // At least one pixel a side, so that a screen or viewport of no size cannot cause a division
    // by zero.
    const Vec2 size = glm::max(ScreenSize() * (viewportMax - viewportMin), 1.0F);
    return size.x / size.y;
}

bool Camera::ClearsWholeScreen() const {
    return clear != ClearMode::Depth && viewportMin == Vec2(0) && viewportMax == Vec2(1);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const View view = GetView();
    const Vec3 offset = point - view.position;
    const float distance = view.DepthOf(point);
    const Vec2 across(glm::dot(offset, view.right), glm::dot(offset, view.up));
    // Level with the camera a perspective view has no extent to divide by, so the near plane's is
    // used.
    const Vec2 half = view.HalfSizeAt(distance == 0 ? nearClip : distance);
    return {across / half / 2.0F + 0.5F, distance};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 inViewport = WorldToViewport(point);
    return {glm::mix(viewportMin, viewportMax, Vec2(inViewport)) * ScreenSize(), inViewport.z};
}

Vec2 Camera::WorldToCanvas(Vec3 point) const {
    // Both axes scale by the screen's height, which keeps canvas units square on any aspect.
    return (Vec2(WorldToScreen(point)) - ScreenSize() / 2.0F) * Canvas::kHeight / ScreenSize().y;
}

Vec3 Camera::ViewportToWorld(Vec2 point, float distance) const {
    return GetView().PointAt(point * 2.0F - 1.0F, distance);
}

Vec3 Camera::ScreenToWorld(Vec2 point, float distance) const {
    return ViewportToWorld((point / ScreenSize() - viewportMin) / (viewportMax - viewportMin), distance);
}

Vec3 Camera::CanvasToWorld(Vec2 point, float distance) const {
    return ScreenToWorld(point * ScreenSize().y / Canvas::kHeight + ScreenSize() / 2.0F, distance);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld(point, nearClip);
    // Aiming at the same pixel on the far plane serves both projections: rays spread in
    // perspective and run parallel in an orthographic view.
    return {origin, Normalized(ScreenToWorld(point, farClip) - origin)};
}

Vec2 Camera::ScreenSize() const {
    const platform::Screen& screen = Platform().screen;
    return {screen.width, screen.height};
}

}  // namespace trellis
