/*
 * A stage goes from MENU to PLAYING and ends as GAMEOVER or FINISHED. Each frame first measures
 * the progress past the obstacles, then, during play, places the balls across the road by the
 * knees. Diamonds come from a sequence of their own, timed by RollDelta, so they wait whenever the
 * balls stand.
 */
#include "games/ball/ball_road/game_controller_ball_road.h"

#include "engine/scene/world.h"
#include "frame/hud/hud_canvas.h"
#include "games/ball/ball_road/audio_manager.h"
#include "games/ball/ball_road/obstacle_manager.h"
#include "games/ball/ball_road/player.h"
#include "games/ball/ball_road/presentation.h"
#include "platform/input.h"

namespace trellis::BallRoad {
namespace {

constexpr float kSpeedPerLevel = 0.2F;
constexpr float kDiamondSeconds = 3;
constexpr float kDiamondX = 2.2F;
constexpr float kDiamondY = 1.2F;
constexpr float kDiamondAhead = 20;
// What an obstacle touched takes back, in obstacles: so much that only a clean run reaches the finish,
// and a ball left to roll through the middle completes nothing.
constexpr int kTouchCost = 10;

}  // namespace

void GameController_BallRoad::OnStart() {
    _instance = this;
    Time().SetScale(1);
    gameStatus = GameStatus::MENU;
    obstacleManager->CreateStage();
    _playerTransform = player->object;
    // Measuring begins where the balls stand, so nothing behind them counts as cleared.
    measuredZ_ = _playerTransform->Position().z;
    player->bumped.Connect(*this, [this] { ++touched_; });
}

void GameController_BallRoad::SetUpPlay() {
    Go();
    _kneesStartCenter = KneesCenter();
}

void GameController_BallRoad::Go() {
    AudioManager& audio = *AudioManager::Instance;
    audio.PlayMusic(audio.gameMusic);
    audio.PlayEffects(audio.buttonClick);
    gameStatus = GameStatus::PLAYING;
    // SetUpPlay and a press in the menu both lead here; a second sequence would double the
    // diamonds.
    if (!diamonds_.IsRunning()) diamonds_ = Run(PlaceDiamonds());
}

void GameController_BallRoad::OnLevelChange() {
    GetWorld().FindOfType<ColorManager>()->CallChangeColor();
}

void GameController_BallRoad::DifficultyStep() {
    player->moveForwardSpeed += kSpeedPerLevel;
}

void GameController_BallRoad::SetSilent(bool silent) {
    _cheers = silent ? "" : art::sound::kLevelUp;
    _point = silent ? "" : art::sound::kGem;
    _wrong = silent ? "" : art::sound::kBonk;
}

void GameController_BallRoad::OnUpdate() {
    if (gameStatus == GameStatus::MENU && Input().primary.held) Go();
    Measure();
    if (IsPlaying()) Steer();
}

void GameController_BallRoad::Measure() {
    const float z = _playerTransform->Position().z;
    for (const Object* child : obstacleManager->object.Children()) {
        const float at = child->Position().z;
        // Each frame covers the stretch after the last measured z up to the present one. Going
        // from 9.8 to 10.1 counts an obstacle at 10, and the next frame starts from 10.1, so it
        // counts once.
        if (at > measuredZ_ && at <= z && child->Get<Obstacle>() && !child->IsDestroyPending()) ++cleared_;
    }
    measuredZ_ = z;
    // With 100 cleared and 3 touched, 100 - 30 = 70 in a stage of 380 gives 0.18. With 5 cleared
    // and 1 touched this is -5, which the clamp turns into 0.
    const int done = cleared_ - kTouchCost * touched_;
    fillAmount =
        Clamp(static_cast<float>(done) / static_cast<float>(obstacleManager->StageObstacles()), 0, 1);
}

float GameController_BallRoad::KneesCenter() const {
    return (_leftKnee->LocalPosition().x + _rightKnee->LocalPosition().x) / 2;
}

void GameController_BallRoad::Steer() {
    _kneesCenter = KneesCenter();
    // A shift of 24 knee units from the starting centre puts the balls 2 road units across; from
    // 36 on they stay at the limit of 3.
    const float x =
        Clamp((_kneesCenter - _kneesStartCenter) / kKneeUnitsPerRoadUnit, -kFarthestX, kFarthestX);
    _playerTransform->SetPosition({x, kBallHeight, _playerTransform->Position().z});
}

Sequence GameController_BallRoad::PlaceDiamonds() {
    // The first diamond comes at once, at x = 2.2, and the next at -2.2 after 3 seconds of
    // rolling.
    for (float side = 1;; side = -side) {
        Instantiate(_diamondPrefab,
                    {side * kDiamondX, kDiamondY, _playerTransform->Position().z + kDiamondAhead});
        for (float waited = 0; waited < kDiamondSeconds; waited += RollDelta()) co_await NextFrame();
    }
}

void GameController_BallRoad::GameOver() {
    obstacleManager->GameOver();
    Run(EndStage(GameStatus::GAMEOVER));
}

void GameController_BallRoad::Finish() {
    Run(EndStage(GameStatus::FINISHED));
}

Sequence GameController_BallRoad::EndStage(GameStatus status) {
    // Set before the wait, so that rolling stops first, and before endPanel is enabled, because
    // EndPanel reads it to choose its texts.
    gameStatus = status;
    StageParent->SetActive(false);
    pauseButton->SetActive(false);
    AudioManager& audio = *AudioManager::Instance;
    audio.PlayEffects(status == GameStatus::FINISHED ? audio.highscore : audio.crash);
    co_await RealSeconds(1);
    HudCanvas::Instance->replayBtn->SetActive(false);
    endPanel->SetActive(true);
    EndGame();
}

}  // namespace trellis::BallRoad
