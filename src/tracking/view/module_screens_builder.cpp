/*
 * Builds the on-screen overlays of a motion module: three canvases under one root object, plus a
 * backdrop and a hand image in the body space. BuildModuleScreens makes the shared ModuleScreens
 * and PlayerPicture components first; the builders take them by reference, hang objects on their
 * canvas and store what must be reached later in fields of `screens` and `motion`. The corner
 * frame, the big frame and the backdrop draw the same picture. Several parts start hidden and wait
 * for other code to show them.
 */
#include "art/palette.h"
#include "engine/render/sprite_renderer.h"
#include "tracking/view/controls_legend.h"
#include "tracking/view/count_down_display.h"
#include "tracking/view/module_screens.h"

namespace trellis {
namespace {

constexpr int kCornerOrder = 40;
constexpr int kBigScreenOrder = 50;

constexpr float kMargin = 12;
constexpr Vec2 kCornerPictureSize{228, 171};
constexpr float kCornerBorder = 8;
// Adding a number adds it to both axes, so the frame is 228 + 16 = 244 wide and 187 high.
// CornerPictureArea and the placing of the key legend count on this outer size, border included.
constexpr Vec2 kCornerSize = kCornerPictureSize + 2 * kCornerBorder;
constexpr Vec2 kBigPictureSize{880, 660};
constexpr float kBigBorder = 14;

// In body-point units, and behind every sprite.
constexpr float kBackdropDepth = 300;
constexpr int kBackdropOrder = -1000;

Placement AtBottomLeft(Vec2 position, Vec2 size) {
    // With anchor and pivot in the same corner, `position` is simply the gap between the parent's
    // bottom left corner and the rectangle's own.
    return {.position = position, .size = size, .anchor = anchor::kBottomLeft, .pivot = anchor::kBottomLeft};
}

CanvasGroup& AddHiddenGroup(Object& object) {
    // The group is hidden twice over, by an inactive object and by zero alpha, so showing it takes
    // both activation and a raised alpha.
    auto& group = object.SetActive(false).Add<CanvasGroup>();
    group.alpha = 0;
    return group;
}

// The rim lies over the picture and rounds its corners off.
PlayerPictureGraphic& AddFramedPicture(Object& frame, PlayerPicture& picture, float border) {
    // Radius and shadow grow with the border: the corner's 8 gives a radius of 24, the big frame's
    // 14 gives 42.
    const float radius = 3 * border;
    frame.Add<Image>(Shape{.radius = radius, .shadow = 2 * border}, art::kCream);
    auto& graphic = AddRect(frame, "Picture").Stretch(Vec2(border)).object.Add<PlayerPictureGraphic>(picture);
    // Added after the picture, so that it is drawn over it. Its ring is one unit wider than the
    // picture's inset, which leaves no gap between the two.
    AddRect(frame, "Rim")
        .Stretch()
        .object.Add<Image>(Shape{.radius = radius, .ring = border + 1}, art::kCream);
    return graphic;
}

Text& AddCaption(Object& plate, float size) {
    Text& text = AddRect(plate, "Caption").Stretch({28, 4}).object.Add<Text>();
    text.size = size;
    return text;
}

void BuildCurtain(Object& screen, ModuleScreens& screens) {
    // The negative inset pushes the curtain 4 units past the screen on each side.
    Object& curtain = AddRect(screen, "Curtain").Stretch(Vec2(-4)).object;
    screens.curtain = curtain.Add<Image>(Shape{.top = art::kBlueDark, .bottom = art::kNavy});
    curtain.Add<PointerTarget>();
    AddRect(screen, "Glow", {.size = {1500, 1000}})
        .object.Add<Image>(Shape{.radius = Shape::kRound, .softness = 400}, art::kBlueLight.WithAlpha(0.35F));
}

void BuildBigScreen(Object& canvas, ModuleScreens& screens, PlayerPicture& picture, MotionModuleV2& motion) {
    Object& screen = AddRect(canvas, "BigScreen").Stretch().object;
    screens.bigScreen = AddHiddenGroup(screen);
    // Curtain, glow and frame are added from back to front, as later children cover earlier ones.
    BuildCurtain(screen, screens);

    screens.bigFrame =
        AddRect(screen, "Frame", {.position = {0, -26}, .size = kBigPictureSize + 2 * kBigBorder});
    Object& frame = screens.bigFrame->object;
    screens.bigPicture = AddFramedPicture(frame, picture, kBigBorder);
    motion._bodyOutline = frame.AddChild("Outline");

    Object& plate =
        AddRect(frame, "Advice", {.position = {0, -22}, .size = {800, 76}, .anchor = anchor::kBottom}).object;
    screens.advicePlate = plate.Add<Image>(Shape{.radius = Shape::kRound, .border = 5, .shadow = 14});
    screens.advice = AddCaption(plate, 42);

    Object& title =
        AddRect(frame, "Paused", {.position = {0, 34}, .size = {400, 92}, .anchor = anchor::kTop}).object;
    title.Add<Image>(Shape{
        .radius = Shape::kRound, .top = art::kOrange, .bottom = art::kOrangeDark, .border = 5, .shadow = 14});
    screens.pauseTitle = AddCaption(title, 60);
    // Inactive on its own account, so raising the big screen does not bring the title up; this
    // object has to be activated as well.
    motion.reCalibrationCam = title.SetActive(false);
}

void BuildCorner(Object& canvas, ModuleScreens& screens, PlayerPicture& picture) {
    Object& frame = AddRect(canvas, "Corner", AtBottomLeft(Vec2(kMargin), kCornerSize)).object;
    screens.corner = AddHiddenGroup(frame);
    AddFramedPicture(frame, picture, kCornerBorder);
}

void BuildNotes(Object& canvas, ModuleScreens& screens, const ModuleHost& host) {
    // The corner frame reaches from 12 to 199 above the bottom edge; 187 + 24 = 211 puts the
    // legend one margin above it.
    screens.legend = AddRect(canvas, "Keys", AtBottomLeft({kMargin, kCornerSize.y + 2 * kMargin}, {})).object;
    screens.legend->Add<ControlsLegend>(host);

    // Over the small picture, which has nothing to show while the camera fails.
    Object& card =
        AddRect(canvas, "Problem", AtBottomLeft(Vec2(kMargin), {ModuleScreens::kProblemWidth, kCornerSize.y}))
            .object;
    screens.problemCard = AddHiddenGroup(card);
    card.Add<Image>(
        Shape{.radius = 26, .top = art::kRed, .bottom = art::kRedDark, .border = 5, .shadow = 14});
    screens.problem = AddCaption(card, 32);
    screens.problem->wrap = true;
}

}  // namespace

Rect CornerPictureArea(Vec2 canvasSize) {
    // The origin is the middle of the canvas, so a canvas of 1920 x 1080 gives (-948, -528) to
    // (-704, -341). This repeats by arithmetic the placement in BuildCorner; change the two
    // together.
    const Vec2 bottomLeft = -canvasSize / 2.F + Vec2(kMargin);
    return {bottomLeft, bottomLeft + kCornerSize};
}

void BuildModuleScreens(MotionModuleV2& motion, Object& bodySpace) {
    Object& root = motion.object.AddChild("ModuleScreens");
    auto& screens = root.Add<ModuleScreens>(motion);
    auto& picture = root.Add<PlayerPicture>(motion);
    BuildCorner(AddCanvas(root, "CornerCanvas", kCornerOrder).object, screens, picture);
    BuildBigScreen(AddCanvas(root, "CalibrationCanvas", kBigScreenOrder).object, screens, picture, motion);

    Object& front = AddCanvas(root, "CountDownCanvas", kCountDownOrder).object;
    // The notes share the count-down's canvas, so they are drawn in its order and not in the
    // corner's.
    BuildNotes(front, screens, motion.Host());
    motion._countDown = BuildCountDown(front, CountDownLanguage::Persian, MotionModuleV2::kCountDownSeconds);
    motion._countDownEN =
        BuildCountDown(front, CountDownLanguage::English, MotionModuleV2::kCountDownSeconds);

    screens.backdrop = bodySpace.AddChild("Backdrop", {0, 0, kBackdropDepth}).SetActive(false);
    screens.backdrop->Add<PlayerPictureRenderer>(picture).sortingOrder = kBackdropOrder;
    motion.rHandImg = bodySpace.AddChild("HandImage").SetActive(false);
    motion.rHandImg->Add<SpriteRenderer>(Sprite("ui/hand").WithHeight(140));
}

}  // namespace trellis
