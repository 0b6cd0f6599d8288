/*
 * Flies the rocket by turning a wanted height into a squat. Each frame Watch first updates the
 * paces of the rocket and the bullets, because Choose relies on them through Closing when it
 * scores heights with Worth. Choose runs only at intervals and sets aim_, while hipsAt_ glides
 * towards it on every frame, so the body never leaps to a new choice.
 */
#include <map>

#include "bots/support/pace.h"
#include "games/riding/rocket_flight/game_controller_rocket_fly.h"
#include "games/riding/rocket_flight/levels.h"
#include "games/riding/rocket_flight/player.h"
#include "playtest/bot.h"

namespace trellis::RocketFly {
namespace {

using Game = GameController_RocketFly;

constexpr float kSecondsBetweenLooks = 0.3F;
constexpr float kSecondsForeseen = 1.6F;
constexpr float kLag = 0.3F;
constexpr float kClimbSpeed = 8;
constexpr float kFullSquat = 300;

// A few times a second, picks the height that misses most dangers and meets the next prize. It judges how
// fast the rocket flies and the bullets come from where it has seen them.
class RocketBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        Watch(view);
        if (view.seconds >= nextLook_) {
            nextLook_ = view.seconds + kSecondsBetweenLooks;
            Choose(view.world);
        }
        hipsAt_ = MoveTowards(hipsAt_, aim_, kClimbSpeed * view.world.Time().RealDelta());
        // The lowest height gives a squat of 0, and a deeper squat stands for a greater height.
        body.squat = (hipsAt_ - Game::kLowestY) / Game::kClimbPerSquat / kHipScale / kFullSquat;
    }

private:
    void Watch(const BotView& view) {
        rocket_.See(Game::_instance->player->object.Position().x, view.seconds);
        std::map<const Object*, bots::Pace> stillSeen;
        for (const Object* bullet : view.world.FindAllWithTag(kEnemyTag)) {
            // Enemies that are not bullets get no pace of their own, so Closing uses the rocket's
            // speed alone for them.
            if (!bullet->Get<Bullet>()) continue;
            stillSeen[bullet] = bullets_[bullet];
            stillSeen[bullet].See(bullet->Position().x, view.seconds);
        }
        bullets_ = std::move(stillSeen);
    }

    // Towards the rocket, in units a second.
    float Closing(const Object& thing) const {
        const float flying = rocket_.HasNoticed() ? rocket_.Speed() : 0;
        const auto bullet = bullets_.find(&thing);
        if (bullet == bullets_.end() || !bullet->second.HasNoticed()) return flying;
        // Speeds are along x, so a bullet at -3 meeting a rocket at 5 closes at 8.
        return flying - bullet->second.Speed();
    }

    void Choose(const World& world) {
        std::vector<Object*> things;
        for (const char* tag : {kEnemyTag, kCoinTag, kDiamondTag}) {
            for (Object* thing : world.FindAllWithTag(tag)) things.push_back(thing);
        }
        // The loop overwrites aim_, so the cost of a change must be measured from the height held
        // before it. That small cost settles near ties in favour of staying close.
        const float before = aim_;
        float best = -1e6F;
        for (float y = Game::kLowestY; y <= Game::kHighestY; y += 0.25F) {
            float worth = -0.02F * std::abs(y - before);
            for (const Object* thing : things) worth += Worth(*thing, y);
            if (worth <= best) continue;
            best = worth;
            aim_ = y;
        }
    }

    float Worth(const Object& thing, float aim) const {
        const Vec3 from = Game::_instance->player->object.Position();
        // The floor of 0.5 keeps the division from meeting zero or a negative speed before any
        // pace is known.
        const float seconds = (thing.Position().x - from.x) / std::max(Closing(thing), 0.5F);
        if (seconds < 0 || seconds > kSecondsForeseen) return 0;
        // The height gap to the thing after the given time, if the rocket heads for aim. The first
        // 0.3 s bring no movement, so after 1 s it has covered at most 5.6 units.
        const auto gapAfter = [&](float time) {
            return std::abs(MoveTowards(from.y, aim, kClimbSpeed * std::max(0.F, time - kLag)) -
                            thing.Position().y);
        };
        if (thing.tag != kEnemyTag) return 1 - Clamp01(gapAfter(seconds) / 3);
        // A danger is checked a quarter second before and after its due time as well, which allows
        // for an error in the judged speed.
        const float gap = std::min({gapAfter(seconds - 0.25F), gapAfter(seconds), gapAfter(seconds + 0.25F)});
        const float clearance = gap - kEnemyReach * thing.LocalScale().x;
        // Nearer dangers weigh more: at a clearance of 0.3, one due in 0.2 s costs 2 and one due
        // in 1.2 s costs 1, while a prize earns at most 1.
        return -(2.2F - seconds) * InverseLerp(1, 0.3F, clearance);
    }

    bots::Pace rocket_;
    std::map<const Object*, bots::Pace> bullets_;
    float nextLook_ = 0;
    float aim_ = Game::kLowestY;
    float hipsAt_ = Game::kLowestY;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<RocketBot>();
}

}  // namespace trellis::RocketFly
