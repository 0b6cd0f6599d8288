#include "bots/support/racket_swing.h"
#include "games/ball/tennis/game_controller_tennis.h"

namespace trellis::Tennis {
namespace {

constexpr float kBodyUnitsPerCourtUnit = 20;
constexpr float kMeetZ = 15;
constexpr float kReactionSeconds = 0.2F;
constexpr float kTimingScatter = 0.24F;

// Steps to where the ball will cross the baseline and swings upwards as it arrives. Like a person it is a
// little early or late each time, which costs it the rally once that has become fast.
class TennisBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        const TennisBall& ball = *GameController_Tennis::_instance->ball;
        const Vec3 at = ball.CourtPosition();
        const Vec3 velocity = ball.Velocity();
        const bool incoming = velocity.z < -1;
        const bool waiting = ball.CanHit() && at.z < kMeetZ;
        const float secondsToMeet = incoming ? (kMeetZ - at.z) / velocity.z : 0;
        const float meetX = incoming || waiting ? at.x + velocity.x * std::max(secondsToMeet, 0.F) : 0;
        body.x = (meetX - TennisBall::kRacketOffset) * kBodyUnitsPerCourtUnit;

        if (velocity.z > 1) lead_ = kReactionSeconds + nerves_.Range(-kTimingScatter, kTimingScatter);
        const bool due = incoming && secondsToMeet / view.world.Time().Scale() < lead_;
        swing_.Play(view, ball.CanHit() && (due || (waiting && !incoming)), body);
    }

private:
    Rng nerves_;
    float lead_ = kReactionSeconds;
    bots::RacketSwing swing_;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<TennisBot>();
}

}  // namespace trellis::Tennis
