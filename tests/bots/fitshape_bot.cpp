#include "bots/support/sight.h"
#include "games/action/fit_the_shape/game_controller_fit_the_shape.h"
#include "games/action/fit_the_shape/levels.h"
#include "games/action/fit_the_shape/obstacle.h"
#include "games/action/fit_the_shape/player_logic.h"
#include "playtest/bot.h"

namespace trellis::ShiftTheShape {
namespace {

constexpr float kSecondsToJump = 0.75F;
constexpr float kHop = 90;
// The block is in the air this long after a jump, and its shape then says nothing about the pose.
constexpr float kAirSeconds = 1.35F;
// Shape values a second, for each one that the block is off. A body that answers late overshoots if it
// corrects faster.
constexpr float kCorrection = 1.6F;

// Watches the block, and stretches or crouches until it has the next door's shape; jumps a hurdle as it
// sees it come.
class FitShapeBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        const auto& player = GameController_FitTheShape::_instance->player->Require<PlayerLogic>();
        const Obstacle* next = Next(view.world);
        if (!next) return;
        if (next != watched_.Get()) {
            watched_ = next;
            sight_.LookAway();
        }
        sight_.See(next->object.Position(), view.seconds);
        const bool door = next->door && !next->IsHurdle();
        const float wanted =
            door ? (next->door->LocalScale().y - next->door->LocalScale().x) * kDoorSize / 2 : 0;
        // The block is 2 high when the body stands as it started.
        const float shape = player.cube->LocalScale().y - 2;
        if (!view.airborne && view.seconds - jumpedAt_ > kAirSeconds)
            height_ += (wanted - shape) * kCorrection * view.Delta();
        height_ = Clamp(height_, -3, 2.5F);
        Pose(body);
        if (next->IsHurdle() && sight_.HasNoticed() &&
            sight_.SecondsUntil(2, 0) < kSecondsToJump + view.reactionSeconds - 0.25F &&
            next != jumped_.Get()) {
            jumped_ = next;
            jumpedAt_ = view.seconds;
            body.jump = true;
            body.jumpHeight = kHop;
        }
    }

private:
    static const Obstacle* Next(const World& world) {
        const Obstacle* next = nullptr;
        for (const Obstacle* each : world.FindAllOfType<Obstacle>()) {
            const float z = each->object.Position().z;
            if (z > -1 && (!next || z < next->object.Position().z)) next = each;
        }
        return next;
    }

    // Raises the hands above 0, where they hang, and crouches below it.
    void Pose(platform::BodyIntent& body) const {
        const float handY = -300 + 240 * std::max(height_, 0.F);
        body.leftArm.fromShoulder = Vec2(-90, handY);
        body.rightArm.fromShoulder = Vec2(90, handY);
        body.squat = 0.4F * std::max(-height_, 0.F);
    }

    float height_ = 0;
    float jumpedAt_ = -10;
    Handle<const Obstacle> watched_, jumped_;
    bots::Sight<Vec3> sight_;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<FitShapeBot>();
}

}  // namespace trellis::ShiftTheShape
