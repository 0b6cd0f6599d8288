#include "bots/support/aim.h"
#include "engine/physics/rigidbody.h"
#include "games/action/fruit_cut/game_manager.h"
#include "playtest/bot.h"

namespace trellis::FruitCutter {
namespace {

constexpr float kLeadSeconds = 0.3F;
constexpr float kSlowEnough = 4;
constexpr float kWaver = 1;
constexpr float kHandSpeed = 1200;
const Vec2 kReady{13, -5};

// Holds its hands out of the way, and swipes at a fruit with the nearer one as it reaches the top of its
// flight.
class FruitCutBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        Vec2 left = kReady * Vec2(-1, 1), right = kReady;
        for (const Fruit* fruit : view.world.FindAllOfType<Fruit>()) {
            const Vec3 velocity = fruit->fruitRigidbody->velocity;
            if (fruit->isSliced || velocity.y > kSlowEnough) continue;
            const Vec2 aim = fruit->object.Position() + velocity * kLeadSeconds;
            (aim.x < 0 ? left : right) = aim + Waver(view.seconds) * kWaver;
        }
        body.leftArm = {.hand = HandPositionFor(left), .speed = kHandSpeed};
        body.rightArm = {.hand = HandPositionFor(right), .speed = kHandSpeed};
    }

    std::string ProofOfProgress(const World& /*world*/) const override {
        const int level = GameManager::_instance->_currentLvl;
        return level >= 2 ? fmt::format("reached level {}", level) : "";
    }
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<FruitCutBot>();
}

}  // namespace trellis::FruitCutter
