/*
 * Draws interface elements offscreen and compares single pixels with expected colours. Each test
 * builds its objects, calls Draw to run a frame and capture the picture, then probes points given
 * in canvas units from the centre, which are converted to screen pixels. The canvas is 1200 by 900
 * units here, and the probes lie close to either side of an edge so that a shift in shape or size
 * shows up.
 */
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/world_text.h"
#include "support/screenshot.h"
#include "support/world_test.h"

namespace trellis {
namespace {

constexpr Color kBlack = Rgb(0x000000), kWhite = Rgb(0xFFFFFF), kRed = Rgb(0xFF0000), kBlue = Rgb(0x0000FF);

// The screen is a third of the canvas in each direction.
class InterfaceDrawingTest : public WorldTest {
protected:
    InterfaceDrawingTest() {
        root.AddChild("Camera", {0, 0, -10})
            .Add<Camera>(
                CameraOptions{.orthographic = true, .clear = ClearMode::Color, .backgroundColor = kBlack});
    }

    void Draw() {
        services.screen = {.width = 400, .height = 300};
        // The frame has to run after the screen size is set and before the capture, so that the
        // picture shows the new layout.
        Frames(1);
        picture_ = screen_.display.Capture(world);
    }

    void ExpectColor(Vec2 point, Color expected) const {
        const glm::ivec2 pixel = CanvasToScreen(world, point);
        // Alpha is left out of the comparison; the tolerance of 0.05 is the distance over red,
        // green and blue together.
        const Color miss = picture_.At(pixel.x, pixel.y) - expected;
        EXPECT_LT(glm::length(Vec3(miss.r, miss.g, miss.b)), 0.05f) << "at " << point.x << ", " << point.y;
    }

    Color ColorAt(Vec2 point) const {
        const glm::ivec2 pixel = CanvasToScreen(world, point);
        return picture_.At(pixel.x, pixel.y);
    }

