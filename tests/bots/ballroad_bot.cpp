#include "games/ball/ball_road/game_controller_ball_road.h"
#include "games/ball/ball_road/obstacle_manager.h"
#include "games/ball/ball_road/player.h"
#include "playtest/bot.h"

namespace trellis::BallRoad {
namespace {

constexpr float kBodyUnitsPerRoadUnit = 60;
constexpr float kReactionSeconds = 0.24F;
// The pair's middle at which a ball touches a diamond, and how far off the row the bot dares to go for it.
constexpr float kCatchingX = 0.3F;
constexpr float kDaring = 0.5F;
constexpr float kDiamondInReach = 4;

// Keeps the row of obstacles between the balls, and edges towards a diamond as far as the row allows.
class BallRoadBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        const GameController_BallRoad& game = *GameController_BallRoad::_instance;
        const float ballZ = game.player->object.Position().z;
        float x = RowX(game, ballZ + game.player->moveForwardSpeed * kReactionSeconds);
        for (const Diamond* diamond : view.world.FindAllOfType<Diamond>()) {
            const Vec3 at = diamond->object.Position();
            if (at.z < ballZ || at.z > ballZ + kDiamondInReach) continue;
            const float side = glm::sign(at.x);
            const float missing = kCatchingX - x * side;
            if (missing < 2 * kDaring) x += side * Clamp(missing, 0, kDaring);
        }
        body.x = x * kBodyUnitsPerRoadUnit;
    }

private:
    // Where the next obstacle at about `z` will be when the ball is there.
    static float RowX(const GameController_BallRoad& game, float z) {
        for (const Object* child : game.obstacleManager->object.Children()) {
            const auto* obstacle = child->Get<Obstacle>();
            if (obstacle && child->Position().z > z - 0.35F) return obstacle->XIn(kReactionSeconds);
        }
        return 0;
    }
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<BallRoadBot>();
}

}  // namespace trellis::BallRoad
