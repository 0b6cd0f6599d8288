/*
 * Watches the ball, forecasts where it will cross the goal line, and sets the keeper's position,
 * lean and arm angles from that point. Until it notices the ball coming, it resets the pose, with
 * a step aside while tutor1 is active.
 */
#include "bots/support/sight.h"
#include "games/ball/football/game_controller_football.h"
#include "playtest/bot.h"

namespace trellis::Football {
namespace {

using Game = GameController_Football;

constexpr float kShoulderHeight = 1.35F;

// Gets behind the ball, and stretches towards one that it sees will pass beyond the keeper's range.
class KeeperBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        const Game& game = *Game::_instance;
        const Object& ball = game.balls.at(game.lvl)->object;
        sight_.See(ball.Position(), view.seconds);
        if (!sight_.HasNoticed() || sight_.Velocity().z < 1) {
            body = {.x = game.tutor1->IsActive() ? 250.F : 0};
            return;
        }

        const float seconds = sight_.SecondsUntil(2, Ball::kGoalLineZ);
        // Takes off the fall under gravity, half of 9.8 times the time squared, which is about 1.2
        // for half a second.
        const Vec3 crossing = sight_.Expect(seconds) - kUp * (4.9F * seconds * seconds) - Game::kKeeperHome;
        const float beyond = std::max(std::abs(crossing.x) - Game::_moveRange, 0.F);
        // A ball 1 beyond the range and 1 above the shoulder gives a lift of 45, so the right arm
        // is at 45 and the left, mirrored, at 135. The floor of 0.3 on the sideways distance keeps
        // the lift below 90.
        const float lift =
            std::atan2(std::max(crossing.y, 0.3F) - kShoulderHeight, std::max(beyond, 0.3F)) * kRadToDeg;
        body.x = Clamp(crossing.x * Game::kBodyUnitsPerMetre, -330, 330);
        body.lean = beyond > 0.3F && crossing.y > kShoulderHeight ? std::copysign(20.F, crossing.x) : 0;
        body.rightArm.angles = {lift, lift};
        body.leftArm.angles = {180 - lift, 180 - lift};
    }

private:
    bots::Sight<Vec3> sight_;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<KeeperBot>();
}

}  // namespace trellis::Football
