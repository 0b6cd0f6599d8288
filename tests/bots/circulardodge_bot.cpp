#include "games/action/circular_dodge/field.h"
#include "games/action/circular_dodge/player.h"
#include "playtest/bot.h"

namespace trellis::CircularDodge {
namespace {

constexpr float kLeanDegrees = 17;
constexpr float kSideStopY = 0.33F;
// Heights above and below the side stop between which a piece matters.
constexpr float kStarNotice = 0.8F, kStarLost = -0.3F;
constexpr float kMineNotice = 0.9F, kMinePast = -0.35F;
// It looks up only so often, as a person's attention does.
constexpr float kReactionSeconds = 0.4F;

// Leans towards the lowest star within reach, unless a mine is near that side's stop.
class CircularDodgeBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        if (view.seconds - lookedAt_ < kReactionSeconds) return;
        lookedAt_ = view.seconds;
        float side = 0;
        float lowest = kStarNotice;
        for (const ObstacleMover* obstacle : view.world.FindAllOfType<ObstacleMover>()) {
            const Vec3 at = obstacle->object.Position() - kSideStopY * kUp;
            if (!obstacle->object.Find("Star") || at.y < kStarLost || at.y > lowest) continue;
            lowest = at.y;
            side = glm::sign(at.x);
        }
        for (const HitDetection* mine : view.world.FindAllOfType<HitDetection>()) {
            const Vec3 at = mine->object.Position() - kSideStopY * kUp;
            if (at.x * side > 0 && at.y < kMineNotice && at.y > kMinePast) side = 0;
        }
        body.lean = side * kLeanDegrees;
    }

private:
    float lookedAt_ = 0;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<CircularDodgeBot>();
}

}  // namespace trellis::CircularDodge