    Object& canvas = AddCanvas(root, "Canvas").object;

private:
    OffscreenDisplay screen_;
    Picture picture_;
};

TEST_F(InterfaceDrawingTest, ShapesHaveCornersBordersAndTheirGroupsAlpha) {
    AddRect(canvas, "Card", {.size = {800, 600}})
        .object.Add<Image>(Shape{.radius = 200, .border = 30, .borderColor = kBlue}, kRed);
    Object& front = AddCanvas(root, "Front", 1).object;
    front.Add<CanvasGroup>().alpha = 0.5f;
    AddRect(front, "Veil").object.Add<Image>(kWhite);
    Draw();
    // The corner's circle is centred on (200, 100), so this point is 255 units from it and outside
    // the radius of 200, though inside the plain rectangle. The next point is 15 units from the
    // side, within the border of 30.
    ExpectColor({380, 280}, kBlack);
    ExpectColor({385, 0}, kBlue);
    ExpectColor({200, 100}, kRed);
    ExpectColor({0, 0}, {1, 0.5f, 0.5f});
}

TEST_F(InterfaceDrawingTest, AFillCoversItsShare) {
    auto& image = AddRect(canvas, "Fill", {.size = {400, 400}}).object.Add<Image>(kWhite);
    // The image spans -200 to 200, so a quarter ends 100 units from the centre and the probes
    // stand 10 units to each side. The radial fill starts at the top and runs clockwise: an eighth
    // ends at 45 degrees, between the points at 37 and 53. Reversed, it runs the other way.
    const std::tuple<FillMethod, bool, float, Vec2, Vec2> cases[] = {
        {FillMethod::Horizontal, false, 0.25f, {-110, 0}, {-90, 0}},
        {FillMethod::Vertical, true, 0.25f, {0, 110}, {0, 90}},
        {FillMethod::Grow, true, 0.25f, {110, 0}, {90, 0}},
        {FillMethod::Radial, false, 0.125f, {90, 120}, {120, 90}},
        {FillMethod::Radial, false, 0.75f, {-100, -15}, {-100, 15}},
        {FillMethod::Radial, true, 0.75f, {100, -15}, {100, 15}}};
    for (const auto& [method, reversed, amount, inside, outside] : cases) {
        image.fillMethod = method;
        image.fillReversed = reversed;
        image.fillAmount = amount;
        Draw();
        ExpectColor(inside, kWhite);
        ExpectColor(outside, kBlack);
    }
}

TEST_F(InterfaceDrawingTest, APictureIsLiveAndCanBeMirroredFittedAndSliced) {
    // Red in the top left quarter.
    const auto texture = Texture::FromPixels(40, 40, {}, {.format = PixelFormat::Rgb});
    auto& image = AddRect(canvas, "Picture", {.size = {800, 400}}).object.Add<Image>(Sprite(texture));
    // Drawn once before the edit, so that the change has to reach a texture already in use.
    Draw();
    for (int i = 0; i < 40 * 40; ++i)
        texture->EditPixels()[3 * i + (i % 40 < 20 && i / 40 < 20 ? 0 : 2)] = 255;
    Draw();
    ExpectColor({-300, 100}, kRed);
    ExpectColor({-300, -100}, kBlue);

    image.mirrored = image.preserveAspect = true;
    Draw();
    // Keeping the aspect fits the square picture into 400 by 400, so it ends at 200 on each side,
    // and mirroring moves the red to the right.
    ExpectColor({100, 100}, kRed);
    ExpectColor({300, 100}, kBlack);

    image.mirrored = image.preserveAspect = false;
    image.slices = {25, 0, 0, 0};
    Draw();
    // The red is 20 texels wide and the left slice 25. Stretched as a whole, the point 40 units
    // from the side would fall on texel 2 and be red; with the slice kept narrow it lies beyond
    // the red.
    ExpectColor({-392, 100}, kRed);
    ExpectColor({-360, 100}, kBlue);
}

TEST_F(InterfaceDrawingTest, TextIsOutlinedOnACanvasAndInTheWorld) {
    auto& flat = AddRect(canvas, "Text", {.position = {-300, 0}, .size = {}}).object.Add<Text>("I");
    flat.size = 450;
    // One world unit is 90 canvas units here, so 10/3 lands at 300 and a size of 5 matches the 450
    // of the flat text. The same probes then serve for both.
    auto& inWorld = root.AddChild("Sign", {10.0f / 3, 0, 0}).Add<WorldText>("I", 5.0f);
    flat.style = inWorld.style = {.outline = 0.15f, .outlineColor = kBlue};
    Draw();
    for (const float x : {-300, 300}) {
        ExpectColor({x, 0}, kWhite);
        ExpectColor({x + 75, 0}, kBlue);
        ExpectColor({x + 140, 0}, kBlack);
    }

    flat.text = inWorld.text = "O";
    flat.style = inWorld.style = {};
    Draw();
    // The middle of an "O" is its hole, which must stay empty.
    for (const float x : {-300, 300}) ExpectColor({x, 0}, kBlack);
}

TEST_F(InterfaceDrawingTest, AFadingTextFadesAsOneWithoutItsOutlineShowingThroughItsLetters) {
    Object& label = AddRect(canvas, "Text", {.size = {}}).object;
    auto& text = label.Add<Text>("I");
    text.size = 450;
    text.style = {.outline = 0.15f, .outlineColor = kBlue};
    label.Add<CanvasGroup>().alpha = 0.5f;
    Draw();
    const Color letter = ColorAt({0, 0});
    EXPECT_NEAR(letter.r, 0.5f, 0.08f);
    // White at half strength has equal red and blue. An outline blended underneath would lift blue
    // to about 0.75.
    EXPECT_LT(letter.b - letter.r, 0.1f) << "the outline shows through";
    EXPECT_LT(ColorAt({75, 0}).b, 0.5f) << "the outline fades faster";
}

}  // namespace
}  // namespace trellis
