#include "bots/support/aim.h"
#include "bots/support/scripted.h"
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

// Players who do not aim. None looks at a target.
[[maybe_unused]] const bool offered =
    // Both hands circle fast before the chest.
    bots::OfferScripted("shooting", "circler",
                        [](float t, platform::BodyIntent& body) {
                            const Vec2 round = 110.F * Vec2(std::cos(4 * kPi * t), std::sin(4 * kPi * t));
                            body.leftArm = {.hand = Vec2(-70, 200) + round};
                            body.rightArm = {.hand = Vec2(70, 200) - round};
                        }) &&
    // The arms sweep from side to side across the whole gallery, one high and one low.
    bots::OfferScripted("shooting", "sweeper",
                        [](float t, platform::BodyIntent& body) {
                            const float across = 430 * std::sin(2 * kPi * t / 3);
                            body.leftArm = {.hand = Vec2(-across, 120), .speed = 2500};
                            body.rightArm = {.hand = Vec2(across, 420), .speed = 2500};
                        }) &&
    // Both hands comb the gallery row by row, as a scanner would.
    bots::OfferScripted("shooting", "comber", [](float t, platform::BodyIntent& body) {
        const float y = 270 + 250 * bots::Triangle(t, 10);
        body.leftArm = {.hand = Vec2(-220 + 200 * bots::Triangle(t, 1.6F), y), .speed = 2500};
        body.rightArm = {.hand = Vec2(220 - 200 * bots::Triangle(t, 1.6F), 540 - y), .speed = 2500};
    });

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<ShootingBot>();
}

}  // namespace trellis::Shooter
