/*
 * Flaps in every call, but chooses a ring and sets the lean only every 0.3 s, and leaves the lean
 * alone in between. The ring chosen is the one with the smallest z among those far enough ahead of
 * the bird.
 */
#include "games/riding/sky_flight/game_controller_sky_flight.h"
#include "games/riding/sky_flight/pickup_sphere.h"
#include "playtest/bot.h"

namespace trellis::SkyFlight {
namespace {

// A pace that a child keeps up for a whole flight.
constexpr float kFlapsPerSecond = 1.2F;
constexpr float kLeanPerDegreeOff = 2.5F;
constexpr float kDeepestLean = 25;
constexpr float kSecondsBetweenGlances = 0.3F;
constexpr float kLookPastRingFrom = 3;

// Flaps steadily and, a few times a second, leans towards the next ring.
class FlyBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        body.Flap(kFlapsPerSecond);
        if (view.seconds < nextGlance_) return;
        nextGlance_ = view.seconds + kSecondsBetweenGlances;

        Object& bird = GameController_SkyFlight::_instance->seagul->object;
        std::optional<Vec3> next;
        for (const Object* each : bird.SceneRoot().Children()) {
            const Vec3 at = each->Position();
            // A ring 3 or less ahead no longer counts, so the bird already turns to the one after
            // it.
            const bool ahead = each->Get<PickupSphere>() && at.z > bird.Position().z + kLookPastRingFrom;
            if (ahead && (!next || at.z < next->z)) next = at;
        }
        // With no ring left, straight ahead takes its place and the lean is 0. A ring 4 degrees
        // off gives a lean of 10, and from 10 degrees on it stays at 25.
        const Vec3 way = next ? bird.InverseTransformPoint(*next) : kForward;
        body.lean =
            Clamp(kLeanPerDegreeOff * kRadToDeg * std::atan2(way.x, way.z), -kDeepestLean, kDeepestLean);
    }

private:
    float nextGlance_ = 0;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<FlyBot>();
}

}  // namespace trellis::SkyFlight
