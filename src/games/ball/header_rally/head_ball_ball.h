#pragma once

#include "games/ball/header_rally/opponent_head_ball.h"
#include "games/ball/rally/court_ball.h"

namespace trellis {
class AudioSource;
}

namespace trellis::HeadBall {

class HeadBallBall : public rally::CourtBall {
public:
    // The stretch of the court in which a header meets the ball.
    static constexpr float kZoneStart = 10;
    static constexpr float kZoneEnd = 18;

    HeadBallBall();

    // The header: strikes the ball if it is in the zone and near the avatar.
    void PlayerHit(bool test);

    Handle<AudioSource> hitSfx;
    Handle<OpponentHeadBall> opponent;

private:
    void ApplyZoneRules() override;
    void LaunchPlayerShot() override;
    void LaunchOpponentShot(bool isService) override;
    void PlaceForReturn(bool isService) override;
    void OnOpponentToServe() override;
    void OnTutorialFreeze() override;
    rally::Rival& GetRival() const override { return *opponent; }
    bool IsAvatarAtBall() const override;

    void Launch(float forcePerUnitAcross, Vec3 spinAxis);
    float AvatarDistance() const;

    bool _opponentCanJump = false;
};

}  // namespace trellis::HeadBall
