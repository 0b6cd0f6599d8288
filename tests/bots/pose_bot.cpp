/*
 * Works through the wave of cards in order, with next_ marking the one to answer. Play leaves the
 * body as it is until that card comes near enough, then sets a jump or a copied pose once and
 * moves on to the next card. Copy turns the card's body points into lean, squat, arm angles and
 * foot positions.
 */
#include "games/action/pose_match/game_controller_pose_game.h"
#include "platform/body/skeleton.h"
#include "playtest/bot.h"

namespace trellis::PoseGame {
namespace {

constexpr float kBodyUnits = 100;
// How far away a card is when it takes the pose, and when it jumps.
constexpr float kPoseZ = 14, kJumpZ = 5;
constexpr float kArmError = 20;
// A left hip 150 body units below that of the standing pose gives a squat of 0.5.
constexpr float kSquatDepth = 300;

// Takes the pose of the nearest card that has not been judged, with its arms a little off.
class PoseBot : public Bot {
public:
    void Play(const BotView& /*view*/, platform::BodyIntent& body) override {
        const auto& wave = GameController_PoseGame::_instance->Wave;
        if (next_ >= wave.size()) return;
        const PosImg& card = *wave[next_];
        if (card.image->LocalPosition().z > (card.needJump ? kJumpZ : kPoseZ)) {
            // Drops the previous card's pose while a jump card is between the two distances, so
            // that the jump starts from a neutral body.
            if (card.needJump && card.image->LocalPosition().z < kPoseZ) body = {};
            return;
        }
        body = card.needJump ? platform::BodyIntent{.jump = true, .jumpHeight = 140} : Copy(card);
        ++next_;
    }

private:
    platform::BodyIntent Copy(const PosImg& card) {
        const auto at = [&](Point point) { return Vec2(card.bodyPoints[point]->Position()) * kBodyUnits; };
        // Degrees from the positive x axis: 0 points along it and 90 straight up.
        const auto angle = [&](Point from, Point to) {
            const Vec2 along = at(to) - at(from);
            return std::atan2(along.y, along.x) * kRadToDeg;
        };
        const auto arm = [&](Point shoulder, Point elbow, Point wrist) {
            // Upper arm and forearm each draw their own error of up to 20 degrees either way, so
            // the elbow's bend can be off by up to 40.
            return platform::ArmIntent{.angles = {{angle(shoulder, elbow) + eye_.Range(-kArmError, kArmError),
                                                   angle(elbow, wrist) + eye_.Range(-kArmError, kArmError)}},
                                       .speed = 1200};
        };
        return {.lean = -angle(kLeftShoulder, kRightShoulder),
                .squat = (platform::StandingPose()[BodyPointIndex::LeftHip].y - at(kLeftHip).y) / kSquatDepth,
                .leftArm = arm(kLeftShoulder, kLeftElbow, kLeftWrist),
                .rightArm = arm(kRightShoulder, kRightElbow, kRightWrist),
                .leftFoot = at(kLeftAnkle),
                .rightFoot = at(kRightAnkle)};
    }

    Rng eye_;
    std::size_t next_ = 0;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<PoseBot>();
}

}  // namespace trellis::PoseGame
