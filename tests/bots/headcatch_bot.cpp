/*
 * Chooses a head tilt by comparing the two sides of the field. Play follows each ball with a Sight
 * kept in seen_, works out when it comes down to the meeting height, and notes per side the
 * earliest good ball and whether a bad one is close. The side with the earlier good ball wins.
 */
#include <map>

#include "bots/support/sight.h"
#include "engine/render/sprite_renderer.h"
#include "games/ball/head_catch/head_ball_obj.h"
#include "playtest/bot.h"

namespace trellis::HeadBallGame {
namespace {

constexpr float kTilt = 24;
constexpr float kMeetY = 1.6F;
constexpr float kPassedY = 0;
constexpr float kSecondsAhead = 1.2F;

// Tilts towards the good ball that is due first, unless a bad one, which looks it, is in the way on that
// side.
class HeadCatchBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        const auto& badLooks = GameController_HeadBall::_instance->_badBalls;
        std::array<float, 2> good{kSecondsAhead, kSecondsAhead};
        std::array<bool, 2> blocked{};
        std::map<const HeadBallObj*, bots::Sight<Vec2>> stillSeen;
        for (const HeadBallObj* ball : view.FindAll<HeadBallObj>()) {
            bots::Sight<Vec2>& sight = stillSeen[ball] = std::move(seen_[ball]);
            const Vec3 at = ball->object.Position();
            sight.See(at, view.seconds);
            if (!sight.HasNoticed() || at.y < kPassedY) continue;
            // Counted from when the head will move, so a ball due in less than the reaction time
            // is negative here but still counts; the next line drops only those already past the
            // meeting height.
            const float seconds = sight.SecondsUntil(1, kMeetY) - view.reactionSeconds;
            if (seconds < -view.reactionSeconds) continue;
            const int side = at.x > 0 ? 1 : 0;
            if (std::ranges::find(badLooks, ball->image->sprite) != badLooks.end()) {
                blocked[side] |= seconds < kSecondsAhead / 2;
            } else {
                good[side] = std::min(good[side], seconds);
            }
        }
        seen_ = std::move(stillSeen);
        // A blocked side falls back to the 1.2 s limit, as if it had no good ball. With good balls
        // due at 0.4 s on side 0 and 0.9 s on side 1, blocking side 0 turns the tilt from -24 to
        // 24.
        for (const int side : {0, 1}) good[side] = blocked[side] ? kSecondsAhead : good[side];
        body.headTilt = good[0] == good[1] ? 0 : good[1] < good[0] ? kTilt : -kTilt;
    }

private:
    std::map<const HeadBallObj*, bots::Sight<Vec2>> seen_;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<HeadCatchBot>();
}

}  // namespace trellis::HeadBallGame
