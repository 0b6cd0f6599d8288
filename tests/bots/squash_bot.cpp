#include "bots/support/racket_swing.h"
#include "games/ball/squash/court.h"
#include "games/ball/squash/game_controller_squash.h"
#include "games/ball/squash/squash_ball.h"

namespace trellis::Squash {
namespace {

constexpr float kBodyUnitsPerCourtUnit = 33;
constexpr float kRacketAhead = 2;
constexpr float kMeetZ = 10;
constexpr float kReactionSeconds = 0.15F;
constexpr int kLevelToProve = 5;

class SquashBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        const SquashBall& ball = *GameController_Squash::_instance->ball;
        const Vec3 at = ball.object.LocalPosition();
        const Vec3 velocity = ball.object.Require<Rigidbody>().velocity;
        const bool mine = ball.IsPlayerTurn() && velocity.z < -1 && (at.z > 16 || wasMine_);
        wasMine_ = mine;
        const float secondsToMeet = mine ? std::max((kMeetZ - at.z) / velocity.z, 0.F) : 0;
        const float meetX = mine || !ball.IsMoving() ? at.x + velocity.x * secondsToMeet : 0;
        body.x = (Clamp(meetX, 3 - kHalfWidth, kHalfWidth - 3) - kRacketAhead) * kBodyUnitsPerCourtUnit;
        swing_.Play(view, !ball.IsMoving() || (mine && secondsToMeet < kReactionSeconds), body);
    }

    std::string ProofOfProgress(const World& /*world*/) const override {
        const int level = GameController_Squash::_instance->_currentLevel;
        return level >= kLevelToProve ? fmt::format("reached level {}", level) : "";
    }

private:
    bots::RacketSwing swing_;
    bool wasMine_ = false;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<SquashBot>();
}

}  // namespace trellis::Squash
