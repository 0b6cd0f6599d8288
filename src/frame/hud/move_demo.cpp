/*
 * Puts a card on a hint banner, in which a small figure acts out a move. Each update advances a
 * clock, lets the script turn its seconds into an intent and steps the skeleton; painting only
 * reads the resulting pose. The figure sits in the card and the card in the hint, so the picture
 * is placed by moving the figure's parent.
 */
#include "frame/hud/move_demo.h"

#include "art/widgets/widgets.h"
#include "frame/game_scene.h"
#include "tracking/view/player_picture.h"
#include "tracking/view/stand_in_figure.h"

namespace trellis {
namespace {

// In body-point units: high enough for a jump.
const Vec2 kStageSize{1440, 1440};
const Vec2 kCardSize{330, 390};
constexpr float kAsideScale = 0.7F;
constexpr float kEdgeMargin = 20;
// How far the card's foot stands above the hint's.
constexpr float kFootRise = 7;

}  // namespace

void MoveDemo::Hide() {
    art::Dismiss(hint_);
}

MoveDemo& MoveDemo::KeepAside(std::optional<float> clearOf) {
    asideOf_ = clearOf;
    object.Parent()->SetLocalScale(kAsideScale).SetLocalPosition({472, 85, 0});
    PlaceAside();
    return *this;
}

void MoveDemo::PlaceAside() {
    if (!asideOf_) return;
    const float right = CanvasSize(GetWorld()).x / 2 - kEdgeMargin;
    // On a canvas 1440 units wide, `right` is 700: a clearOf of 535 leaves 165 units and gives
    // 0.5, while 300 would give 1.21 and is held at 0.7. A clearOf past `right` gives 0 instead of
    // a negative scale.
    const float scale = Clamp((right - *asideOf_) / kCardSize.x, 0.F, kAsideScale);
    const RectTransform& hint = RectTransform::Of(hint_);
    // The card's position is relative to the hint, so x takes off the hint's centre, and y counts
    // up from the hint's lower edge by half the scaled card.
    const Vec2 at{right - kCardSize.x * scale / 2 - hint.WorldCenter().x,
                  kFootRise - hint.Size().y / 2 + kCardSize.y * scale / 2};
    object.Parent()->SetLocalScale(scale).SetLocalPosition(Vec3(at, 0));
}

void MoveDemo::OnUpdate() {
    // The screen may change its shape.
    PlaceAside();
    const float step = Time().Delta() * speed;
    // The clock moves before the call, so the script first sees one step and not 0. The same step
    // drives the body, which keeps both in time at any `speed`.
    script_(seconds_ += step, child_.intent);
    child_.Step(step);
}

void MoveDemo::Paint(UiPainter& painter) const {
    Sketch sketch(kStageSize);
    SketchStandIn(sketch, child_.Pose());
    PaintSketch(painter, std::move(sketch), rect.LocalRect());
}

MoveDemo& AddMoveDemo(HudCanvas& hud, const std::string& key, const std::string& icon, MoveScript script) {
    Object& hint = AddHint(hud, key, {.icon = icon, .at = {0, -372}, .width = 660});
    Object& card = art::Panel(hint, {.name = "Card", .at = {415, 275}, .size = kCardSize}).object;
    art::Panel(card, {.size = {298, 358}, .color = art::kPaleSky, .radius = 28, .flat = true});
    auto& demo = AddRect(card, "Child", {.position = {0, -20}, .size = Vec2(400)})
                     .object.Add<MoveDemo>(hint, std::move(script));
    hud.ended.Connect(demo, [&demo](int) { demo.Hide(); });
    return demo;
}

}  // namespace trellis
