#include <map>

#include "bots/support/pace.h"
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
// From the body's first move to the camera's seeing it there, and the step across.
constexpr float kBodySeconds = 0.25F;

// Keeps the row of obstacles between the balls where the balls will be when its body gets there, following a
// swaying one the way that it has seen it go, and edges towards a diamond as far as the row allows.
class BallRoadBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        const GameController_BallRoad& game = *GameController_BallRoad::_instance;
        const float ahead = view.reactionSeconds + kBodySeconds;
        const float ballZ = game.player->object.Position().z;
        rolling_.See(ballZ, view.seconds);
        const float speed = rolling_.HasNoticed() ? rolling_.Speed() : 0;
        float x = RowX(view, game, ballZ + speed * ahead, ahead);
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
    struct Watched {
        bots::Sight<Vec2> sight;
        float lowest = 1e6F, highest = -1e6F;
    };

    // The row's x at `z`, between the obstacles on either side of it, each where it will have swayed to.
    float RowX(const BotView& view, const GameController_BallRoad& game, float z, float ahead) {
        std::map<const Object*, Watched> stillSeen;
        std::optional<Vec2> before, after;
        for (const Object* child : game.obstacleManager->object.Children()) {
            if (!child->Get<Obstacle>()) continue;
            const Vec3 at = child->Position();
            Watched& watched = stillSeen[child] = std::move(watched_[child]);
            watched.sight.See(Vec2(at.x, 0), view.seconds);
            watched.lowest = std::min(watched.lowest, at.x);
            watched.highest = std::max(watched.highest, at.x);
            const float x = watched.sight.HasNoticed()
                                ? Clamp(watched.sight.Expect(ahead).x, watched.lowest, watched.highest)
                                : at.x;
            if (at.z <= z && (!before || at.z > before->y)) before = Vec2(x, at.z);
            if (at.z > z && (!after || at.z < after->y)) after = Vec2(x, at.z);
        }
        watched_ = std::move(stillSeen);
        if (before && after) return Lerp(before->x, after->x, InverseLerp(before->y, after->y, z));
        if (after) return after->x;
        return before ? before->x : 0;
    }

    std::map<const Object*, Watched> watched_;
    bots::Pace rolling_;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<BallRoadBot>();
}

}  // namespace trellis::BallRoad
