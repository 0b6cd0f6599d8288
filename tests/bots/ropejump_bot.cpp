#include "bots/support/sight.h"
#include "games/action/rope_jump/game_controller_rope_jump.h"
#include "playtest/bot.h"

namespace trellis::RopeJump {
namespace {

constexpr float kLeadSeconds = 0.55F;
constexpr float kTimingScatter = 0.25F;
constexpr float kHopHeight = 130;

// Watches the rope go round, and hops as it comes down in front of it, a little early or late each time.
class RopeJumpBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        const Vec3 hanging = GameController_RopeJump::_instance->rope->object.LocalRotation() * -kUp;
        // Degrees that the rope has still to turn before it hangs straight down.
        const float toGround = Repeat(std::atan2(-hanging.z, -hanging.y) * kRadToDeg, 360);
        sight_.See({toGround, 0}, view.seconds);
        const float seconds = sight_.HasNoticed() ? sight_.SecondsUntil(0, 0) : -1;
        const bool due = seconds > 0 && seconds < lead_ + view.reactionSeconds;
        if (due == std::exchange(due_, due)) return;
        body.jump = due;
        body.jumpHeight = kHopHeight;
        if (!due) lead_ = kLeadSeconds + nerves_.Range(-kTimingScatter, kTimingScatter);
    }

private:
    bots::Sight<Vec2> sight_;
    Rng nerves_;
    float lead_ = kLeadSeconds;
    bool due_ = false;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<RopeJumpBot>();
}

}  // namespace trellis::RopeJump
