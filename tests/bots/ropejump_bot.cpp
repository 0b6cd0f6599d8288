#include "games/action/rope_jump/game_controller_rope_jump.h"
#include "playtest/bot.h"

namespace trellis::RopeJump {
namespace {

constexpr float kLeadSeconds = 0.55F;
constexpr float kTimingScatter = 0.25F;
constexpr float kHopHeight = 130;

// Hops as the rope comes down in front of it, a little early or late each time.
class RopeJumpBot : public Bot {
public:
    void Play(const BotView& /*view*/, platform::BodyIntent& body) override {
        const bool due = GameController_RopeJump::_instance->rope->SecondsToGround() < lead_;
        if (due == std::exchange(due_, due)) return;
        body.jump = due;
        body.jumpHeight = kHopHeight;
        if (!due) lead_ = kLeadSeconds + nerves_.Range(-kTimingScatter, kTimingScatter);
    }

private:
    Rng nerves_;
    float lead_ = kLeadSeconds;
    bool due_ = false;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<RopeJumpBot>();
}

}  // namespace trellis::RopeJump
