/*
 * Spawns balls from two endless throwing sequences and turns what the balls report back into hits
 * and a counter text. StartGame launches both sequences next to the level timer, and OnFixedUpdate
 * copies the tracked head angle onto the head's colliders. Each ball gets its speed once, at its
 * making, so DifficultyStep changes only later balls.
 */
#include "games/ball/head_catch/game_controller_head_ball.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/numerals.h"
#include "engine/ui/text.h"
#include "frame/hud/hud_canvas.h"
#include "games/ball/head_catch/head_ball_obj.h"
#include "tracking/motion_module_v2.h"

namespace trellis::HeadBallGame {
namespace {

constexpr float kFirstMinSpeed = 0.9F;
constexpr float kSpeedPerLevel = 0.2F;
constexpr float kSpeedSpread = 0.5F;
constexpr float kSideSeconds = 3;
constexpr float kTopSeconds = 5;
constexpr int kMsToCountTouch = 1001;

}  // namespace

void GameController_HeadBall::OnStart() {
    _instance = this;
    _currentLvl = 1;
    _minSpeed = kFirstMinSpeed;
}

void GameController_HeadBall::OnFixedUpdate() {
    _head->SetRotation(Euler(0, 0, MotionModuleV2::Instance->headAngle));
}

void GameController_HeadBall::StartGame() {
    GameController::StartGame();
    Run(ThrowFromTheSides());
    Run(ThrowFromTheTop());
    StartLevelTimer();
    PlaySound(*this, _whistle);
    HudCanvas::Instance->ShowStartTexts();
}

void GameController_HeadBall::DifficultyStep() {
    _minSpeed += kSpeedPerLevel;
}

Sequence GameController_HeadBall::ThrowFromTheSides() {
    for (;;) {
        // std::exchange hands back the old side and stores the other, so the first ball comes from
        // the left at once and the next from the right three seconds later.
        MakeBall(std::exchange(_currentLR, _currentLR == Source::Left ? Source::Right : Source::Left));
        co_await PlaySeconds(kSideSeconds);
    }
}

Sequence GameController_HeadBall::ThrowFromTheTop() {
    for (;;) {
        // Waiting before the throw keeps the first top ball, from the right, five seconds behind
        // the first side ball.
        co_await PlaySeconds(kTopSeconds);
        MakeBall(std::exchange(_currentLRTop,
                               _currentLRTop == Source::TopLeft ? Source::TopRight : Source::TopLeft));
    }
}

void GameController_HeadBall::MakeBall(Source source) {
    auto& ball = Instantiate(ballPrefab).Child(0).Require<HeadBallObj>();
    ++_totalCreatedBalls;
    UpdateRateText();
    // The range starts at 0.9 to 1.4; one difficulty step moves it to 1.1 to 1.6.
    ball.Set(source, Random().Range(_minSpeed, _minSpeed + kSpeedSpread), _currentLvl);
}

void GameController_HeadBall::UpdateRateText() {
    // Good balls headed and bad balls left alone both count as right answers here.
    _rateText->text =
        WithShownDigits(fmt::format("{}/{}", _trueTouches + _trueUntouches, _totalCreatedBalls));
}

void GameController_HeadBall::OnTouchBall(bool isBadBll) {
    if (isBadBll) return Hit(false, _out, LadderRules::HitSound::WithScore);
    PlaySound(*this, _cheers);
    Hit(true, _point, LadderRules::HitSound::WithScore);
    After(Milliseconds(kMsToCountTouch), [this] {
        ++_trueTouches;
        UpdateRateText();
    });
}

void GameController_HeadBall::OnBallOut() {
    Hit(false, _out, LadderRules::HitSound::AtOnce);
}

void GameController_HeadBall::OnDestroyBall(bool isBad) {
    // A good ball that shrinks away changes nothing; only a bad one left alone earns a point on
    // the counter.
    if (!isBad) return;
    ++_trueUntouches;
    UpdateRateText();
}

}  // namespace trellis::HeadBallGame
