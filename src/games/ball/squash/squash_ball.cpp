/*
 * Plays out a rally against the wall. A strike from either side freezes the ball and, at the end
 * of the frame, pushes it at the wall, while the fixed step follows its z to call on the opponent
 * or put back a dead ball. Strokes run over several frames, so the two sides work together through
 * the flags for movement, turn, strike and wall.
 */
#include "games/ball/squash/squash_ball.h"

#include "engine/audio/audio_source.h"
#include "engine/render/trail_renderer.h"
#include "games/ball/squash/game_controller_squash.h"
#include "games/ball/squash/opponent_squash.h"

namespace trellis::Squash {
namespace {

constexpr float kReach = 7;
constexpr float kOpponentHitZ = 15;
constexpr float kOpponentRunZ = 30;
constexpr float kWallHitZ = 49;
constexpr float kSecondsToCount = 1.5F;
constexpr float kOpponentWindUp = 0.2F;

constexpr int kWeakestForce = 550;
constexpr int kFullForce = 600;
constexpr int kAimSpread = 25;
constexpr float kAimY = 18;

}  // namespace

void SquashBall::OnStart() {
    _rg = object.Require<Rigidbody>();
    _isPlayerTurn = _canHit = _hasWallHit = true;
    _startPos = object.LocalPosition();
    Freeze();
}

void SquashBall::OnFixedUpdate() {
    if (!_isMoving) return;
    const float z = object.LocalPosition().z;
    if (z < 0 || deadBall_.HasDied(*_rg)) return ResetPos();
    if (z > kWallHitZ) _hasWallHit = true;
    if (_isPlayerTurn || !_hasWallHit) return;
    if (z < kOpponentHitZ) {
        opponent->Hit();
    } else if (z < kOpponentRunZ) {
        opponent->Run();
    }
}

void SquashBall::PlayerHit(float /*speed*/, Vec3 /*hitPos*/) {
    const Vec3 at = object.LocalPosition();
    if (!_canHit || std::abs(rocketPos->Position().x - at.x) >= kReach || at.z >= kStrikeZ) return;
    // Closed at once, so a second swing cannot start another stroke until PlayerStroke or ResetPos
    // opens it again.
    _canHit = false;
    Run(PlayerStroke());
}

Sequence SquashBall::PlayerStroke() {
    co_await Stroke();
    object.Require<TrailRenderer>().SetEnabled(true);
    _isPlayerTurn = false;
    co_await Seconds(kSecondsToCount);
    _canHit = true;
    GameController_Squash::_instance->CorrectHit();
}

void SquashBall::OpponentHit() {
    Run(OpponentStroke());
}

Sequence SquashBall::OpponentStroke() {
    // Set before the wind-up, or the fixed step would go on calling opponent->Hit() through those
    // 0.2 seconds.
    _isPlayerTurn = true;
    co_await Seconds(kOpponentWindUp);
    co_await Stroke();
}

Sequence SquashBall::Stroke() {
    Freeze();
    co_await EndOfFrame();
    const auto force = static_cast<float>(Random().Range(kWeakestForce, kFullForce));
    const Vec3 target{Random().Range(-kAimSpread, kAimSpread), kAimY, kWallZ};
    _rg->useGravity = true;
    // The direction has length 1, so the push is as strong from the back of the court as from near
    // the wall.
    _rg->AddForce(force * Normalized(target - object.LocalPosition()));
    _isMoving = true;
    // The opponent stays idle until this stroke, too, has passed kWallHitZ.
    _hasWallHit = false;
    hitSfx->Play();
    struck.Raise();
}

void SquashBall::ResetPos() {
    object.SetLocalPosition(_startPos).Require<TrailRenderer>().SetEnabled(false);
    Freeze();
    _isMoving = false;
    _canHit = true;
    deadBall_ = {};
    opponent->Idle();
    GameController_Squash::_instance->SetLevelHud();
}

void SquashBall::Freeze() {
    _rg->useGravity = false;
    _rg->Stop();
}

}  // namespace trellis::Squash
