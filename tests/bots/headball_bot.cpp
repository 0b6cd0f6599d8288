#include "games/ball/header_rally/game_controller_head_ball.h"
#include "playtest/bot.h"

namespace trellis::HeadBall {
namespace {

constexpr float kBodyUnitsPerCourtUnit = 20;
constexpr float kMeetZ = 14.5F;
// From the take-off to the header.
constexpr float kLeadSeconds = 0.45F;
constexpr float kTimingScatter = 0.1F;

// Steps under the ball and jumps a little before it arrives.
class HeaderBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        const GameController_HeadBall& game = *GameController_HeadBall::_instance;
        const Vec3 at = game.ball->CourtPosition();
        const Vec3 velocity = game.ball->Velocity();
        const bool incoming = velocity.z < -1;
        const bool waiting = !incoming && game.ball->CanHit() && at.z < HeadBallBall::kZoneEnd;
        const float secondsToMeet = incoming ? (kMeetZ - at.z) / velocity.z : 0;
        const float meetX = incoming || waiting ? at.x + velocity.x * secondsToMeet : 0;
        body.x = (meetX + 1) * kBodyUnitsPerCourtUnit;

        if (velocity.z > 1) lead_ = kLeadSeconds + nerves_.Range(-kTimingScatter, kTimingScatter);
        const bool due = incoming && secondsToMeet > 0 && secondsToMeet / view.world.Time().Scale() < lead_;
        const bool under = waiting && std::abs(game.player->object.LocalPosition().x - at.x) < 3;
        body.jump = (due || under) && !view.airborne && !game.IsJumping();
    }

private:
    Rng nerves_;
    float lead_ = kLeadSeconds;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<HeaderBot>();
}

}  // namespace trellis::HeadBall
