/*
 * Takes the squash game from its start through level after level. OnStart hides the racket and the
 * ball until StartGame, which moves the camera in and starts the swing detection that passes
 * swings to the ball. CorrectHit lights one marker per stroke and, when the row is full, raises
 * the level, has the row rebuilt and tells the listeners of levelReached.
 */
#include "games/ball/squash/game_controller_squash.h"

#include "engine/scene/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/hud/hud_canvas.h"
#include "games/ball/rally/body_input.h"
#include "games/ball/squash/squash_ball.h"

namespace trellis::Squash {
namespace {

const Vec3 kCameraPosition{0, 6.1F, -3.4F};
const Vec3 kCameraRotation{17.8F, 0, 0};
constexpr float kCameraSeconds = 2;
constexpr int kEncouragementMs = 2000;
constexpr Color kLit{0, 1, 0, 1};

}  // namespace

void GameController_Squash::OnStart() {
    _instance = this;
    RocketR->SetActive(false);
    ball->object.SetActive(false);
}

void GameController_Squash::StartGame() {
    GameController::StartGame();
    RocketR->SetActive(true);
    tween::Move(*mainCamera, kCameraPosition, kCameraSeconds);
    tween::LocalRotate(*mainCamera, kCameraRotation, kCameraSeconds);
    ball->object.SetActive(true);
    Run(rally::DetectSwings({
        .point = [this] { return Vec2(rightHand->LocalPosition()); },
        .onSwing =
            [this](float length) {
                ball->PlayerHit(length, rightHand->Position());
                return true;
            },
    }));
    _currentLevel = 1;
    SetLevelHud();
    levelReached.Raise(_currentLevel);
}

void GameController_Squash::OnUpdate() {
    if (_gameStarted) RocketR->SetRotation(rally::RacketAngle(*rightHand, *rightElbow));
}

void GameController_Squash::SetLevelHud() {
    HudCanvas::Instance->_lvlText->text = LocalizedLevel(_currentLevel);
    // The list is emptied as the old markers go, and each is switched off first because the stroke
    // row counts active children.
    for (const Handle<Image>& marker : std::exchange(markers_, {})) marker->object.SetActive(false).Destroy();
    for (int i = 0; i < _currentLevel; ++i)
        markers_.emplace_back(hitsParent->Instantiate(hitPrefab).Require<Image>());
    _currentHit = 0;
}

void GameController_Squash::CorrectHit() {
    markers_.at(_currentHit)->color = kLit;
    // At level 3 the first two strokes return here. The third makes the count 3 and goes on to
    // level 4, where SetLevelHud puts the count back to 0, which keeps the index above within the
    // row.
    if (++_currentHit < _currentLevel) return;
    ++_currentLevel;
    SetLevelHud();
    levelReached.Raise(_currentLevel);
    RunAsync(Encourage());
}

Sequence GameController_Squash::Encourage() {
    encouragement->SetActive(true);
    co_await Milliseconds(kEncouragementMs);
    encouragement->SetActive(false);
}

}  // namespace trellis::Squash
