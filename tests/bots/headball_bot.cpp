#include "bots/support/sight.h"
#include "games/ball/header_rally/game_controller_head_ball.h"
#include "playtest/bot.h"

namespace trellis::HeadBall {
namespace {

constexpr float kBodyUnitsPerCourtUnit = 20;
constexpr float kMeetZ = 14.5F;
// From the take-off to the header.
constexpr float kLeadSeconds = 0.45F;
constexpr float kTimingScatter = 0.1F;
constexpr float kAtRest = 0.5F;
// Bending the knees first, the shoulders rise from lower and faster.
constexpr float kCrouch = 0.3F;
constexpr float kCrouchSeconds = 0.15F;

// Watches the ball, steps under it, and crouches and springs up a little before it arrives.
class HeaderBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        const GameController_HeadBall& game = *GameController_HeadBall::_instance;
        sight_.See(game.ball->CourtPosition(), view.seconds);
        if (!sight_.HasNoticed()) return;
        const Vec3 at = sight_.Position();
        const Vec3 velocity = sight_.Velocity();
        const bool incoming = velocity.z < -1;
        const bool waiting = glm::length(velocity) < kAtRest && at.z < HeadBallBall::kZoneEnd;
        const float untilMeeting = incoming ? sight_.SecondsUntil(2, kMeetZ) : 0;
        const float meetX = incoming || waiting ? sight_.Expect(std::max(untilMeeting, 0.F)).x : 0;
        // Counted from the moment when the body will move.
        const float secondsToMeet = untilMeeting - view.reactionSeconds;
        body.x = (meetX + 1) * kBodyUnitsPerCourtUnit;

        if (velocity.z > 1) lead_ = kLeadSeconds + nerves_.Range(-kTimingScatter, kTimingScatter);
        const bool coming = incoming && secondsToMeet > -view.reactionSeconds;
        const bool under = waiting && std::abs(game.player->object.LocalPosition().x - at.x) < 3;
        const bool rested = !view.airborne && view.seconds - jumpedAt_ > 1;
        body.squat = rested && (under || (coming && secondsToMeet < lead_ + kCrouchSeconds)) ? kCrouch : 0;
        if (rested &&
            (under ? view.seconds - crouchedAt_ > kCrouchSeconds : coming && secondsToMeet < lead_)) {
            body.jump = true;
            body.squat = 0;
            jumpedAt_ = view.seconds;
        }
        if (body.squat == 0) crouchedAt_ = view.seconds;
    }

private:
    bots::Sight<Vec3> sight_;
    Rng nerves_;
    float lead_ = kLeadSeconds;
    float jumpedAt_ = -10;
    float crouchedAt_ = 0;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<HeaderBot>();
}

}  // namespace trellis::HeadBall
