#include "bots/support/sight.h"
#include "games/ball/ball_road/game_controller_ball_road.h"
#include "games/ball/ball_road/obstacle_manager.h"
#include "games/ball/ball_road/player.h"
#include "playtest/bot.h"

namespace trellis::BallRoad {
namespace {

constexpr float kBodyUnitsPerRoadUnit = 60;
// The pair's middle at which a ball touches a diamond, and how far off the row the bot dares to go for it.
constexpr float kCatchingX = 0.3F;
constexpr float kDaring = 0.5F;
constexpr float kDiamondInReach = 4;
// From the body's first move to the camera's seeing it there.
constexpr float kBodySeconds = 0.15F;

// Keeps the row of obstacles between the balls, following a swaying one where it has seen it go, and
// edges towards a diamond as far as the row allows.
class BallRoadBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        const GameController_BallRoad& game = *GameController_BallRoad::_instance;
        const float ballZ = game.player->object.Position().z;
        const float ahead = view.reactionSeconds + kBodySeconds;
        float x = RowX(view, game, ballZ + game.player->moveForwardSpeed * ahead);
        for (const Diamond* diamond : view.FindAll<Diamond>()) {
            const Vec3 at = diamond->object.Position();
            if (at.z < ballZ || at.z > ballZ + kDiamondInReach) continue;
            const float side = glm::sign(at.x);
            const float missing = kCatchingX - x * side;
            if (missing < 2 * kDaring) x += side * Clamp(missing, 0, kDaring);
        }
        body.x = x * kBodyUnitsPerRoadUnit;
    }

private:
    // Where the next obstacle at about `z` will be when the body gets there: it carries on the way that it
    // was seen going, within the width over which it has been seen to sway.
    float RowX(const BotView& view, const GameController_BallRoad& game, float z) {
        for (const Object* child : game.obstacleManager->object.Children()) {
            if (!child->Get<Obstacle>() || child->Position().z <= z - 0.35F) continue;
            if (child != next_) {
                next_ = child;
                sight_.LookAway();
                lowest_ = highest_ = child->Position().x;
            }
            const float x = child->Position().x;
            lowest_ = std::min(lowest_, x);
            highest_ = std::max(highest_, x);
            sight_.See(Vec2(x, 0), view.seconds);
            if (!sight_.HasNoticed()) return x;
            return Clamp(sight_.Expect(view.reactionSeconds + kBodySeconds).x, lowest_, highest_);
        }
        return 0;
    }

    const Object* next_ = nullptr;
    bots::Sight<Vec2> sight_;
    float lowest_ = 0, highest_ = 0;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<BallRoadBot>();
}

}  // namespace trellis::BallRoad
