#include "frame/hud/hud_builder.h"

#include <climits>

#include "art/sounds.h"
#include "art/widgets/confetti.h"
#include "art/widgets/effects.h"
#include "art/widgets/widgets.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "frame/buttons/hud_buttons.h"
#include "frame/delay_destroy.h"
#include "frame/hud/hud_readouts.h"
#include "frame/hud/point_mover.h"
#include "frame/localization/localize_text.h"
#include "frame/menu_choice.h"

namespace trellis {
namespace {

constexpr int kSortingOrder = 10;
using hud_layout::kBarStarSize;
using hud_layout::kStarBarLength;
using hud_layout::kTopRowY;

// Shrinks its object away a moment after each showing, whole until it goes rather than paler and paler.
class Fleeting : public DrawEffect {
public:
    void OnEnable() override {
        age_ = 0;
        zoom = 1;
    }
    void OnUpdate() override {
        age_ += Time().RealDelta();
        zoom = std::max(1 - Evaluate(Ease::InBack, InverseLerp(0.9F, 1.1F, age_)), 0.F);
    }

private:
    float age_ = 0;
};

// The score with the star bar, centred between the home button and the timer.
void BuildStarBar(HudCanvas& hud, HudReadouts& readouts, bool graded) {
    hud.starScoreUI = AddRect(hud.object, "StarBar",
                              {{hud_layout::kTopBarX, kTopRowY}, hud_layout::kTopBarSize, anchor::kTop})
                          .object;
    // The delay hides the tenth of a second for which a new HUD shows the bar.
    hud.starScoreUI->Add<art::Appear>(0.8F, 0.2F);
    Object& score = AddRect(*hud.starScoreUI, "Score").Stretch().object.SetActive(graded);
    const float barX = hud_layout::kTopBarSize.x / 2 - kBarStarSize / 2 - kStarBarLength / 2;
    Object& bar = AddRect(score, "Parts", {{barX, 0}, {kStarBarLength, 68}}).object;
    hud.scoreFill = art::ProgressBar(bar, {.size = {kStarBarLength, 34}});
    for (Handle<Image>& star : hud.stars) {
        star = art::Icon(bar, art::glyph::kStar,
                         {.at = {kStarBarLength / 2, -34},
                          .size = kBarStarSize,
                          .anchor = anchor::kTop,
                          .color = art::kSilver});
    }
    // The flying points hop onto the star on its right end, before the bar: as they come from the scene below
    // and mostly from its right, their way does not pass over the digits.
    Text& total = art::Badge(score, "",
                             {.name = "Total",
                              .at = {hud_layout::kScoreBadgeSize.x / 2, 0},
                              .size = hud_layout::kScoreBadgeSize,
                              .anchor = anchor::kLeft,
                              .color = art::kOrangeDark,
                              .icon = art::glyph::kGoldStar,
                              .iconAtEnd = true});
    readouts.total = Localize(total);
    hud.starPos = *total.object.Parent()->Find("Icon");
    hud.starLocalPos = hud.object.AddChild("Landing");
}

// The player's points against the opponent's, between their two faces, at the top of `parent`.
Text& BuildVersusBoard(Object& parent, std::string name) {
    Text& points =
        art::Badge(parent, "",
                   {.name = std::move(name), .at = {0, kTopRowY}, .size = {340, 88}, .anchor = anchor::kTop});
    Object& board = *points.object.Parent();
    points.rect.Stretch({60, 4});
    // The player's points come first, on the side where reading begins.
    for (const auto& [name, face, x] :
         {std::tuple{"PlayerFace", "icons/smiling-face-with-smiling-eyes", -165},
          {"OpponentFace", "icons/robot", 165}}) {
        MirrorForLanguage(art::Icon(board, face, {.name = name, .at = {x, 0}, .size = 104}).rect);
    }
    return Localize(points);
}

// Says by how much the score is about to change: under the score, or beside the level where there is none.
Object& BuildMarker(Object& parent, const char* sign, Color color, Vec2 at, Vec2 anchor) {
    Object& marker = AddRect(parent, sign, {at, hud_layout::kMarkerSize, anchor}).object;
    marker.Add<Image>(art::KeyShape(color));
    // Not right to left, which would put the sign after the number.
    art::Label(marker, sign, {.at = {0, 2}, .size = hud_layout::kMarkerSize - Vec2(24, 8), .textSize = 52});
    marker.Add<art::Appear>(0.2F);
    marker.Add<Fleeting>();
    return marker.SetActive(false);
}

void BuildMarkers(HudCanvas& hud, HudReadouts& readouts, bool graded) {
    const Vec2 size = hud_layout::kMarkerSize;
    if (graded) {
        // Just past the score, under the star bar's start, clear of the game's counters below the home
        // button.
        const Vec2 at{hud_layout::kScoreBadgeSize.x + hud_layout::kScoreToBar + size.x / 2,
                      -hud_layout::kScoreBadgeSize.y / 2 - size.y / 2 - 6};
        hud._scorePlus = BuildMarker(*hud.starScoreUI, "+", art::kGood, at, anchor::kLeft);
        hud._scoreMinus = BuildMarker(*hud.starScoreUI, "−", art::kBad, at, anchor::kLeft);
        return;
    }
    // Placed with the right column, beside the level's badge once there is one.
    hud._scorePlus = BuildMarker(hud.object, "+", art::kGood, {}, anchor::kTopRight);
    hud._scoreMinus = BuildMarker(hud.object, "−", art::kBad, {}, anchor::kTopRight);
    readouts.markers = {hud._scorePlus, hud._scoreMinus};
}

// Its numbers are written in the language's own digits.
Text& ColumnBadge(HudCanvas& hud, std::string name, const Sprite& icon, Color color, Vec2 anchor) {
    Text& label = Localize(art::Badge(hud.object, "",
                                      {.name = std::move(name),
                                       .size = hud_layout::kColumnBadgeSize,
                                       .anchor = anchor,
                                       .color = color,
                                       .icon = icon}));
    label.object.Parent()->Add<art::Appear>();
    return label;
}

void BuildRightColumn(HudCanvas& hud, HudReadouts& readouts) {
    hud._timerText = ColumnBadge(hud, "Timer", "icons/stopwatch", art::kPanelDark, anchor::kTopRight);
    hud._scoreText = ColumnBadge(hud, "Target", "icons/bullseye", art::kBlueDark, anchor::kTopRight);
    hud._lvlTextHud = ColumnBadge(hud, "Level", {}, art::kPanelDark, anchor::kTopRight);
    // The level's progress towards the next one fills the level's badge.
    Object& plate = *hud._lvlTextHud->object.Parent();
    const Shape glossy{.radius = Shape::kRound, .bottom = Rgb(0xE6DAFF), .gloss = 0.4F};
    hud.levelFill = AddRect(plate, "Fill").Stretch(Vec2(7)).object.Add<Image>(glossy, art::kPurple);
    hud.levelFill->fillMethod = FillMethod::Grow;
    hud.levelFill->fillAmount = 0;
    hud.levelFill->object.SetSiblingIndex(0);
    for (const Handle<Text>& label : {hud._timerText, hud._scoreText, hud._lvlTextHud}) {
        readouts.column.push_back(label->object.Parent()->SetActive(false));
    }
}

void BuildBanner(HudCanvas& hud) {
    hud._lvlText = Localize(art::Title(
        hud.object, "", {.name = "Banner", .at = {0, 240}, .textSize = 130, .color = art::kAccent}));
    hud._lvlText->object.SetActive(false).Add<art::Appear>(0.2F);
}

void BuildNotice(HudCanvas& hud) {
    Object& box =
        art::Panel(hud.object, {.name = "Notice", .at = {0, 215}, .size = {500, 150}, .radius = 60}).object;
    hud.notifTxt =
        Localize(art::Title(box, "", {.size = {440, 130}, .textSize = 104, .color = art::kTextDark}));
    auto& animator = box.Add<Animator>();
    animator.realTime = true;
    animator
        .AddState(AnimationClip("open", 0.3F).Scale("", {{0, Vec3(0)}, {0.2F, Vec3(1.1F)}, {0.3F, Vec3(1)}}))
        .AddState(AnimationClip("close", 0.25F).Scale("", {{0, Vec3(1)}, {0.25F, Vec3(0)}}));
    hud.notifAnim = animator;
    box.SetActive(false);
}

void BuildFlyingPoint(Object& point) {
    auto& mover = point.Add<PointMover>();
    mover._coin_Icon = art::Star(point, {.size = 110}).object;
    // Always a dip, which brings it up into the star: a hop upwards would leave the screen's top.
    mover._jumpPower1 = -100;
    mover._JumpPower2 = -220;
}

void BuildCelebration(Object& effect) {
    AddCanvas(effect, "Celebration", kSortingOrder - 1).object.Add<art::Confetti>();
    effect.Add<DelayDestroy>(art::Confetti::kSeconds);
}

}  // namespace

Text& AddHudCounter(HudCanvas& hud, std::string name, const Sprite& icon, Color color) {
    Text& label = ColumnBadge(hud, std::move(name), icon, color, anchor::kTopLeft);
    hud.object.Require<HudReadouts>().counters.push_back(*label.object.Parent());
    return label;
}

HudCanvas& BuildHud(Object& scene, const std::vector<ReqScores>& levelsReqScores) {
    Object& canvas = AddCanvas(scene, "Hud", kSortingOrder).object;
    canvas.Add<AudioSource>();
    auto& hud = canvas.Add<HudCanvas>();
    auto& readouts = canvas.Add<HudReadouts>();
    const bool graded = !levelsReqScores.empty();
    hud.levelsReqScores = graded
                              ? levelsReqScores
                              : std::vector<ReqScores>(MenuChoice::level + 1, {{INT_MAX, INT_MAX, INT_MAX}});
    hud.sfxClips = {"", art::sound::kHoverFill, art::sound::kConfirm, art::sound::kPoint, art::sound::kWrong};
    hud.pointPrefab = BuildFlyingPoint;
    hud._celebrationVfx = BuildCelebration;

    BuildStarBar(hud, readouts, graded);
    readouts.versus = BuildVersusBoard(canvas, "Versus");
    BuildRightColumn(hud, readouts);
    BuildMarkers(hud, readouts, graded);
    BuildBanner(hud);
    BuildNotice(hud);
    hud.backBtn = AddHomeBtn(canvas);
    BuildEndScreen(hud, graded);
    // Over the end screen's dimmer, a match's final points.
    readouts.finalVersus = BuildVersusBoard(*hud._end, "FinalPoints");
    readouts.finalVersus->object.Parent()->SetActive(false);
    return hud;
}

}  // namespace trellis
