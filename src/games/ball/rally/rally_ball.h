#pragma once

#include <array>

#include "engine/core/event.h"
#include "games/ball/rally/dead_ball_watch.h"
#include "games/ball/rally/rally_controller.h"

namespace trellis {
class Rigidbody;
class TrailRenderer;
}  // namespace trellis

namespace trellis::rally {

// The numbers in which the rally balls differ. Times are scaled seconds.
struct RallyRules {
    std::array<float, 10> opponentFailChancesForLevels;
    float returnZ;  // Where the ball is put for the opponent's return.
    float shadowY;
    float serviceWait;
    float correctHitWait;
    float unreturnedSeconds;
    bool logsDraws = false;  // Writes each of the opponent's draws to the log.
};

// The ball of a rally against the computer: serves, returns, the opponent's decision to hit or miss, points
// and resets. A variant gives its zones along the court and its shots. The object carries a Rigidbody and a
// TrailRenderer, and lies in court space.
class RallyBall : public Component {
public:
    enum class Decision { Undecided, Miss, Hit };

    void OnStart() override;
    // A ball that dies on the court is put back, with no point.
    void OnUpdate() override;

    void DoOpponentService();
    // Ends a rally that the player lost.
    void ResetPos(bool isEndGame = false);
    // Stops the ball for good.
    virtual void EndGame();

    Vec3 CourtPosition() const { return object.LocalPosition(); }
    Vec3 Velocity() const;
    bool IsMoving() const { return _isMoving; }
    bool CanHit() const { return _canHit; }

    // With true when it was the player who struck.
    Event<bool> struck;

    Handle<RallyController> controller;
    Handle<Object> shadow;
    Vec3 oppServicePos;

protected:
    explicit RallyBall(const RallyRules& rules) : rules_(rules) {}

    // Every frame while the ball is in play.
    virtual void ApplyZoneRules() = 0;
    // These push the resting ball.
    virtual void LaunchPlayerShot() = 0;
    virtual void LaunchOpponentShot(bool isService) = 0;
    // The ball is back at the player's end, or waits for the opponent's service.
    virtual void OnReset() = 0;
    virtual void OnOpponentToServe() = 0;
    virtual void PlaceForReturn(bool isService);

    // The ball flies on for `windUp` seconds before the stroke meets it.
    void StrikeByPlayer(float windUp = 0);
    void StrikeByOpponent(bool isService);
    void OpponentMissed();
    // In versus mode, draws the opponent's decision if it is still open.
    void Decide(bool mustHit);
    bool OpponentWillHit() const { return !IsVersus() || _opponentHitFailSuccess == Decision::Hit; }
    bool OpponentWillMiss() const { return IsVersus() && _opponentHitFailSuccess == Decision::Miss; }
    bool IsVersus() const { return controller->winLoseGame; }

    // Switches gravity off and takes all motion away.
    void Freeze();
    Vec3 DirectionTo(Vec3 courtPoint) const { return Normalized(courtPoint - CourtPosition()); }
    void MoveShadow();

    Handle<Rigidbody> _rg;
    bool _isMoving = false;
    bool _canHit = false;
    Decision _opponentHitFailSuccess = Decision::Miss;

private:
    Sequence PlayerHitSequence(float windUp);
    Sequence OpponentHitSequence(bool isService);
    void Fly(bool byPlayer);
    void Rest(Vec3 position);
    void Restart();

    const RallyRules rules_;
    Handle<TrailRenderer> _trail;
    Vec3 _startPos;
    SequenceHandle _hitBack;
    float _opponentFailChance = 0;
    DeadBallWatch deadBall_;
};

}  // namespace trellis::rally
