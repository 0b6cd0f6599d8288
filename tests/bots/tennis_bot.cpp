#include "bots/support/racket_swing.h"
#include "bots/support/sight.h"
#include "games/ball/tennis/game_controller_tennis.h"

namespace trellis::Tennis {
namespace {

constexpr float kBodyUnitsPerCourtUnit = 20;
constexpr float kMeetZ = 15;
constexpr float kStrokeLeadSeconds = 0.2F;
constexpr float kTimingScatter = 0.24F;
constexpr float kAtRest = 0.5F;

// Watches the ball, steps to where it will cross the baseline and swings upwards as it arrives. Like a
// person it is a little early or late each time, which costs it the rally once that has become fast.
class TennisBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        sight_.See(GameController_Tennis::_instance->ball->CourtPosition(), view.seconds);
        if (!sight_.HasNoticed()) return;
        const Vec3 at = sight_.Position();
        const Vec3 velocity = sight_.Velocity();
        const bool incoming = velocity.z < -1;
        const bool waiting = glm::length(velocity) < kAtRest && at.z < kMeetZ;
        const float untilMeeting = incoming ? sight_.SecondsUntil(2, kMeetZ) : 0;
        const float meetX = incoming || waiting ? sight_.Expect(std::max(untilMeeting, 0.F)).x : 0;
        // Counted from the moment when the body will move.
        const float secondsToMeet = untilMeeting - view.reactionSeconds;
        body.x = (meetX - TennisBall::kRacketOffset) * kBodyUnitsPerCourtUnit;

        if (velocity.z > 1) lead_ = kStrokeLeadSeconds + nerves_.Range(-kTimingScatter, kTimingScatter);
        swing_.Play(view, (incoming && secondsToMeet < lead_) || waiting, body);
    }

private:
    bots::Sight<Vec3> sight_;
    Rng nerves_;
    float lead_ = kStrokeLeadSeconds;
    bots::RacketSwing swing_;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<TennisBot>();
}

}  // namespace trellis::Tennis
