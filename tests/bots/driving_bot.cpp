#include "games/riding/car_race/game_controller_car.h"
#include "games/riding/car_race/levels.h"
#include "playtest/bot.h"

namespace trellis::CarRace {
namespace {

// Far enough that a late hand still turns in time.
constexpr float kLookAheadSeconds = 1.2F;
constexpr float kTiltPerDegreeOff = 1.2F;
constexpr float kSlack = 16;  // Of the wheel, which a driver soon learns to take up.
constexpr float kMostTilt = 75;
constexpr float kHandRate = 10;
constexpr float kPadSight = 60;
constexpr float kRivalSight = 18;
constexpr float kPassingGap = 3.8F;

// Looks down the road and turns the wheel towards where it looks: the middle, a boost pad, or past a car.
class DrivingBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        const GameController_Car& race = *GameController_Car::_instance;
        if (!circuit_) circuit_.emplace(kLevels[race.lvl].apexes);
        const Object& car = race.car->object;
        const Spot here = circuit_->SpotOf(car.Position());
        const float reach = 8 + std::max(race.car->zVel, 0.F) * kLookAheadSeconds;
        const Vec3 aim = car.InverseTransformPoint(circuit_->At({here.along + reach, Lane(race, here)}));
        const float off = std::atan2(aim.x, aim.z) * kRadToDeg;
        const float wanted = off * kTiltPerDegreeOff + Clamp(off * kSlack, -kSlack, kSlack);
        tilt_ = Lerp(tilt_, Clamp(wanted, -kMostTilt, kMostTilt),
                     Approach(kHandRate, view.world.Time().RealDelta()));
        if (view.seconds > 1.5F) body.HoldWheel(race.canDrive ? tilt_ : 0);
    }

private:
    float Lane(const GameController_Car& race, Spot here) const {
        const auto ahead = [&](Spot spot) { return Repeat(spot.along - here.along, circuit_->Length()); };
        float lane = 0;
        for (const Spot& pad : kLevels[race.lvl].boostPads) {
            if (ahead(pad) < kPadSight) lane = pad.right;
        }
        for (const Handle<OppMove>& opp : race.opps) {
            const Spot rival = circuit_->SpotOf(opp->object.Position());
            if (ahead(rival) > kRivalSight || std::abs(rival.right - lane) > kPassingGap) continue;
            lane = rival.right - std::copysign(kPassingGap, rival.right);
        }
        return lane;
    }

    std::optional<Circuit> circuit_;
    float tilt_ = 0;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<DrivingBot>();
}

}  // namespace trellis::CarRace
