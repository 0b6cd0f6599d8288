#include "games/riding/lane_runner/level_generator.h"
#include "games/riding/lane_runner/obstacle.h"
#include "games/riding/lane_runner/runner.h"
#include "games/riding/lane_runner/tutorial.h"
#include "playtest/bot.h"

namespace trellis::Runner {
namespace {

constexpr float kSightSeconds = 2.2F;
constexpr float kStepSeconds = 0.65F;
constexpr float kMoveLeadSeconds = 0.62F;
constexpr float kTimingScatter = 0.12F;
constexpr float kReadingSeconds = 1.2F;
constexpr float kCrouchSeconds = 1.1F;
constexpr float kJumpHeight = 170;

// Heads for the next coins that it can reach in time, and jumps, slides or steps aside for what is in its
// lane, a little early or late each time.
class RunnerBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        if (!runner_) runner_ = view.Find<Runner>();
        now_ = view.seconds;
        reaction_ = view.reactionSeconds;
        at_ = runner_->object.Position();
        body.jumpHeight = kJumpHeight;
        if (runner_->isTutorial) {
            Learn(body);
        } else if (runner_->isRunning) {
            Run(body);
        }
        body.x = lane_ * Runner::kShoulderUnitsPerTrackUnit;
        // Down fast, and up slowly enough not to be taken for a jump.
        body.squat = Clamp01(1 - (now_ - crouchedAt_ - kCrouchSeconds) / 0.8F) * 0.8F;
    }

private:
    void Learn(platform::BodyIntent& body) {
        const int lesson = runner_->tutorial->state;
        if (std::exchange(lesson_, lesson) != lesson) triedAt_ = now_;
        if (now_ - triedAt_ < kReadingSeconds || runner_->Time().Scale() == 1) return;
        triedAt_ = now_;
        if (lesson == Tutorial::kSteer) lane_ = kLaneWidth;
        if (lesson == Tutorial::kJump) body.jump = true;
        if (lesson == Tutorial::kSlide) crouchedAt_ = now_;
    }

    void Run(platform::BodyIntent& body) {
        const Object* trap = Next([](const Object& item) { return item.tag == kObstacleTag; }, -0.6F);
        const bool committed = trap && trap == answered_.Get();
        const Object* coins = Next([&](const Object& item) { return IsWorthAStep(item); }, -1);
        if (coins && !committed) lane_ = coins->Position().x;
        if (!trap || committed || trap->Position().x != lane_) return;

        const auto& obstacle = trap->Require<Obstacle>();
        if (obstacle.block) {
            lane_ = lane_ == 0 ? std::copysign(kLaneWidth, at_.x) : 0;
        } else if (SecondsTo(*trap) < lead_ + reaction_) {
            answered_ = trap;
            lead_ = kMoveLeadSeconds + nerves_.Range(-kTimingScatter, kTimingScatter);
            body.jump = obstacle.jump;
            if (!obstacle.jump) crouchedAt_ = now_;
        }
    }

    bool IsWorthAStep(const Object& item) const {
        if (item.tag == kObstacleTag || item.ChildCount() == 0) return false;
        const float x = item.Position().x;
        return x == lane_ || SecondsTo(item) > reaction_ + kStepSeconds * std::abs(x - at_.x) / kLaneWidth;
    }

    float SecondsTo(const Object& item) const { return (item.Position().z - at_.z) / runner_->speed; }

    template <class Wanted>
    const Object* Next(Wanted wanted, float fromZ) const {
        const Object* next = nullptr;
        for (const Object* item : runner_->levelGenerator->Children()) {
            if (!item->IsActive() || item->Position().z - at_.z < fromZ || SecondsTo(*item) > kSightSeconds)
                continue;
            if (wanted(*item) && (!next || item->Position().z < next->Position().z)) next = item;
        }
        return next;
    }

    Handle<const Runner> runner_;
    Handle<const Object> answered_;
    Rng nerves_;
    Vec3 at_{0};
    float now_ = 0;
    float reaction_ = 0;
    float lane_ = 0;
    float lead_ = kMoveLeadSeconds;
    float crouchedAt_ = -10;
    int lesson_ = Tutorial::kWaiting;
    float triedAt_ = 0;
};

}  // namespace

std::unique_ptr<Bot> MakeBot() {
    return std::make_unique<RunnerBot>();
}

}  // namespace trellis::Runner
