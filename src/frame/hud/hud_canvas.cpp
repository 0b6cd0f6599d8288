/*
 * Keeps the HUD's live numbers during a play. GetScore changes the score, the bar and its stars
 * together; Launch sends out a flying point or, in versus mode, calls GetScore at once, while
 * AddVersusPoint keeps a separate pair of totals. OnStart has to pick the level's thresholds
 * before the bar means anything. Once earnedStars_ holds a value, scoring, launches, announcements
 * and versus points are dropped. Timed effects run as sequences that change the widgets between
 * waits.
 */
#include "frame/hud/hud_canvas.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/numerals.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/game_controller.h"
#include "frame/hud/hud_readouts.h"
#include "frame/hud/point_mover.h"
#include "frame/localization/localize_text.h"
#include "frame/menu_choice.h"
#include "frame/progress.h"

namespace trellis {
namespace {

using hud_layout::kStarBarLength;
constexpr float kStarMarkerY = -34;
constexpr float kStarMarkerGap = 8;
constexpr float kSmallestStarMarker = 44;
constexpr float kPointNoticeSeconds = 2;

float Share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

// Round the models that `object` shows, in canvas units from the screen's middle.
Bounds CanvasBox(const Camera& camera, const Object& object) {
    Bounds box = Bounds::Empty();
    for (const MeshRenderer* part : object.GetAllInChildren<MeshRenderer>()) {
        if (!part->IsEnabled() || !part->object.IsActiveInHierarchy()) continue;
        // The corners of each part's own box, turned with it: close round a figure's limbs, and cheap.
        const Bounds own = part->LocalBounds();
        // The bits of `corner` pick max or min for each axis: 5 is binary 101, so it takes max x,
        // min y and max z.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 at{corner & 1 ? own.max.x : own.min.x, corner & 2 ? own.max.y : own.min.y,
                          corner & 4 ? own.max.z : own.min.z};
            box.Include(Vec3(camera.WorldToCanvas(part->object.TransformPoint(at)), 0));
        }
    }
    return box;
}

}  // namespace

std::string LocalizedLevel(int level) {
    return Localized("level", {Numeral(level)});
}

void HudCanvas::OnCreate() {
    Instance = this;
    audioS = object.Get<AudioSource>();
}

void HudCanvas::OnStart() {
    _currentScore = 0;
    reqScores = levelsReqScores.at(MenuChoice::level).reqStars;
    _totalReqScore = reqScores[2];
    TimerBox().SetActive(false);
    PlaceStarMarkers();
    backBtn->SetActive(GameController::instace->_gameStarted);
    // _gameStarted is read afresh after the wait, so a play that starts within that tenth of a
    // second keeps its score on show.
    After(Seconds(0.1F), [this] {
        starLocalPos->SetPosition(starPos->Position());
        if (!GameController::instace->_gameStarted) starScoreUI->SetActive(false);
    });
}

void HudCanvas::PlaceStarMarkers() {
    // The third star belongs at the bar's right end, 370, and is not moved here; its place only
    // counts for the spacing. With thresholds 10, 20 and 40 the others go to (0.25 - 0.5) * 740 =
    // -185 and to 0.
    std::array<float, 3> xs{0, 0, kStarBarLength / 2};
    for (int j = 0; j < 2; ++j) {
        xs[j] = (Share(reqScores[j], _totalReqScore) - 0.5F) * kStarBarLength;
        stars[j]->rect.SetAnchoredPosition({xs[j], kStarMarkerY});
    }
    // Thresholds close together would jam their stars into one blot: each shrinks to the room between it and
    // its neighbours, but stays large enough to tell lit from unlit.
    float room = hud_layout::kBarStarSize;
    for (std::size_t j = 1; j < xs.size(); ++j) room = std::min(room, xs[j] - xs[j - 1] - kStarMarkerGap);
    // Thresholds 30, 32 and 40 put the first two stars at 185 and 222, which leaves 37 - 8 = 29,
    // so the size becomes 44.
    const float size = std::max(room, kSmallestStarMarker);
    for (const Handle<Image>& star : stars) star->rect.SetSize(Vec2(size));
}

void HudCanvas::GetScore(int c) {
    if (earnedStars_) return;
    _currentScore = std::max(0, _currentScore + c);
    // In versus mode the number still changes, but the bar and its stars stay as they are.
    if (GameController::instace->winLoseGame) return;
    scoreFill->fillAmount = Share(_currentScore, _totalReqScore);
    for (std::size_t j = 0; j < reqScores.size(); ++j) {
        // The default colour marks a star as lit, and HudReadouts watches for it. Nothing here
        // turns it back, so a star stays lit when a negative `c` takes the score below its
        // threshold again.
        if (reqScores[j] <= _currentScore) stars[j]->color = Color{};
    }
}

void HudCanvas::GiveStar(Vec3 pos, int point, bool isLocalPos, float starScale) {
    Launch(pos, point, isLocalPos, starScale);
}

// Returns null when no point flies, either because the end screen is open or because versus mode
// has scored 1 at once, whatever `point` says. Callers must check before they steer the mover.
PointMover* HudCanvas::Launch(Vec3 pos, int point, bool isLocalPos, float starScale) {
    if (earnedStars_) return nullptr;
    if (GameController::instace->winLoseGame) {
        GetScore(1);
        return nullptr;
    }
    Object& copy = object.Instantiate(pointPrefab);
    auto& mover = copy.Require<PointMover>();
    mover.Set(pos, *starLocalPos, *starPos, point, starScale);
    if (isLocalPos) copy.SetLocalPosition(pos);
    return &mover;
}

