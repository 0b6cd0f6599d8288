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

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<BubblesBot>();
}

}  // namespace trellis::PopTheBubble
