/*
 * Leads the player through one wave of cards and hands the points to the HUD. OnStart must have
 * filled Wave before StartGame shows the first card; from then on the cards drive the play. Each
 * one calls CheckForJumpPos before its final approach and CheckPos on arrival, and one of these
 * two moves currentStep on. Gather collects into point and maxPoint, which AddScore receives as
 * copies.
 */
#include "games/action/pose_match/game_controller_pose_game.h"

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/numerals.h"
#include "engine/ui/text.h"
#include "frame/hud/hud_canvas.h"
#include "tracking/pose_game/motion_module.h"

namespace trellis::PoseGame {
namespace {

constexpr int kJumpPoints = 2;
constexpr int kObjectPoints = 2;
constexpr int kJumpLatchMilliseconds = 1000;
// The module sees a jump in feet that rise fast enough from one fixed step to the next, which those of a
// smaller player in the picture do not: such a player is asked to come closer.
constexpr float kSmallestPlayer = 0.8F;
constexpr int kLongCardMilliseconds = 2500;
// Also the wait before the game ends, so that the last rating is seen. With a poseMoveDuration of
// 3.2 the closest cards are compared about 3.3 seconds apart, which leaves time to take one rating
// down before the next.
constexpr int kRatingMilliseconds = 3001;

}  // namespace

void GameController_PoseGame::OnStart() {
    _instance = this;
    smallestPlayer = kSmallestPlayer;
    HideGameHUD();
    SetWaveIndex(WaveIndex);
}

void GameController_PoseGame::StartGame() {
    GameController::StartGame();
    HudCanvas::Instance->object.SetActive(true);
    point = maxPoint = 0;
    ShowCurrentCard();
}

void GameController_PoseGame::SetWaveIndex(int index) {
    const std::string name = fmt::format("Wave {}", index);
    const Object* wave = WaveContainer->Find(name);
    if (!wave) return LogInfo("Wave named '{}' not found as child of '{}'.", name, WaveContainer->name);
    const std::vector<PosImg*> cards = wave->GetAllInChildren<PosImg>();
    Wave.assign(cards.begin(), cards.end());
}

PosImg* GameController_PoseGame::CardAt(int step) const {
    return step < std::ssize(Wave) ? Wave[step].Get() : nullptr;
}

void GameController_PoseGame::ShowCurrentCard() {
    if (PosImg* card = CardAt(currentStep)) card->object.SetActive(true);
}

Sequence GameController_PoseGame::MakeNextPos() {
    co_await Seconds(0.1F);
    ++currentStep;
    if (IsPlaying()) ShowCurrentCard();
}

void GameController_PoseGame::CheckForJumpPos() {
    PosImg* current = CardAt(currentStep);
    const PosImg* next = CardAt(currentStep + 1);
    if (current && (current->needJump || (next && next->needJump))) RunAsync(StartNextEarly(current));
}

Sequence GameController_PoseGame::StartNextEarly(Handle<PosImg> card) {
    if (card->isLong) co_await Milliseconds(kLongCardMilliseconds);
    // Set before the step moves on, so that the card's last CheckPos does not move it again and
    // skip a card.
    card->madeNextStep = true;
    Run(MakeNextPos());
}

void GameController_PoseGame::CheckPos(PosImg& card, bool justCheck) {
    if (!IsPlaying()) return;
    // The flag keeps a long card's later comparisons from starting a second stopwatch: with a
    // longCount of 3 they come after 0.5 and 1 second, and it runs for 1.5.
    if (card.isLong && !stopwatcIsActive)
        Run(StartStopwatch(static_cast<float>(card.longCount) * PosImg::kCheckGapSeconds, card.watchSign));

    // The sums may already hold earlier comparisons of a long card, so listeners get the
    // difference, which is this comparison alone.
    const int pointBefore = point;
    const int maxBefore = maxPoint;
    card.needJump ? Gather(isJumpig, kJumpPoints) : ComparePose(card);
    for (const Handle<AddedObj>& bonus : card.Bonuses) Gather(bonus->Hited, kObjectPoints);
    for (const Handle<AddedObj>& malus : card.Maluses) Gather(!malus->Hited, kObjectPoints);
    checked.Raise(point - pointBefore, maxPoint - maxBefore);
    if (justCheck) return;

    // The exchange empties the sums as it hands them over, so the next card gathers from zero
    // while AddScore is still waiting.
    if (point >= 1) RunAsync(AddScore(std::exchange(point, 0), std::exchange(maxPoint, 0)));
    if (!card.madeNextStep) Run(MakeNextPos());
    if (&card == Wave.back().Get()) After(Milliseconds(kRatingMilliseconds), [this] { EndGame(); });
}

void GameController_PoseGame::Gather(bool earned, int worth) {
    if (earned) point += worth;
    maxPoint += worth;
}

// Depth is dropped, so only the place in x and y counts. The distances must all be in `dis` before
// CompareLine reads them. Shoulders and hips are judged with the torso, which is why the arm and
// leg lines begin at elbow and knee. Head and lines give six points at most.
void GameController_PoseGame::ComparePose(PosImg& card) {
    for (int i = 0; i < kPointCount; ++i)
        card.dis[i] = glm::distance(Vec2(card.bodyPoints[i]->Position()), Vec2(bodyPoints[i]->Position()));

    const bool headMatches = card.dis[kHead] < acceptableRange[kHead];
    auto& head = card.bodyPoints[kHead]->Require<Renderer>();
    head.color = headMatches ? greenMat : redMat;
    head.SetEnabled(true);
    head.object.SetPosition(bodyPoints[kHead]->Position());
    Gather(headMatches, 1);

    CompareLine(card, *card.torsoLine, {kRightShoulder, kLeftShoulder, kLeftHip, kRightHip, kRightShoulder});
    CompareLine(card, *card.LArmLine, {kLeftElbow, kLeftWrist});
    CompareLine(card, *card.RArmLine, {kRightElbow, kRightWrist});
    CompareLine(card, *card.RLegLine, {kRightKnee, kRightAnkle});
    CompareLine(card, *card.LLegLine, {kLeftKnee, kLeftAnkle});
}

// Redraws the line through the player's own points, and earns its single point only if all of them
// are in range. The loop goes on after a miss because the line still needs the remaining points.
void GameController_PoseGame::CompareLine(PosImg& card, LineRenderer& line,
                                          std::initializer_list<Point> points) {
    bool matches = true;
    line.points.clear();
    for (const Point i : points) {
        line.points.push_back(bodyPoints[i]->Position());
        matches = matches && card.dis[i] < acceptableRange[i];
    }
    line.color = matches ? greenNeon : redNeon;
    Gather(matches, 1);
}

// Out of six points, 6 is excellent, 5 (0.83) is verygood, 4 (0.67) and 3 (0.5) are good, and 2
// gets no rating. AddScore runs only with a point earned, so `maximum` is not zero here.
Handle<Object> GameController_PoseGame::RatingOf(int points, int maximum) const {
    // Widening the share puts exactly 0.9 and 0.7 in the class below.
    const double share = static_cast<float>(points) / static_cast<float>(maximum);
    if (share > 0.9) return excellent;
    if (share >= 0.7) return verygood;
    return share >= 0.5 ? good : Handle<Object>();
}

Sequence GameController_PoseGame::AddScore(int points, int maximum) {
    HudCanvas& hud = *HudCanvas::Instance;
    if (const Handle<Object> rating = RatingOf(points, maximum)) rating->SetActive(true);
    // Works on the copies, since point and maxPoint may hold the next card's sums by the time the
    // HUD calls back.
    hud.AnnounceScore(points, [this, &hud, points, maximum] {
        _score += points;
        maxScore += maximum;
        LogInfo("{}/{}", _score, maxScore);
        hud._scoreText->text = Numeral(_score);
        // The HUD's score too, which the end screen grades: without it every play would earn no star and
        // the later levels, which open with three stars, would stay shut.
        hud.GetScore(points);
    });
    co_await Milliseconds(kRatingMilliseconds);
    for (const Handle<Object>& rating : {excellent, verygood, good}) rating->SetActive(false);
}

Sequence GameController_PoseGame::StartStopwatch(float seconds, Handle<Object> sign) {
    stopwatcIsActive = true;
    stopwatch->SetActive(true);
    for (float elapsed = 0; elapsed <= seconds; elapsed += Time().Delta()) {
        stopwatchFill->fillAmount = elapsed / seconds;
        // On the card's own sign, beside the likeness.
        if (const Camera* camera = Camera::Main(GetWorld()); camera && sign)
            RectTransform::Of(*stopwatch).SetAnchoredPosition(camera->WorldToCanvas(sign->Position()));
        co_await EndOfFrame();
    }
    stopwatcIsActive = false;
    stopwatchFill->fillAmount = 0;
    stopwatch->SetActive(false);
}

// A second jump while the latch is held does not lengthen it: it still falls one second after the
// first.
void GameController_PoseGame::Jumped() {
    if (!isJumpig) RunAsync(HoldJumpLatch());
}

Sequence GameController_PoseGame::HoldJumpLatch() {
    isJumpig = true;
    co_await Milliseconds(kJumpLatchMilliseconds);
    isJumpig = false;
}

void GameController_PoseGame::SetDifficulty(int d) {
    Difficulty = std::clamp(d, 0, 100);
    // With the default limits, 0 gives 5 seconds, 50 gives 3.5 and 100 gives 2. A card reads the
    // duration once, as it starts, so one already on its way keeps its pace.
    poseMoveDuration = Lerp(minPoseMoveDuration, maxPoseMoveDuration, 1 - static_cast<float>(d) / 100);
}

void GameController_PoseGame::ShowPoseCalibration() {
    MotionModule::Instance(GetWorld())->object.SetActive(true);
}

void GameController_PoseGame::HidePoseCalibration() {
    MotionModule::Instance(GetWorld())->object.SetActive(false);
}

void GameController_PoseGame::HideGameHUD() {
    HudCanvas::Instance->object.SetActive(false);
}

// Scene requests are served in order, so the load waits for the unload.
void GameController_PoseGame::ReloadScene() {
    Scenes().Unload(kSceneName);
    Scenes().Load(kSceneName, LoadMode::Additive);
}

}  // namespace trellis::PoseGame
