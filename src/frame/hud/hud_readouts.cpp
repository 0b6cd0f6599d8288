/*
 * Refreshes the HUD's looks from HudCanvas's state in each late update and spots changes by
 * comparing with what it showed before. Label boxes are switched on or off first, since the layout
 * skips hidden ones; then the top bar, the column and the counters are placed, and the markers
 * last, as they stand beside a placed box. The versus points, newly lit stars and the timer
 * follow, with a short pop for changes that should be noticed.
 */
#include "frame/hud/hud_readouts.h"

#include "art/palette.h"
#include "art/sounds.h"
#include "art/widgets/widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/numerals.h"
#include "engine/ui/text.h"
#include "engine/ui/typesetting.h"
#include "engine/ui/utf8.h"
#include "frame/game_controller.h"

namespace trellis {
namespace {

void Pop(Object& object, float punch) {
    // A punch cut short would leave its half-way scale as the new base, so running tweens end and
    // the scale returns to 1 first.
    tween::KillAll(object);
    tween::PunchScale(object.SetLocalScale(1), Vec3(punch), 0.45F, 5, 0.3F).InRealTime();
}

}  // namespace

void HudReadouts::OnLateUpdate() {
    total->text = Numeral(hud_.Score());
    for (const Handle<Text>& label : {hud_._scoreText, hud_._lvlTextHud}) {
        label->object.Parent()->SetActive(!label->text.empty());
    }
    LayOut();
    ShowVersusPoints();
    CelebrateNewStars();
    WarnOfTimeOut();
}

void HudReadouts::LayOut() {
    using namespace hud_layout;
    // A narrow screen shrinks the top bar to fit between the home button and the column.
    const float width = CanvasSize(GetWorld()).x;
    // On a canvas 1300 wide, 1300 - 150 - 276 leaves 874 for a bar of 1058, so it shrinks to about
    // 0.83; from 1484 up it keeps its full size.
    const float room = width - kLeftRoom - kRightRoom;
    RectTransform::Of(*hud_.starScoreUI)
        .SetAnchoredPosition({kTopBarX, kTopRowY})
        .object.SetLocalScale(std::min(1.0F, room / kTopBarSize.x));
    hud_.starLocalPos->SetPosition(hud_.starPos->Position());

    for (const Handle<Object>& box : counters) box->SetActive(GameController::instace->_gameStarted);
    WidenToFit(*hud_._scoreText->object.Parent());
    Stack(column, kColumnTop, -1, kColumnInset);
    for (const Handle<Object>& box : counters) WidenToFit(*box);
    Stack(counters, kCountersTop, 1, kCountersInset);
    PlaceMarkers();
}

void HudReadouts::WidenToFit(Object& box) {
    using namespace hud_layout;
    Text& label = *box.GetInChildren<Text>();
    const TextLayout& layout = label.Layout();
    // Without a laid-out size the division below would be by 0.
    if (label.text.empty() || layout.size <= 0) return;
    // The width that the text would take unshrunk.
    const float natural = layout.extent.x * label.size / layout.size;
    RectTransform& plate = RectTransform::Of(box);
    const float around = plate.Size().x - label.rect.Size().x;
    // Text shrunk from size 40 to 30 that measures 150 would take 200 unshrunk; with 60 around the
    // label the plate becomes 262, inside the limits of 210 and 340.
    const float width = Clamp(std::ceil(natural) + 2 + around, kColumnBadgeSize.x, kCounterMaxWidth);
    if (width == plate.Size().x) return;
    plate.SetSize({width, plate.Size().y});
    label.rect.SetSize({width - around, label.rect.Size().y});
}

void HudReadouts::PlaceMarkers() {
    using namespace hud_layout;
    if (markers.empty()) return;
    Object& level = *hud_._lvlTextHud->object.Parent();
    Object* beside = level.IsActive() ? &level : nullptr;
    for (const Handle<Object>& box : column) {
        if (!level.IsActive() && box->IsActive()) beside = &*box;
    }
    // With the column empty, where its first box would stand.
    Vec2 edge{-kColumnInset - kColumnBadgeSize.x, -kColumnTop - kColumnBadgeSize.y / 2};
    if (beside) {
        const RectTransform& rect = RectTransform::Of(*beside);
        edge = rect.AnchoredPosition() - Vec2(rect.Size().x / 2, 0);
    }
    for (const Handle<Object>& marker : markers) {
        // The offset is 22.8 + 12 + 64 = 98.8, so with an empty column the markers centre on x
        // -234 - 98.8 = -332.8. They share one spot.
        RectTransform::Of(*marker).SetAnchoredPosition(edge -
                                                       Vec2(kIconOverhang + 12 + kMarkerSize.x / 2, 0));
    }
}

void HudReadouts::Stack(const std::vector<Handle<Object>>& boxes, float top, float side, float inset) {
    using namespace hud_layout;
    for (const Handle<Object>& box : boxes) {
        if (!box->IsActive()) continue;
        RectTransform& rect = RectTransform::Of(*box);
        // A box of 210 by 76 at the head of the right column centres on x -(24 + 105) = -129 and y
        // -28 - 38 = -66; the next starts at 28 + 76 + 10 = 114.
        rect.SetAnchoredPosition({side * (inset + rect.Size().x / 2), -top - rect.Size().y / 2});
        top += rect.Size().y + kColumnGap;
    }
}

// From the start of a match, or else from the first point on, as a race has none.
void HudReadouts::ShowVersusPoints() {
    const GameController& game = *GameController::instace;
    const bool anyPoints = hud_.PlayerPoints() + hud_.OpponentPoints() > 0;
    const bool shown = anyPoints || (pointsFromStart && game._gameStarted);
    Object& board = *versus->object.Parent();
    const bool match = shown && game.winLoseGame;
    board.SetActive(match && !hud_.EndStars());
    const std::string points =
        WithShownDigits(fmt::format("{}  :  {}", hud_.PlayerPoints(), hud_.OpponentPoints()));
    // The exchange stores the new text and returns the old, so the board pops only when the points
    // change.
    if (std::exchange(versus->text, points) != points) Pop(board, 0.2F);

    // The end card of a match stands lower, below its final points.
    const bool final = pointsFromStart && game.winLoseGame && hud_.EndStars();
    finalVersus->object.Parent()->SetActive(final);
    finalVersus->text = points;
    RectTransform& card = RectTransform::Of(*endCard);
    card.SetAnchoredPosition(
        {card.AnchoredPosition().x, final ? hud_layout::kEndCardUnderPoints : hud_layout::kEndCardY});
}

void HudReadouts::CelebrateNewStars() {
    for (std::size_t j = 0; j < lit_.size(); ++j) {
        // GetScore's change of colour is the signal; lit_ keeps a star from popping again in each
        // later frame.
        if (lit_[j] || hud_.stars[j]->color != Color{}) continue;
        lit_[j] = true;
        hud_.stars[j]->sprite = art::glyph::kGoldStar;
        Pop(hud_.stars[j]->object, 0.9F);
        if (!hud_.EndStars()) PlaySound(*this, art::sound::kSparkle);
    }
}

void HudReadouts::WarnOfTimeOut() {
    Text& timer = *hud_._timerText;
    if (std::exchange(shownTime_, timer.text) == timer.text) return;
    // Counts characters rather than bytes, as a digit outside ASCII takes more than one byte: 9 to
    // 0 turn red, 10 does not.
    const bool lastSeconds = Utf8Length(timer.text) == 1;
    timer.color = lastSeconds ? art::kRedLight : art::kTextLight;
    if (lastSeconds) Pop(timer.object, 0.4F);
}

}  // namespace trellis
