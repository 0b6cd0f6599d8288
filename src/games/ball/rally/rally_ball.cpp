/*
 * Moves the ball through a rally: it rests, is struck, flies and comes to rest again. Each stroke
 * runs as a sequence that freezes the ball, lets the frame end, launches it and then calls Fly,
 * which sets through _canHit whose turn it is. While the ball flies, OnUpdate hands each frame to
 * the variant's zone rules. OpponentMissed, Restart and EndGame all bring it down through Rest.
 */
#include "games/ball/rally/rally_ball.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/trail_renderer.h"
#include "frame/hud/hud_canvas.h"
#include "frame/menu_choice.h"

namespace trellis::rally {

void RallyBall::OnStart() {
    _rg = object.Require<Rigidbody>();
    _trail = object.Require<TrailRenderer>();
    // The table has ten entries, so a level outside 0 to 9 makes at() throw.
    _opponentFailChance = rules_.opponentFailChancesForLevels.at(MenuChoice::level);
    _startPos = CourtPosition();
    _canHit = true;
    Rest(_startPos);
}

void RallyBall::OnUpdate() {
    if (!_isMoving) return;
    MoveShadow();
    ApplyZoneRules();
    // The zone rules may just have ended the rally, so _isMoving is read again before a dead ball
    // restarts it.
    if (_isMoving && deadBall_.HasDied(*_rg)) Restart();
}

Vec3 RallyBall::Velocity() const {
    return _rg->velocity;
}

void RallyBall::StrikeByPlayer(float windUp) {
    _canHit = false;
    Run(PlayerHitSequence(windUp));
}

Sequence RallyBall::PlayerHitSequence(float windUp) {
    controller->pulsingPos->SetActive(false);
    if (windUp > 0) co_await Seconds(windUp);
    Freeze();
    co_await EndOfFrame();
    LaunchPlayerShot();
    Fly(true);
    _opponentHitFailSuccess = Decision::Undecided;
    if (!IsVersus()) {
        // Armed after Fly, because Fly stops _hitBack. If nothing has set _canHit again when the
        // time is up, the rally counts as lost.
        _hitBack = After(Seconds(rules_.unreturnedSeconds), [this] {
            if (!_canHit) ResetPos(false);
        });
    }
    co_await Seconds(rules_.correctHitWait);
    controller->CorrectHit();
}

void RallyBall::DoOpponentService() {
    StrikeByOpponent(true);
}

void RallyBall::StrikeByOpponent(bool isService) {
    if (!controller->_gameEnded) Run(OpponentHitSequence(isService));
}

Sequence RallyBall::OpponentHitSequence(bool isService) {
    if (isService) co_await Seconds(rules_.serviceWait);
    Freeze();
    PlaceForReturn(isService);
    co_await EndOfFrame();
    LaunchOpponentShot(isService);
    Fly(false);
}

void RallyBall::PlaceForReturn(bool /*isService*/) {
    const Vec3 position = CourtPosition();
    object.SetLocalPosition({position.x, position.y, rules_.returnZ});
}

void RallyBall::Fly(bool byPlayer) {
    _rg->useGravity = true;
    _isMoving = true;
    _canHit = !byPlayer;
    _hitBack.Stop();
    _trail->SetEnabled(true);
    struck.Raise(byPlayer);
}

void RallyBall::Decide(bool mustHit) {
    if (!IsVersus() || _opponentHitFailSuccess != Decision::Undecided) return;
    const float draw = Random().Range(0.01F, 0.99F);
    if (rules_.logsDraws) LogInfo("SetOpponentHitFailSuccess: {}", draw);
    // With a fail chance of 0.3, a draw of 0.25 is a miss and one of 0.31 a hit; mustHit overrides
    // the draw. A chance of 0.99 or more leaves no hit to the draw.
    _opponentHitFailSuccess = draw > _opponentFailChance || mustHit ? Decision::Hit : Decision::Miss;
}

void RallyBall::OpponentMissed() {
    if (IsVersus()) HudCanvas::Instance->PlayerGetPoint(1, true);
    _hitBack.Stop();
    Rest(oppServicePos);
    _canHit = true;
    OnOpponentToServe();
}

void RallyBall::ResetPos(bool isEndGame) {
    if (IsVersus()) HudCanvas::Instance->OpponentGetPoint(1, true);
    Restart();
    // Restart has just set _canHit, so this has to come after it.
    if (isEndGame) _canHit = false;
}

void RallyBall::Restart() {
    StopAllSequences();
    Rest(_startPos);
    _canHit = true;
    controller->OutBall();
    OnReset();
}

void RallyBall::EndGame() {
    StopAllSequences();
    Rest(CourtPosition());
    _canHit = false;
}

void RallyBall::Rest(Vec3 position) {
    _isMoving = false;
    deadBall_ = {};
    Freeze();
    _trail->SetEnabled(false);
    object.SetLocalPosition(position);
    MoveShadow();
}

void RallyBall::Freeze() {
    _rg->useGravity = false;
    _rg->Stop();
}

void RallyBall::MoveShadow() {
    const Vec3 position = CourtPosition();
    shadow->SetLocalPosition({position.x, rules_.shadowY, position.z});
}

}  // namespace trellis::rally
