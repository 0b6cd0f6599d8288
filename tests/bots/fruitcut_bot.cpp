/*
 * Steers both hands from the flight of the fruit. Play keeps a Sight for each fruit that is still
 * whole, carries it over in seen_ from one call to the next, and sends a hand to where a noticed
 * fruit should be once the swipe arrives. A hand without a fruit goes back to its ready position.
 */
#include <map>

#include "bots/support/aim.h"
#include "bots/support/sight.h"
#include "games/action/fruit_cut/game_manager.h"
#include "playtest/bot.h"

namespace trellis::FruitCutter {
namespace {

constexpr float kLeadSeconds = 0.3F;
constexpr float kSlowEnough = 4;
constexpr float kWaver = 1;
constexpr float kHandSpeed = 1200;
const Vec2 kReady{13, -5};

// Holds its hands out of the way, and swipes at a whole fruit with the nearer one as it reaches the top of
// its flight.
class FruitCutBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        Vec2 left = kReady * Vec2(-1, 1), right = kReady;
        std::map<const Fruit*, bots::Sight<Vec2>> stillSeen;
        for (const Fruit* fruit : view.FindAll<Fruit>()) {
            if (!fruit->whole->IsActive()) continue;
            // A new fruit gets a fresh record here, while records that are not moved across vanish
            // when the map replaces seen_.
            bots::Sight<Vec2>& sight = stillSeen[fruit] = std::move(seen_[fruit]);
            sight.See(fruit->object.Position(), view.seconds);
            // Only a fast climb rules a fruit out, so falling ones, with negative y velocity,
            // qualify too. If several qualify on one side, the last one found gets the hand.
            if (!sight.HasNoticed() || sight.Velocity().y > kSlowEnough) continue;
            const Vec2 aim = sight.Expect(view.reactionSeconds + kLeadSeconds);
            (aim.x < 0 ? left : right) = aim + Waver(view.seconds) * kWaver;
        }
        seen_ = std::move(stillSeen);
        body.leftArm = {.hand = HandPositionFor(left), .speed = kHandSpeed};
        body.rightArm = {.hand = HandPositionFor(right), .speed = kHandSpeed};
    }

    std::optional<int> LevelShown(const World& /*world*/) const override {
        return GameManager::_instance->_currentLvl;
    }

    std::string ProofOfProgress(const World& /*world*/) const override {
        const int level = GameManager::_instance->_currentLvl;
        return level >= 2 ? fmt::format("reached level {}", level) : "";
    }

private:
    std::map<const Fruit*, bots::Sight<Vec2>> seen_;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<FruitCutBot>();
}

}  // namespace trellis::FruitCutter
