#include "bots/support/racket_swing.h"
#include "bots/support/sight.h"
#include "games/ball/squash/court.h"
#include "games/ball/squash/game_controller_squash.h"
#include "games/ball/squash/squash_ball.h"

namespace trellis::Squash {
namespace {

constexpr float kBodyUnitsPerCourtUnit = 33;
constexpr float kRacketAhead = 2;
constexpr float kMeetZ = 10;
constexpr float kStrokeLeadSeconds = 0.15F;
constexpr float kAtRest = 0.5F;
// A ball that leaves for the wall this soon after its own swing is its own stroke.
constexpr float kOwnStrokeSeconds = 0.9F;
constexpr int kLevelToProve = 5;

// Takes the ball that comes back from the wall after the opponent's stroke, which it tells from its own by
// remembering when it last swung.
class SquashBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        sight_.See(GameController_Squash::_instance->ball->object.LocalPosition(), view.seconds);
        if (!sight_.HasNoticed()) return;
        const Vec3 velocity = sight_.Velocity();
        const bool resting = glm::length(velocity) < kAtRest;
        const bool outgoing = velocity.z > 1;
        if (outgoing && !wasOutgoing_) mineNext_ = view.seconds - swungAt_ > kOwnStrokeSeconds;
        if (resting) mineNext_ = true;
        wasOutgoing_ = outgoing;

        const bool mine = mineNext_ && velocity.z < -1;
        const float untilMeeting = mine ? std::max(sight_.SecondsUntil(2, kMeetZ), 0.F) : 0;
        const float meetX = mine || resting ? sight_.Expect(untilMeeting).x : 0;
        // Counted from the moment when the body will move.
        const float secondsToMeet = untilMeeting - view.reactionSeconds;
        body.x = (Clamp(meetX, 3 - kHalfWidth, kHalfWidth - 3) - kRacketAhead) * kBodyUnitsPerCourtUnit;
        const bool swing = resting || (mine && secondsToMeet < kStrokeLeadSeconds);
        if (swing) swungAt_ = view.seconds;
        swing_.Play(view, swing, body);
    }

    std::optional<int> LevelShown(const World& /*world*/) const override {
        return GameController_Squash::_instance->_currentLevel;
    }

    std::string ProofOfProgress(const World& /*world*/) const override {
        const int level = GameController_Squash::_instance->_currentLevel;
        return level >= kLevelToProve ? fmt::format("reached level {}", level) : "";
    }

private:
    bots::Sight<Vec3> sight_;
    bots::RacketSwing swing_;
    bool mineNext_ = true;
    bool wasOutgoing_ = false;
    float swungAt_ = -10;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<SquashBot>();
}

}  // namespace trellis::Squash
