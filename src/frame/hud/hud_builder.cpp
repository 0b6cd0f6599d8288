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
constexpr float kTopRowY = -66;
constexpr float kRightColumnX = -108;

// Fades its object out a moment after each showing.
class Fleeting : public DrawEffect {
public:
    void OnEnable() override {
        age_ = 0;
        alpha = 1;
    }
    void OnUpdate() override {
        age_ += Time().RealDelta();
        alpha = InverseLerp(1.1F, 0.8F, age_);
    }

private:
    float age_ = 0;
};

void BuildStarBar(HudCanvas& hud, HudReadouts& readouts, bool graded) {
    hud.starScoreUI = AddRect(hud.object, "StarBar", {{-12, kTopRowY}, {740, 68}, anchor::kTop}).object;
    // The delay hides the tenth of a second for which a new HUD shows the bar.
    hud.starScoreUI->Add<art::Appear>(0.8F, 0.2F);
    Object& bar = AddRect(*hud.starScoreUI, "Parts").Stretch().object.SetActive(graded);
    hud.scoreFill = art::ProgressBar(bar, {.size = {740, 34}});
    for (Handle<Image>& star : hud.stars) {
        star = art::Icon(bar, art::glyph::kStar,
                         {.at = {370, -34}, .size = 72, .anchor = anchor::kTop, .color = art::kSilver});
    }
    hud.starPos = AddRect(bar, "Total", {{-408, 0}, {112, 92}}).object;
    hud.starPos->Add<Image>(art::KeyShape(art::kOrange));
    readouts.total =
        Localize(art::Label(*hud.starPos, "0", {.at = {0, 2}, .size = {92, 76}, .textSize = 54}));
    hud.starLocalPos = hud.object.AddChild("Landing");
}

void BuildScoreboard(HudCanvas& hud, HudReadouts& readouts) {
    Text& points = art::Badge(
        hud.object, "", {.name = "Versus", .at = {0, kTopRowY}, .size = {340, 88}, .anchor = anchor::kTop});
    Object& board = *points.object.Parent();
    points.rect.Stretch({60, 4});
    // The player's points come first, on the side where reading begins.
    for (const auto& [name, face, x] :
         {std::tuple{"PlayerFace", "icons/smiling-face-with-smiling-eyes", -165},
          {"OpponentFace", "icons/robot", 165}}) {
        MirrorForLanguage(art::Icon(board, face, {.name = name, .at = {x, 0}, .size = 104}).rect);
    }
    readouts.versus = Localize(points);
}

// Its numbers are written in the language's own digits.
Text& RightBadge(HudCanvas& hud, std::string name, float y, Color color, const Sprite& icon) {
    return Localize(art::Badge(hud.object, "",
                               {.name = std::move(name),
                                .at = {kRightColumnX, y},
                                .size = {164, 76},
                                .anchor = anchor::kTopRight,
                                .color = color,
                                .icon = icon}));
}

Object& BuildMarker(HudCanvas& hud, const char* sign, Color color, float y) {
    Object& marker =
        AddRect(hud.object, sign, {{kRightColumnX - 160, y}, {92, 92}, anchor::kTopRight}).object;
    marker.Add<Image>(art::KeyShape(color));
    art::Label(marker, sign, {.at = {0, 2}, .textSize = 92});
    marker.Add<art::Appear>(0.2F);
    marker.Add<Fleeting>();
    return marker.SetActive(false);
}

void BuildRightColumn(HudCanvas& hud) {
    hud._timerText = RightBadge(hud, "Timer", kTopRowY, art::kPanelDark, "icons/stopwatch");
    hud._scoreText = RightBadge(hud, "Score", kTopRowY - 96, art::kBlueDark, "icons/bullseye");
    hud._lvlTextHud = RightBadge(hud, "Level", kTopRowY - 192, art::kPurpleDark, {});
    hud._scorePlus = BuildMarker(hud, "+", art::kGood, kTopRowY - 96);
    hud._scoreMinus = BuildMarker(hud, "−", art::kBad, kTopRowY - 192);
    for (const Handle<Text>& label : {hud._timerText, hud._scoreText, hud._lvlTextHud}) {
        label->object.Parent()->SetActive(false).Add<art::Appear>();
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
    mover._jumpPower1 = 90;
    mover._JumpPower2 = -90;
}

void BuildCelebration(Object& effect) {
    AddCanvas(effect, "Celebration", kSortingOrder - 1).object.Add<art::Confetti>();
    effect.Add<DelayDestroy>(art::Confetti::kSeconds);
}

}  // namespace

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
    BuildScoreboard(hud, readouts);
    BuildRightColumn(hud);
    BuildBanner(hud);
    BuildNotice(hud);
    hud.backBtn = AddHomeBtn(canvas);
    BuildEndScreen(hud, graded);
    return hud;
}

}  // namespace trellis
