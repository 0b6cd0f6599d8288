#include "games/ball/head_catch/head_ball_obj.h"
#include "playtest/bot.h"

namespace trellis::HeadBallGame {
namespace {

constexpr float kTilt = 24;
constexpr float kMeetY = 1.6F;
constexpr float kPassedY = 0;
constexpr float kSecondsAhead = 1.2F;

// Tilts towards the good ball that is due first, unless a bad one is in the way on that side.
class HeadCatchBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        std::array<float, 2> good{kSecondsAhead, kSecondsAhead};
        std::array<bool, 2> blocked{};
        for (const HeadBallObj* ball : view.world.FindAllOfType<HeadBallObj>()) {
            const Vec3 at = ball->object.Position();
            if (!ball->IsMoving() || at.y < kPassedY) continue;
            const float seconds = (kMeetY - at.y) / ball->Velocity().y;
            const int side = at.x > 0 ? 1 : 0;
            if (ball->IsBad()) {
                blocked[side] |= seconds < kSecondsAhead / 2;
            } else {
                good[side] = std::min(good[side], seconds);
            }
        }
        for (const int side : {0, 1}) good[side] = blocked[side] ? kSecondsAhead : good[side];
        body.headTilt = good[0] == good[1] ? 0 : good[1] < good[0] ? kTilt : -kTilt;
    }
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<HeadCatchBot>();
}

}  // namespace trellis::HeadBallGame
