#pragma once

#include "games/ball/rally/court_ball.h"
#include "games/ball/tennis/opponent.h"

namespace trellis {
class AudioSource;
}

namespace trellis::Tennis {

class TennisBall : public rally::CourtBall {
public:
    // The avatar holds its racket this far to the right of where it stands.
    static constexpr float kRacketOffset = 2;

    TennisBall();

    // The swing of racket mode.
    void PlayerHit(float speed, Vec3 hitPos, bool isPlayer);
    // The swing of avatar mode; returns whether the avatar should be seen to swing.
    bool PlayerHitType2();

    Handle<AudioSource> hitSfx;
    Handle<Opponent> opponent;
    Handle<Object> rocketPos;  // The racket's hitting point.

private:
    void ApplyZoneRules() override;
    void DirectOpponent(float z);
    void LaunchPlayerShot() override;
    void LaunchOpponentShot(bool isService) override;
    rally::Rival& GetRival() const override { return *opponent; }
    bool IsAvatarAtBall() const override;

    void Launch(int force, Vec3 spinAxis);
    float AvatarDistance() const;
    bool IsStrikableWithin(float zoneEnd) const;
};

}  // namespace trellis::Tennis
