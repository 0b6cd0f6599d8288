/*
 * Turns one arm at a steady rate in every call, and every 0.3 s takes a new bearing to a point 15
 * further along the star trail and leans in proportion to it. Between glances the lean is left as
 * it was.
 */
#include "games/riding/bicycle/bicycle_code.h"
#include "games/riding/bicycle/course.h"
#include "playtest/bot.h"

namespace trellis::Bicycle {
namespace {

constexpr float kCirclesPerSecond = 1.1F;
constexpr float kGlanceSeconds = 0.3F;
constexpr float kLookAhead = 15;
constexpr float kLeanPerDegree = 0.6F;
constexpr float kMostLean = 28;
constexpr float kLeanScatter = 4;

// Circles one arm, and a few times a second leans roughly towards the line of stars ahead.
class BicycleBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        body.rightArm.circlesPerSecond = kCirclesPerSecond;
        if (view.seconds < nextGlance_) return;
        nextGlance_ = view.seconds + kGlanceSeconds;
        if (!trail_) trail_ = view.Find<StarTrail>();

        const Object& bike = *trail_->bike;
        const Vec3 way = trail_->LineAt(trail_->BikeDistance() + kLookAhead) - bike.Position();
        const float bearing = DeltaAngle(bike.WorldEuler().y, std::atan2(way.x, way.z) * kRadToDeg);
        // A bearing of 30 degrees gives a lean of 18, and the limit of 28 is met at about 47. The
        // scatter is added after the clamp, so the sum can reach 32.
        body.lean = Clamp(bearing * kLeanPerDegree, -kMostLean, kMostLean) +
                    nerves_.Range(-kLeanScatter, kLeanScatter);
    }

private:
    Handle<const StarTrail> trail_;
    Rng nerves_;
    float nextGlance_ = 0;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<BicycleBot>();
}

}  // namespace trellis::Bicycle
