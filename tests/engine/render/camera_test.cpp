#include "engine/render/camera.h"

#include "engine/render/sprite_renderer.h"
#include "support/world_test.h"

namespace trellis {
namespace {

using CameraTest = WorldTest;

TEST_F(CameraTest, ConvertsBetweenSpacesLeftHanded) {
    // Turned to look along +x, so that the world's -z is to its right.
    Object& eye = root.AddChild("Eye", {1, 2, 3}).SetLocalEuler({0, 90, 0});
    const Camera& camera = eye.Add<Camera>(CameraOptions{.fieldOfView = 90});
    const Vec3 point(11, 7, -2);

    EXPECT_THAT(camera.WorldToScreen(point), IsNear(Vec3(820, 540, 10), 0.01F));
    EXPECT_THAT(camera.WorldToCanvas(point), IsNear(Vec2(225, 225), 0.01F));
    EXPECT_THAT(camera.CanvasToWorld({225, 225}, 10), IsNear(point, 0.001F));
    const Ray ray = camera.ScreenPointToRay({820, 540});
    EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), IsNear(point, 0.001F));
}

TEST_F(CameraTest, KeepsItsWidthOnNarrowScreensAndItsHeightOnWideOnes) {
    const Camera& camera =
        root.Add<Camera>(CameraOptions{.orthographic = true, .orthographicSize = 9, .minAspect = 16 / 9.F});
    const std::pair<int, Vec3> cases[] = {{960, {16, 12, 1}}, {1280, {16, 9, 1}}, {1680, {21, 9, 1}}};
    for (const auto& [width, topRight] : cases) {
        services.screen.width = width;
        EXPECT_THAT(camera.ViewportToWorld({1, 1}, 1), IsNear(topRight, 0.001F)) << width;
    }
}

TEST_F(CameraTest, KnowsWhatIsInViewWithoutDrawing) {
    Camera& camera = root.Add<Camera>();
    SpriteRenderer& card = root.AddChild("Card", {0, 0, 5}).Add<SpriteRenderer>();
    card.size = {2, 2};
    EXPECT_TRUE(card.IsVisible());
    card.object.SetPosition({6, 0, 5});  // Only its edge is in view.
    EXPECT_TRUE(card.IsVisible());
    camera.layerMask = 2;
    EXPECT_FALSE(card.IsVisible());
    camera.layerMask = 1;
    card.object.SetPosition({0, 0, -5});
    EXPECT_FALSE(card.IsVisible());
}

}  // namespace
}  // namespace trellis
