/*
 * Builds a centre line of the road from its mesh, once, and steers by it. Each call places the car
 * on that line as a distance along the lap and an offset to the right, picks a lane for a point
 * further on, and turns the angle to that point into a wheel tilt. RoadSeen converts both ways
 * between world positions and such spots. How far ahead the bot looks grows with the speed at
 * which it sees the car move.
 */
#include "bots/support/sight.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "games/riding/car_race/circuit.h"
#include "games/riding/car_race/game_controller_car.h"
#include "games/riding/car_race/opp_move.h"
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

// The middle of the road as it is painted: its asphalt is one strip, drawn edge by edge from the lap line
// in the direction of the race.
class RoadSeen {
public:
    explicit RoadSeen(const Object& road) {
        const Mesh& mesh = *road.Require<MeshRenderer>().Parts()[0].mesh;
        const Color asphalt = mesh.vertices[0].color;
        // Vertices are read in pairs, left edge then right edge, and the first pair with another
        // colour ends the strip. The three vectors grow together, so one index serves them all.
        for (std::size_t i = 0; i + 1 < mesh.vertices.size(); i += 2) {
            const Vertex& left = mesh.vertices[i];
            const Vertex& right = mesh.vertices[i + 1];
            if (left.color != asphalt || right.color != asphalt) break;
            const Vec3 a = road.TransformPoint(left.position), b = road.TransformPoint(right.position);
            middle_.push_back((a + b) / 2.F);
            rightward_.push_back(glm::normalize(b - a));
            const std::size_t n = middle_.size();
            along_.push_back(n == 1 ? 0 : along_.back() + glm::distance(middle_[n - 2], middle_[n - 1]));
        }
        length_ = along_.back() + glm::distance(middle_.back(), middle_.front());
    }

    float Length() const { return length_; }

    Spot SpotOf(Vec3 at) const {
        Spot best;
        float nearest = 1e9F;
        for (std::size_t i = 0; i < middle_.size(); ++i) {
            const std::size_t next = (i + 1) % middle_.size();
            const Vec3 step = middle_[next] - middle_[i];
            // The clamp keeps the nearest point on the segment, and the floor under the divisor
            // gives a share of 0 instead of a division by zero where two points coincide.
            const float share =
                Clamp01(glm::dot(at - middle_[i], step) / std::max(glm::dot(step, step), 1e-4F));
            const Vec3 on = middle_[i] + step * share;
            const float distance = glm::distance(Vec2(at.x, at.z), Vec2(on.x, on.z));
            if (distance >= nearest) continue;
            nearest = distance;
            best = {along_[i] + share * glm::length(step), glm::dot(at - on, rightward_[i])};
        }
        return best;
    }

    Vec3 At(Spot spot) const {
        const float along = Repeat(spot.along, length_);
        // The first entry of along_ is 0, so i is never negative. With entries 0, 10 and 20 and a
        // length of 30, a distance of 55 wraps to 25, which is halfway from the last point back to
        // the first.
        const std::size_t i = std::upper_bound(along_.begin(), along_.end(), along) - along_.begin() - 1;
        const std::size_t next = (i + 1) % middle_.size();
        const float end = next == 0 ? length_ : along_[next];
        const float share = InverseLerp(along_[i], end, along);
        return Lerp(middle_[i], middle_[next], share) +
               glm::normalize(Lerp(rightward_[i], rightward_[next], share)) * spot.right;
    }

private:
    std::vector<Vec3> middle_, rightward_;
    std::vector<float> along_;
    float length_ = 0;
};

// Takes the grips, and once the wheel shows them held, looks down the road and turns the wheel towards
// where it looks: the middle, a boost pad, or past a car.
class DrivingBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        const GameController_Car& race = *GameController_Car::_instance;
        if (!road_) {
            const Object* road = view.world.Find("Road");
            if (!road) return;
            road_.emplace(*road);
        }
        const Object& car = race.car->object;
        sight_.See(car.Position(), view.seconds);
        const float speed = sight_.HasNoticed() ? glm::length(sight_.Velocity()) : 0;
        const Spot here = road_->SpotOf(car.Position());
        const float reach = 8 + speed * kLookAheadSeconds;
        const Vec3 aim = car.InverseTransformPoint(road_->At({here.along + reach, Lane(view, race, here)}));
        const float off = std::atan2(aim.x, aim.z) * kRadToDeg;
        // The slack is added in full from 1 degree off. An angle of 10 asks for 12 + 16 = 28, and
        // one of 50 asks for 76, which is then held to 75.
        const float wanted = off * kTiltPerDegreeOff + Clamp(off * kSlack, -kSlack, kSlack);
        tilt_ = Lerp(tilt_, Clamp(wanted, -kMostTilt, kMostTilt),
                     Approach(kHandRate, view.world.Time().RealDelta()));
        // A wheel sprite that is partly transparent is the sign that the grips are held. Until
        // then the hands keep the wheel level, while tilt_ already follows the road.
        const bool held = race.uiWheel->Require<SpriteRenderer>().color.a < 1;
        if (view.seconds > 1.5F) body.HoldWheel(held ? tilt_ : 0);
    }

private:
    float Lane(const BotView& view, const GameController_Car& race, Spot here) const {
        // Wraps over the lap line: on a lap of 500, a pad at 20 is 30 ahead of a car at 490.
        // Something just behind the car comes out almost a whole lap ahead, and so out of sight.
        const auto ahead = [&](Spot spot) { return Repeat(spot.along - here.along, road_->Length()); };
        float lane = 0;
        if (const Object* props = view.world.Find("Props")) {
            for (const Object* pad : props->Children()) {
                if (pad->name != "BoostPad") continue;
                const Spot spot = road_->SpotOf(pad->Position());
                if (ahead(spot) < kPadSight) lane = spot.right;
            }
        }
        for (const Handle<OppMove>& opp : race.opps) {
            const Spot rival = road_->SpotOf(opp->object.Position());
            if (ahead(rival) > kRivalSight || std::abs(rival.right - lane) > kPassingGap) continue;
            // Passes on the side towards the middle of the road: a rival at 2 gives a lane of
            // -1.8, and one at -2 gives 1.8. Later rivals are tested against the lane as already
            // moved.
            lane = rival.right - std::copysign(kPassingGap, rival.right);
        }
        return lane;
    }

    std::optional<RoadSeen> road_;
    bots::Sight<Vec3> sight_;
    float tilt_ = 0;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<DrivingBot>();
}

}  // namespace trellis::CarRace
