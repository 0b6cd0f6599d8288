/*
 * Keeps for each foot a distance outward from the middle, and moves it at a limited speed towards
 * the one that the nearest obstacle with its tags asks for. The left distance is negated only when
 * it is written to the body, so both feet share one rule.
 */
#include "games/riding/dual_cars/game_controller_dual_cars.h"
#include "games/riding/dual_cars/levels.h"
#include "games/riding/dual_cars/pools.h"
#include "games/riding/dual_cars/triggers.h"
#include "playtest/bot.h"

namespace trellis::DualCar {
namespace {

constexpr float kFloorY = -460;
constexpr float kFootIn = 80;
constexpr float kFootOut = 260;
constexpr float kFootSpeed = 800;

// Slides each foot to the lane of its road's next circle, or out of the lane of its next cube.
class DualCarsBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        const float step = kFootSpeed * view.world.Time().RealDelta();
        left_ = MoveTowards(left_, Wanted(kRedTags, left_), step);
        right_ = MoveTowards(right_, Wanted(kBlueTags, right_), step);
        body.leftFoot = Vec2(-left_, kFloorY);
        body.rightFoot = Vec2(right_, kFloorY);
    }

private:
    static float Wanted(const ObstacleTags& tags, float now) {
        const float carY = GameController_DualCars::_instance->redCar->Position().y;
        float nearest = 5;
        // With no obstacle in range the foot stays where it is.
        float wanted = now;
        for (const Object* obstacle : NewObjectPoolingScript::current->object.Children()) {
            const bool circle = obstacle->tag == tags.circle;
            const float ahead = obstacle->Position().y - carY;
            if (!obstacle->IsActive() || (!circle && obstacle->tag != tags.cube)) continue;
            if (ahead < -kCarReach.y / 2 || ahead > nearest) continue;
            nearest = ahead;
            // A circle in the outer lane or a cube in the inner one sends the foot out; an inner
            // circle or an outer cube sends it in.
            wanted = (std::abs(obstacle->Position().x) > kRoadX) == circle ? kFootOut : kFootIn;
        }
        return wanted;
    }

    float left_ = kFootIn;
    float right_ = kFootIn;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<DualCarsBot>();
}

}  // namespace trellis::DualCar
