#include "bots/support/aim.h"
#include "bots/support/sight.h"
#include "games/action/shooting_gallery/targets.h"
#include "playtest/bot.h"

namespace trellis::Shooter {
namespace {

constexpr float kLeadSeconds = 0.1F;
constexpr float kWaver = 0.6F;
constexpr float kHandSpeed = 300;
// A person watches one hand at a time.
constexpr float kGlanceSeconds = 1;
constexpr float kFarthestAcross = 1.5F;

// Each hand goes to the nearest target on its side that shows its front.
class ShootingBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        const bool right = static_cast<int>(view.seconds / kGlanceSeconds) % 2 == 0;
        Hand& watched = right ? right_ : left_;
        if (!watched.target || !watched.target->IsLive() || watched.target->unbreakable)
            Choose(view, watched);
        Move(view, left_, body.leftArm);
        Move(view, right_, body.rightArm);
    }

private:
    struct Hand {
        float side;
        Vec2 aim{3 * side, 0};
        Handle<BreakableSprite> target;
        bots::Sight<Vec2> eye;
    };

    static void Choose(const BotView& view, Hand& hand) {
        hand.target = nullptr;
        hand.eye.LookAway();
        float nearest = 100;
        for (const Target* target : view.FindAll<Target>()) {
            const Vec2 at = target->object.Position();
            auto& picture = target->object.Require<BreakableSprite>();
            if (picture.unbreakable || at.x * hand.side < -kFarthestAcross) continue;
            if (glm::distance(at, hand.aim) >= nearest) continue;
            nearest = glm::distance(at, hand.aim);
            hand.target = picture;
        }
    }

    static void Move(const BotView& view, Hand& hand, platform::ArmIntent& arm) {
        if (hand.target) hand.eye.See(hand.target->object.Position(), view.seconds);
        if (hand.target && hand.eye.HasNoticed())
            hand.aim = hand.eye.Expect(view.reactionSeconds + kLeadSeconds);
        arm = {.hand = HandPositionFor(hand.aim + Waver(view.seconds + hand.side) * kWaver),
               .speed = kHandSpeed};
    }

    Hand left_{.side = -1};
    Hand right_{.side = 1};
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<ShootingBot>();
}

}  // namespace trellis::Shooter
