/*
 * Plays by watching the toys come nearer along z and asking for a jump once one has reached a
 * chosen depth. Each answer also draws the depth for the next toy, so the hops are spread over the
 * band.
 */
#include "games/ball/ball_pack/lanes.h"
#include "games/ball/ball_pack/levels.h"
#include "playtest/bot.h"

namespace trellis::BallPack {
namespace {

constexpr float kHop = 90;

// Hops when a toy is on the band, each time somewhere else on it.
class BallPackBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        for (const Obst* toy : view.world.FindAllOfType<Obst>()) {
            const float z = toy->object.Position().z;
            // Passes over a toy that is still beyond the chosen depth, one that has left the band
            // by more than 0.5, and the one already answered, which would otherwise set off a jump
            // on each call.
            if (z > takeOffZ_ || z < kBandNear - 0.5F || toy == answered_.Get()) continue;
            answered_ = toy;
            takeOffZ_ = nerves_.Range(kBandNear, kBandFar);
            body.jump = true;
            body.jumpHeight = kHop;
        }
    }

private:
    Rng nerves_;
    // The first toy is answered at the far edge; random depths begin with the second.
    float takeOffZ_ = kBandFar;
    Handle<const Obst> answered_;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<BallPackBot>();
}

}  // namespace trellis::BallPack
