#include "games/riding/body_race/levels.h"
#include "games/riding/body_race/racer.h"
#include "games/riding/body_race/road.h"
#include "playtest/bot.h"

namespace trellis::BodyRace {
namespace {

constexpr float kJog = 2.8F;
constexpr float kSideStepSpeed = 450;
constexpr float kSafeGap = kUnhealthyReach + 1;

// Jogs, drifts towards the next healthy food, and goes round an unhealthy one that comes first.
class BodyRaceBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        if (!racer_) racer_ = view.Find<playersController>();
        body.stepsPerSecond = kJog;
        const Vec3 at = racer_->object.Position();
        const Object* healthy = Next(kHealthyTag, at.z);
        if (!healthy) return;
        float x = healthy->Position().x;
        const Object* unhealthy = Next(kUnhealthyTag, at.z);
        if (unhealthy && unhealthy->Position().z < healthy->Position().z)
            x = Avoid(unhealthy->Position().x, at.x, x);
        body.x = MoveTowards(body.x, racer_->_startX + x * playersController::kFeetPerUnit,
                             kSideStepSpeed * view.world.Time().RealDelta());
    }

private:
    static const Object* Next(const char* tag, float z) {
        for (const Object* food : ManageLvl::instance->object.Children()) {
            if (food->tag == tag && food->Position().z > z + 1) return food;
        }
        return nullptr;
    }

    // Keeps to the side of the danger that the racer is on, if the road has room there.
    static float Avoid(float danger, float now, float wanted) {
        const bool right = std::abs(danger) > 3.3F ? danger < 0 : now > danger;
        return right ? std::max(wanted, danger + kSafeGap) : std::min(wanted, danger - kSafeGap);
    }

    Handle<const playersController> racer_;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<BodyRaceBot>();
}

}  // namespace trellis::BodyRace
