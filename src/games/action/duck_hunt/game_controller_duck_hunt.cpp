/*
 * Runs a round as a chain of sequences: the dog's entrance releases the first duck, and each
 * duck's landing or escape brings up the dog, whose exit releases the next. Beside this, CheckShot
 * compares the sight with the duck five times a second. The gun's `canMove` is the lock between
 * the two: a hit or an escape clears it and NewDuck sets it, so a duck is hit once at most and
 * nothing is shot while the dog is up.
 */
#include "games/action/duck_hunt/game_controller_duck_hunt.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/numerals.h"
#include "engine/ui/world_text.h"
#include "frame/hud/hud_canvas.h"
#include "games/action/duck_hunt/duck.h"
#include "tracking/aiming.h"
#include "tracking/motion_module_v2.h"

namespace trellis::DuckHunt {
namespace {

using tween::Axis;

constexpr int kPlaySeconds = 180;
constexpr float kShotInterval = 0.2F;
constexpr float kShotRadius = 0.7F;
constexpr Color kShotMarker{1, 0, 0, 1};

constexpr float kWalkSeconds = 5;
constexpr float kJumpSeconds = 0.5F;
constexpr float kJumpY = -0.15F;
constexpr float kHiddenY = -3.5F;
constexpr float kShownY = -0.5F;
constexpr float kFetchSeconds = 0.3F;
constexpr float kRiseSeconds = 0.7F;
constexpr float kShowSeconds = 1.2F;

}  // namespace

void DuckHuntGun::OnStart() {
    hand = MotionModuleV2::Instance->_bodyPoints[BodyPointIndex::RightWrist];
}

void DuckHuntGun::OnUpdate() {
    if (canMove) TrailHand(object, *hand, Time().Delta());
}

void GameController_DuckHunt::OnStart() {
    _instance = this;
    gunTransform = gun->object;
    duckCount = 0;
    if (!stableModule->IsActive()) TakeOverModule();
}

void GameController_DuckHunt::StartGame() {
    GameController::StartGame();
    gun->object.SetActive(true);
    gun->canMove = true;
    HudCanvas::Instance->StartTimer(kPlaySeconds);
    Run(StartDog());
}

void GameController_DuckHunt::EndGame() {
    if (_gameEnded) return;
    GameController::EndGame();
    sndGameOver->Play();
    gun->object.SetActive(false);
    if (currentDuck) currentDuck->SetActive(false).Destroy();
    // Ends CheckShot's endless loop, and a dog still on show, whose sequence would otherwise go on
    // to release another duck.
    StopAllSequences();
}

Sequence GameController_DuckHunt::StartDog() {
    Object& dog = dogAnim->object;
    sndIntro->Play();
    dog.SetActive(true);
    dogAnim->Play("walk");
    tween::Move(dog, Axis::X, 0, kWalkSeconds).SetEase(Ease::Linear);
    co_await Seconds(kWalkSeconds);
    dogAnim->CrossFade("found", 0.1F);
    co_await Seconds(1);
    tween::Move(dog, Axis::Y, kJumpY, kJumpSeconds).OnComplete(*this, [this] { DiveIntoGrass(); });
    dogAnim->CrossFade("jump", 0.1F);
    sndBark->Play();
    // Covers the leap and the dive that follows it, half a second each.
    co_await Seconds(2 * kJumpSeconds);
    dog.SetActive(false);
    NewDuck();
    co_await CheckShot();
}

void GameController_DuckHunt::DiveIntoGrass() {
    // The change comes at the top of the leap, so the dog rises in front of the reeds and drops
    // behind them. It is not undone: later the dog comes up from behind them too.
    for (Renderer* part : dogAnim->object.GetAllInChildren<Renderer>())
        part->sortingOrder = kBehindGrassOrder;
    tween::Move(dogAnim->object, Axis::Y, kHiddenY, kJumpSeconds).SetEase(Ease::InQuad);
}

Sequence GameController_DuckHunt::CheckShot() {
    while (true) {
        co_await Seconds(kShotInterval);
        if (!gun->canMove || !currentDuck) continue;
        const Vec2 miss = gunTransform->LocalPosition() - currentDuck->LocalPosition();
        if (glm::length(miss) >= kShotRadius) continue;
        gun->canMove = false;
        sndGunshot->Play();
        // Raised while `currentDuck` is still there, since a listener reads its colour.
        fired.Raise();
        currentDuck->Require<Duck>().Shot();
    }
}

void GameController_DuckHunt::NewDuck() {
    // The count is raised before the duck is made, so `duckCount - 1` is the index of the duck in
    // play, 0 to 9. The eleventh call ends the game.
    if (duckCount++ >= kDucks) return EndGame();
    currentDuck = Instantiate(duckPrefab);
    gun->canMove = true;
    // Comes last because listeners connect to the new duck through `currentDuck`.
    released.Raise();
}

void GameController_DuckHunt::DuckFall() {
    sndDuckFall->Play();
}

void GameController_DuckHunt::GotDuck(float x, int score) {
    sndDuckGroundHit->Play();
    totalScore += score;
    scoreTxt->text = Numeral(totalScore);
    HudCanvas::Instance->GetScore(score);
    uiDucks.at(duckCount - 1)->color = kShotMarker;
    landed.Raise(x);
    Run(ShowDuck(x));
}

Sequence GameController_DuckHunt::ShowDuck(float x) {
    co_await Seconds(kFetchSeconds);
    sndGotDuck->Play();
    co_await PopUpDog(x, "hunt1");
}

void GameController_DuckHunt::DuckEscaped() {
    gun->canMove = false;
    sndLaugh->Play();
    Run(PopUpDog(0, "laugh"));
}

Sequence GameController_DuckHunt::PopUpDog(float x, const char* state) {
    Object& dog = dogAnim->object;
    dog.SetPosition({x, kHiddenY, 0}).SetActive(true);
    dogAnim->Play(state);
    tween::Move(dog, Axis::Y, kShownY, kRiseSeconds).SetEase(Ease::Linear);
    // This wait includes the rise: 0.7 seconds up, then 0.5 at rest. With the descent, the next
    // duck follows 1.9 seconds after the dog appears.
    co_await Seconds(kShowSeconds);
    tween::Move(dog, Axis::Y, kHiddenY, kRiseSeconds);
    co_await Seconds(kRiseSeconds);
    dog.SetActive(false);
    NewDuck();
}

}  // namespace trellis::DuckHunt
