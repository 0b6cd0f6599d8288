#include "bots/support/scripted.h"
#include "games/action/bubbles/bathroom.h"
#include "games/action/bubbles/player.h"
#include "games/action/bubbles/ptb_bubble.h"
#include "playtest/bot.h"

namespace trellis::PopTheBubble {
namespace {

// In world units.
constexpr float kStandOff = 1.9F;
constexpr float kKickBelow = -2;
constexpr float kGiveUpBelow = -4.6F;
constexpr float kFigureScale = Player::kHeight / art::anatomy::kHeight;
constexpr float kShoulderY = kFloorY + 1.07F * kFigureScale;
// Body-point units of the arm for each world unit of the figure's.
constexpr float kArmScale = 160;

// Walks up beside the lowest bubble, kicks it, and reaches for it as it comes down again.
class BubblesBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        body = {.x = body.x};
        const PTBBubble* bubble = Lowest(view.world);
        if (!bubble) return;
        const Vec2 at = bubble->object.Position();
        const float side = at.x > 0 ? 1 : -1;
        body.x = (at.x - side * kStandOff) / Player::kWalkScale;
        if (bubble->isGreen) {
            const Vec2 fromShoulder{side * (kStandOff - art::anatomy::kShoulder.x * kFigureScale),
                                    at.y - kShoulderY};
            platform::ArmIntent& arm = side > 0 ? body.rightArm : body.leftArm;
            arm = {.fromShoulder = fromShoulder * kArmScale, .speed = 1200};
        } else if (at.y < kKickBelow) {
            (side > 0 ? body.rightFoot : body.leftFoot) = Vec2(body.x + side * 260, -360);
        }
    }

private:
    static const PTBBubble* Lowest(const World& world) {
        const PTBBubble* lowest = nullptr;
        for (const PTBBubble* bubble : world.FindAllOfType<PTBBubble>()) {
            const float y = bubble->object.Position().y;
            if (y < kGiveUpBelow) continue;
            if (bubble->isGreen) return bubble;
            if (!lowest || y < lowest->object.Position().y) lowest = bubble;
        }
        return lowest;
    }
};

// Players who do not play. None looks at a bubble.
constexpr float kAcross = 400;
[[maybe_unused]] const bool offered =
    // Steps from one side of the picture to the other every 1.5 s with the arms at rest.
    bots::OfferScripted(
        "bubbles", "stepper",
        [](float t, platform::BodyIntent& body) { body.x = kAcross * bots::Alternate(t, 1.5F); }) &&
    // Both hands together sweep a slow figure-eight over the whole picture, and the body sways along.
    bots::OfferScripted("bubbles", "eight",
                        [](float t, platform::BodyIntent& body) {
                            const float turn = 2 * kPi * t / 8;
                            body.x = kAcross * std::sin(turn);
                            const Vec2 hand{body.x + 200 * std::sin(turn), 40 + 340 * std::sin(2 * turn)};
                            body.leftArm = body.rightArm = {.hand = hand, .speed = 1500};
                        }) &&
    // Walks to and fro across the picture without a stop, the hands held low before the body.
    bots::OfferScripted("bubbles", "pacer",
                        [](float t, platform::BodyIntent& body) {
                            body.x = kAcross * bots::Triangle(t, 6);
                            body.leftArm = {.fromShoulder = Vec2(60, -260), .speed = 1500};
                            body.rightArm = {.fromShoulder = Vec2(-60, -260), .speed = 1500};
                        }) &&
    // Steps to and fro a little faster, with both arms held out to the sides and a little up.
    bots::OfferScripted("bubbles", "spreader",
                        [](float t, platform::BodyIntent& body) {
                            body.x = kAcross * bots::Alternate(t, 1.25F);
                            body.leftArm = {.fromShoulder = Vec2(-300, 150), .speed = 1500};
                            body.rightArm = {.fromShoulder = Vec2(300, 150), .speed = 1500};
                        }) &&
    // Runs on the spot while it shifts from side to side, the arms held out and a little up.
    bots::OfferScripted("bubbles", "marcher",
                        [](float t, platform::BodyIntent& body) {
                            body.x = 350 * bots::Alternate(t, 1.25F);
                            body.stepsPerSecond = 3;
                            body.leftArm = {.fromShoulder = Vec2(-300, 150), .speed = 1500};
                            body.rightArm = {.fromShoulder = Vec2(300, 150), .speed = 1500};
                        }) &&
    // Kicks out a foot to each side in turn and waves both hands overhead, on the spot.
    bots::OfferScripted("bubbles", "kicker", [](float t, platform::BodyIntent& body) {
        const float side = bots::Alternate(t, 1);
        (side > 0 ? body.rightFoot : body.leftFoot) = Vec2(side * 300, -380);
        const float wave = 250 * std::sin(2 * kPi * t / 2);
        body.leftArm = {.hand = Vec2(wave - 150, 420), .speed = 2000};
        body.rightArm = {.hand = Vec2(wave + 150, 420), .speed = 2000};
    });

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<BubblesBot>();
}

}  // namespace trellis::PopTheBubble