void HudCanvas::GiveStarFromScene(Vec3 worldPos, int point, float starScale, const Object* clearOf) {
    const Camera* camera = Camera::Main(GetWorld());
    PointMover* mover =
        Launch(camera ? Vec3(camera->WorldToCanvas(worldPos), 0) : Vec3(0), point, true, starScale);
    if (!mover || !camera || !clearOf) return;
    // Below the top row, whose numbers it would cover on its way along.
    const Vec2 screen = CanvasSize(GetWorld()) / 2.F;
    const RectTransform& row = RectTransform::Of(*starScoreUI);
    const Bounds below{Vec3(-screen, 0), {screen.x, row.WorldCenter().y - row.Size().y / 2, 0}};
    // With no way round, it scores without flying rather than hide what the player watches.
    if (!mover->KeepClearOf(CanvasBox(*camera, *clearOf), below)) mover->LandNow();
}

void HudCanvas::AnnounceScore(int points, std::function<void()> apply) {
    if (!earnedStars_) announced_.push_back({std::move(apply), RunAsync(Announce(points))});
}

// Each announcement waits equally long, so they finish in the order they began and the front entry
// is the one that is due.
Sequence HudCanvas::Announce(int points) {
    const Handle<Object> marker = points >= 0 ? _scorePlus : _scoreMinus;
    marker->GetInChildren<Text>()->text = (points >= 0 ? "+" : "−") + Numeral(std::abs(points));
    marker->SetActive(false);
    co_await Milliseconds(1);
    marker->SetActive(true);
    co_await Milliseconds(1000);
    ApplyOldestAnnounced();
}

// Needs at least one entry. The entry leaves the list before `apply` runs, so an `apply` that
// announces something itself finds the list in order. Stopping the wait keeps it from taking the
// next entry later, when this is called ahead of time.
void HudCanvas::ApplyOldestAnnounced() {
    const Announced oldest = std::move(announced_.front());
    announced_.erase(announced_.begin());
    oldest.wait.Stop();
    if (oldest.apply) oldest.apply();
}

Object& HudCanvas::TimerBox() const {
    return *_timerText->object.Parent();
}

void HudCanvas::ShowTime(int seconds) {
    TimerBox().SetActive(true);
    _timerText->text = Numeral(seconds);
}

void HudCanvas::StartTimer(int time) {
    // Two countdowns at once would both write _remainedTime and both end the play, so the old one
    // stops before its handle is replaced.
    _timerCorutine.Stop();
    _timerCorutine = Run(CountDown(time));
    Progress(Settings(), MenuChoice::selectedGame).AddPlayTime(time);
}

Sequence HudCanvas::CountDown(int time) {
    // Each second is due by the start's clock, so that late frames do not add up.
    double due = Time().RealNow();
    // With `time` 3 this shows 3, 2, 1 and 0, each for a second, and leaves the loop four seconds
    // after the start with _remainedTime at 0.
    for (_remainedTime = time;; --_remainedTime) {
        ShowTime(_remainedTime);
        co_await RealSeconds(static_cast<float>(++due - Time().RealNow()));
        if (_remainedTime <= 0) break;
    }
    // The controller of this HUD's own scene: once "home" has added the menu, the newest controller is the
    // menu's, and ending that would grade the menu and skip the game's own time-out.
    GameController* own = object.SceneRoot().GetInChildren<GameController>();
    (own ? *own : *GameController::instace).EndTime();
}

void HudCanvas::PlayerGetPoint(int point, bool showNotif) {
    AddVersusPoint(true, point, showNotif);
}

void HudCanvas::OpponentGetPoint(int point, bool showNotif) {
    AddVersusPoint(false, point, showNotif);
}

void HudCanvas::AddVersusPoint(bool toPlayer, int point, bool showNotif) {
    if (earnedStars_) return;
    (toPlayer ? _playerPoints : _opponentPoints) += point;
    if (showNotif)
        ShowNotif(WithShownDigits(fmt::format("{}   -   {}", _playerPoints, _opponentPoints)),
                  kPointNoticeSeconds);
    PlaySfx(toPlayer ? kPlayerPointSfx : kOpponentPointSfx);
    // Raised last, so that listeners already read the new totals.
    pointScored.Raise(toPlayer);
}

void HudCanvas::SetWin() {
    _playerPoints = 1;
    _opponentPoints = 0;
}

void HudCanvas::SetLose() {
    _playerPoints = 0;
    _opponentPoints = 1;
}

void HudCanvas::ShowNotif(const std::string& txt, float delay) {
    Run(Notify(txt, delay));
}

// Takes the text by value because the sequence goes on after ShowNotif has returned, when its
// caller's string may be gone.
Sequence HudCanvas::Notify(std::string txt, float delay) {
    notifAnim->object.SetActive(true);
    notifAnim->Play("open");
    notifTxt->text = txt;
    co_await Seconds(delay);
    notifAnim->Play("close");
    co_await RealSeconds(1);
    notifAnim->object.SetActive(false);
}

void HudCanvas::ShowStartTexts() {
    Run(FlashStartTexts());
}

Sequence HudCanvas::FlashStartTexts() {
    co_await Seconds(1);
    _startText1->SetActive(true);
    _startText2->SetActive(true);
    co_await Seconds(5);
    _startText1->SetActive(false);
    _startText2->SetActive(false);
}

void HudCanvas::ShowBackBtn() {
    backBtn->SetActive(true);
}

void HudCanvas::PlaySfx(int index) {
    audioS->PlayOneShot(sfxClips.at(index));
}

}  // namespace trellis
