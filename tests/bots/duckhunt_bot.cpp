/*
 * Tracks the current duck while it is above -1.5 and points the right hand at where it is expected
 * to be, with a waver on top. With no duck noticed, the hand goes to a ready point.
 */
#include "bots/support/aim.h"
#include "bots/support/sight.h"
#include "games/action/duck_hunt/game_controller_duck_hunt.h"
#include "playtest/bot.h"

namespace trellis::DuckHunt {
namespace {

constexpr float kLeadSeconds = 0.3F;
constexpr float kWaver = 0.8F;
constexpr float kHandSpeed = 450;
const Vec2 kReady{0, 2};

// Follows the duck with an unsteady hand, a little ahead of it.
class DuckHuntBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        const Handle<Object> duck = GameController_DuckHunt::_instance->currentDuck;
        if (duck && duck->Position().y > -1.5F) {
            eye_.See(duck->Position(), view.seconds);
        } else {
            eye_.LookAway();
        }
        // The forecast covers the reaction time as well as the lead, so a reaction of 0.2 s aims
        // 0.5 s ahead.
        const Vec2 aim = eye_.HasNoticed() ? eye_.Expect(view.reactionSeconds + kLeadSeconds) : kReady;
        body.rightArm = {.hand = HandPositionFor(aim + Waver(view.seconds) * kWaver), .speed = kHandSpeed};
    }

private:
    bots::Sight<Vec2> eye_;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<DuckHuntBot>();
}

}  // namespace trellis::DuckHunt
