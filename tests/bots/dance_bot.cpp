/*
 * Projects the dancer's joints onto the canvas in every call, turns them into arm angles and a
 * lean, and queues that pose with its time. The body gets a pose only once it is older than the
 * reaction time, so the errors, which are added before queueing, arrive late as well.
 */
#include <deque>

#include "engine/render/camera.h"
#include "games/action/dance/game_controller_dance_pose.h"
#include "playtest/bot.h"

namespace trellis::DancePose {
namespace {

using enum BodyPointIndex;

constexpr float kReactionSeconds = 0.35F;
constexpr float kHandSpeed = 1500;
// Degrees by which it may misjudge an angle; it has longer to study a yoga posture.
constexpr float kDanceError = 18, kYogaError = 13;

// Copies what the screen shows of the dancer, as a mirror would, but late and not quite exactly.
class DanceBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        const GameController_DancePose& game = *GameController_DancePose::_instance;
        if (view.seconds >= nextGlance_) {
            nextGlance_ += 1.3F;
            // The errors are held for 1.3 s, so an arm is off by a steady amount instead of
            // shaking.
            for (float& error : errors_)
                error = eye_.Range(-1.F, 1.F) * (game.isDance ? kDanceError : kYogaError);
        }
        seen_.emplace_back(view.seconds, Copy(game, *Camera::Main(view.world)));
        // Poses that are old enough are applied and dropped in order, so the newest of them wins.
        // The loop needs no test for an empty queue, because the entry just added is never that
        // old.
        for (; seen_.front().first < view.seconds - kReactionSeconds; seen_.pop_front())
            body = seen_.front().second;
    }

private:
    platform::BodyIntent Copy(const GameController_DancePose& game, const Camera& camera) const {
        const auto angle = [&](BodyPointIndex from, BodyPointIndex to) {
            const Vec2 along = camera.WorldToCanvas(game.dancerBodyPoints[to]->Position()) -
                               camera.WorldToCanvas(game.dancerBodyPoints[from]->Position());
            return std::atan2(along.y, along.x) * kRadToDeg;
        };
        const platform::ArmAngles left{angle(LeftShoulder, LeftElbow) + errors_[0],
                                       angle(LeftElbow, LeftWrist) + errors_[1]};
        const platform::ArmAngles right{angle(RightShoulder, RightElbow) + errors_[2],
                                        angle(RightElbow, RightWrist) + errors_[3]};
        // Level shoulders give 0, and a line that rises 10 degrees towards the right shoulder
        // gives a lean of -10.
        return {.lean = -angle(LeftShoulder, RightShoulder),
                .leftArm = {.angles = left, .speed = kHandSpeed},
                .rightArm = {.angles = right, .speed = kHandSpeed}};
    }

    Rng eye_;
    float nextGlance_ = 0;
    std::array<float, 4> errors_{};
    std::deque<std::pair<float, platform::BodyIntent>> seen_;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<DanceBot>();
}

}  // namespace trellis::DancePose
