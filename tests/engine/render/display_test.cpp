#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/color_vector.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/window.h"
#include "support/screenshot.h"
#include "support/world_test.h"

namespace trellis {
namespace {

constexpr Color kRed = Rgb(0xFF0000);
constexpr Color kGreen = Rgb(0x00FF00);
constexpr Color kBlue = Rgb(0x0000FF);
constexpr Color kBlack = Rgb(0x000000);

MATCHER_P(LooksLike, expected, "") {
    *result_listener << fmt::format("is {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b);
    return glm::distance(ToVec3(arg), ToVec3(expected)) < 0.05F;
}

// The first `faces` faces of a unit cube; the first faces -z.
MeshPtr Cube(std::size_t faces = 6) {
    Mesh mesh;
    const std::array<Vec3, 6> normals = {-kForward, kForward, kUp, -kUp, kRight, -kRight};
    for (const Vec3& normal : std::span(normals).first(faces)) {
        const Vec3 u(normal.y, normal.z, normal.x);
        const Vec3 v = glm::cross(normal, u);
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const Vec3& corner : {-u - v, u - v, u + v, v - u})
            mesh.vertices.push_back({(normal + corner) / 2.0F, normal});
        for (const std::uint32_t index : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(base + index);
    }
    return std::make_shared<Mesh>(mesh);
}

// Red and green above, blue and black below.
std::shared_ptr<Texture> Quarters() {
    const std::vector<std::uint8_t> pixels = {255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0};
    return Texture::FromPixels(2, 2, pixels, {.format = PixelFormat::Rgb});
}

class DisplayTest : public WorldTest {
protected:
    DisplayTest() { services.screen = {.width = 400, .height = 300}; }

    void Draw() { picture = screen.display.Capture(world); }
    Color SeenAt(Vec3 point) const {
        const glm::ivec2 pixel = camera.WorldToScreen(point);
        return picture.At(pixel.x, pixel.y);
    }
    SpriteRenderer& AddCard(Vec3 position, Color color, int order = 0) {
        auto& card = root.AddChild("Card", position).Add<SpriteRenderer>(Sprite(), order);
        card.size = {1, 1};
        card.color = color;
        return card;
    }
    MeshRenderer& AddMesh(Vec3 position, Material material, MeshPtr mesh = Cube()) {
        return root.AddChild("Mesh", position).Add<MeshRenderer>(std::move(mesh), std::move(material));
    }

    OffscreenDisplay screen;
    Picture picture;
    Camera& camera = root.AddChild("Camera", {0, 0, -10})
                         .Add<Camera>(CameraOptions{
                             .orthographic = true, .clear = ClearMode::Color, .backgroundColor = kBlack});
};

TEST_F(DisplayTest, LaysOverlaysByOrderThenDistanceBehindOpaqueMeshes) {
    AddCard({-4, 0, 5}, kRed, 1);
    AddCard({-4, 0, 0}, kGreen, 0);
    AddCard({-2, 0, 0}, kGreen);
    AddCard({-2, 0, 5}, kRed);
    AddMesh({0, 0, 0}, {.color = kBlue, .unlit = true});
    AddCard({0, 0, 5}, kRed, 9);
    AddCard({2, 0, 0}, kRed.WithAlpha(0.5F));
    AddMesh({2, 0, 2}, {.color = kBlue.WithAlpha(0.5F), .unlit = true});
    AddCard({2, 0, 4}, kGreen);
    AddCard({4, 0, 1}, kGreen);
    AddCard({4, 0, 0}, kRed).additive = true;
    AddCard({4, 0, -1}, kBlue).SetEnabled(false);
    Draw();
    EXPECT_THAT(SeenAt({-4, 0, 0}), LooksLike(kRed));
    EXPECT_THAT(SeenAt({-2, 0, 0}), LooksLike(kGreen));
    EXPECT_THAT(SeenAt({0, 0, 0}), LooksLike(kBlue));
    EXPECT_THAT(SeenAt({2, 0, 0}), LooksLike(Color(0.5F, 0.25F, 0.25F)));
    EXPECT_THAT(SeenAt({4, 0, 0}), LooksLike(Rgb(0xFFFF00)));
}

TEST_F(DisplayTest, DrawsFrontFacesInViewAlsoWhenMirrored) {
    const Material red{.color = kRed, .unlit = true};
    AddMesh({-3, 0, 0}, red, Cube(1));
    AddMesh({-1, 0, 0}, red, Cube(1)).object.SetLocalScale({-1, 1, 1});
    AddMesh({1, 0, 0}, red, Cube(1)).object.SetLocalEuler({0, 180, 0});
    AddMesh({3, 0, 0}, {.color = kRed, .unlit = true, .doubleSided = true}, Cube(1))
        .object.SetLocalEuler({0, 180, 0});
    for (const Vec3& away : {Vec3(30, 0, 0), Vec3(0, 0, -20), Vec3(NAN)}) AddMesh(away, red);
    Draw();
    EXPECT_THAT(SeenAt({-3, 0, 0}), LooksLike(kRed));
    EXPECT_THAT(SeenAt({-1, 0, 0}), LooksLike(kRed));
    EXPECT_THAT(SeenAt({1, 0, 0}), LooksLike(kBlack));
    EXPECT_THAT(SeenAt({3, 0, 0}), LooksLike(kRed));
    EXPECT_EQ(screen.display.Triangles(), 8);
    EXPECT_EQ(screen.display.SceneCounts().draws, 5);  // The double-sided one from both sides.
}

TEST_F(DisplayTest, ShadowsFallAwayFromTheSunAtAnyScaleEvenFromOutOfView) {
    auto& air = root.Add<Environment>(Atmosphere{.sunElevation = 45, .sunAzimuth = 270});
    AddMesh({0, -0.5F, 0}, {}).object.SetLocalScale({40, 1, 40});
    MeshRenderer& cloud = AddMesh({-12, 14, 0}, {});
    camera.orthographic = false;
    camera.object.SetLocalPosition({0, 6, -8}).LookAt({0, 0, 0});
    for (const float scale : {0.1F, 1.0F, 20.0F}) {
        SCOPED_TRACE(scale);
        root.SetLocalScale(scale);
        air.FitTo(20 * scale);
        const auto brightness = [&](float x, float z) { return SeenAt(Vec3(x, 0, z) * scale).r; };
        cloud.castShadows = false;
        Draw();
        const float sunny = brightness(2, 0);
        const int casters = screen.display.SceneCounts().shadowCasters;
        cloud.castShadows = true;
        Draw();
        EXPECT_LT(brightness(2, 0), sunny - 0.15F);
        EXPECT_EQ(screen.display.SceneCounts().shadowCasters, casters + 1);
        for (float x = -5; x < 0.5F; x += 0.13F) EXPECT_NEAR(brightness(x, x / 2), sunny, 0.01F) << x;
    }
}

TEST_F(DisplayTest, TheSkyShowsOnlyWhereNoOpaqueMeshStandsAndBehindSeeThroughOnes) {
    root.Add<Environment>(
        Atmosphere{.skyColor = kBlue, .horizonColor = kBlue, .sunGlow = kBlue.WithAlpha(0)});
    camera.clear = ClearMode::Sky;
    const Material red{.color = kRed, .unlit = true, .haze = false};
    AddMesh({-2, 0, 0}, red);
    AddMesh({0, 3, camera.farClip - 50}, red).object.SetLocalScale(2);
    AddMesh({2, 0, 0}, {.color = kGreen.WithAlpha(0.5F), .unlit = true, .haze = false});
    Draw();
    EXPECT_THAT(SeenAt({-2, 0, 0}), LooksLike(kRed));
    EXPECT_THAT(SeenAt({0, 3, 0}), LooksLike(kRed));
    EXPECT_THAT(SeenAt({2, 0, 0}), LooksLike(Color(0, 0.5F, 0.5F)));
    EXPECT_THAT(SeenAt({0, -3, 0}), LooksLike(kBlue));
}

TEST_F(DisplayTest, ALaterCameraDrawsItsOwnLayersInItsOwnViewport) {
    AddMesh({0, 0, 0}, {.color = kRed, .unlit = true}).object.SetLocalScale({100, 100, 1});
    AddCard({0, 0, 5}, kGreen).object.layer = 8;
    camera.layerMask = 1;
    camera.object.Add<Camera>(CameraOptions{.orthographic = true,
                                            .clear = ClearMode::Depth,
                                            .depth = 1,
                                            .layerMask = 1 << 8,
                                            .viewportMin = {0.5F, 0.5F}});
    Draw();
    EXPECT_THAT(picture.At(300, 225), LooksLike(kGreen));
    EXPECT_THAT(picture.At(350, 225), LooksLike(kRed));
    EXPECT_THAT(picture.At(200, 150), LooksLike(kRed));
}

TEST_F(DisplayTest, ShowsSpritesUprightAndFollowsTheirPixels) {
    const std::shared_ptr<Texture> texture = Quarters();
    auto& card = root.AddChild("Card").Add<SpriteRenderer>(Sprite(texture).WithHeight(4).WithPivot({0, 0}));
    Draw();
    EXPECT_THAT(SeenAt({0.5F, 3.5F, 0}), LooksLike(kRed));
    EXPECT_THAT(SeenAt({3.5F, 3.5F, 0}), LooksLike(kGreen));
    card.flipX = true;
    texture->EditPixels()[2] = 255;
    Draw();
    EXPECT_THAT(SeenAt({-0.5F, 3.5F, 0}), LooksLike(Rgb(0xFF00FF)));
}

TEST_F(DisplayTest, ABackdropRepeatsWhereverTheCameraGoes) {
    root.AddChild("Hills").Add<Backdrop>(Sprite(Quarters()).WithHeight(8)).parallax = {0.5F, 0};
    camera.object.SetPosition({804, 0, -10});  // The middle of a copy is now at 802.
    Draw();
    EXPECT_THAT(SeenAt({800, 3, 0}), LooksLike(kRed));
    EXPECT_THAT(SeenAt({804, 3, 0}), LooksLike(kGreen));
    EXPECT_THAT(SeenAt({808, -3, 0}), LooksLike(kBlue));
    EXPECT_THAT(SeenAt({808, 4.5F, 0}), LooksLike(kBlack));
}

TEST_F(DisplayTest, AMissingPictureIsNamedOnceAndShowsAsMagenta) {
    const platform::ErrorCapture capture;
    root.AddChild("Card").Add<SpriteRenderer>("no/such_picture");
    Draw();
    Draw();
    EXPECT_THAT(capture.Errors(), testing::ElementsAre(testing::HasSubstr("no/such_picture.png")));
    EXPECT_THAT(SeenAt({0, 0, 0}), LooksLike(Rgb(0xFF00FF)));
}

// The pixels of the middle row, from `from` to `to`, that are far from both colours.
int BlendedPixels(const Picture& picture, int from, int to, Color one, Color other) {
    int blended = 0;
    for (int x = from; x <= to; ++x) {
        const Vec3 seen = ToVec3(picture.At(x, picture.height / 2));
        if (glm::distance(seen, ToVec3(one)) > 0.1F && glm::distance(seen, ToVec3(other)) > 0.1F) ++blended;
    }
    return blended;
}

TEST_F(DisplayTest, ASoftwareRasterizerDrawsTheSceneSmallerAndStretchesItUnderASharpInterface) {
    if (!platform::DriverIsSoftware()) GTEST_SKIP() << "The GPU draws the scene at full size";
    // Red up to x = 0.3 in the world; a white panel over the right of the screen, from its pixel 300 on.
    AddMesh({-49.7F, 0, 0}, {.color = kRed, .unlit = true}).object.SetLocalScale({100, 100, 1});
    Object& canvas = AddCanvas(root, "Canvas").object;
    const float panelLeft = ScreenToCanvas(world, {300, 0}).x;
    AddRect(canvas, "Panel", {.position = {panelLeft, 0}, .size = {2000, 2000}, .pivot = {0, 0.5F}})
        .object.Add<Image>(Rgb(0xFFFFFF));
    Frames(1);

    setenv("TRELLIS_SCENE_PIXELS", "30000", 1);  // 200 x 150, half the screen each way.
    OffscreenDisplay halved;
    unsetenv("TRELLIS_SCENE_PIXELS");
    picture = halved.display.Capture(world);

    ASSERT_EQ(glm::ivec2(picture.width, picture.height), glm::ivec2(400, 300));
    const int sceneEdge = camera.WorldToScreen({0.3F, 0, 0}).x;
    EXPECT_THAT(picture.At(sceneEdge - 3, 150), LooksLike(kRed));
    EXPECT_THAT(picture.At(sceneEdge + 3, 150), LooksLike(kBlack));
    EXPECT_THAT(picture.At(5, 5), LooksLike(kRed));
    EXPECT_GE(BlendedPixels(picture, sceneEdge - 3, sceneEdge + 3, kRed, kBlack), 2);
    EXPECT_THAT(picture.At(297, 150), LooksLike(kBlack));
    EXPECT_THAT(picture.At(302, 150), LooksLike(Rgb(0xFFFFFF)));
    EXPECT_LE(BlendedPixels(picture, 295, 305, kBlack, Rgb(0xFFFFFF)), 1);
    EXPECT_THAT(picture.At(399, 295), LooksLike(Rgb(0xFFFFFF)));
}

}  // namespace
}  // namespace trellis
