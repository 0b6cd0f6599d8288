#include "bots/support/sight.h"
#include "frame/hud/move_demo.h"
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
// Knees bent before a jump, so that the shoulders rise far enough to be seen as one, though not so
// fast that the dip looks like a slide.
constexpr float kDip = 0.25F;
constexpr float kDipSeconds = 0.12F;
// A jump or a slide slows the run, and the runner stops a while at a hit; the pace that a player learns is
// the one between them.
constexpr float kMoveSeconds = 1.4F;

// Heads for the next coins that it can reach in time, and jumps, slides or steps aside for what is in its
// lane, a little early or late each time. It judges how soon things come from how fast it has seen the
// runner go.
class RunnerBot : public Bot {
public:
    void Play(const BotView& view, platform::BodyIntent& body) override {
        if (!runner_) runner_ = view.Find<Runner>();
        now_ = view.seconds;
        reaction_ = view.reactionSeconds;
        at_ = runner_->object.Position();
        Pace();
        body.jumpHeight = kJumpHeight;
        if (!Learn()) Run();
        body.x = lane_ * Runner::kShoulderUnitsPerTrackUnit;
        if (dipping_ && now_ - movedAt_ >= kDipSeconds) {
            dipping_ = false;
            body.jump = true;
        }
        // Down fast, and up slowly enough not to be taken for a jump.
        body.squat = dipping_ ? kDip : Clamp01(1 - (now_ - crouchedAt_ - kCrouchSeconds) / 0.8F) * 0.8F;
    }

private:
    // Does what a lesson's picture shows, once it has read it; false while none is shown.
    bool Learn() {
        int lesson = Tutorial::kWaiting;
        if (const Tutorial* tutorial = runner_->tutorial.Get()) {
            const std::array frames{tutorial->frame1, tutorial->frame2, tutorial->frame3};
            for (int i = 0; i < 3; ++i) {
                if (frames[i] && frames[i]->object.IsActiveInHierarchy()) lesson = Tutorial::kSteer + i;
            }
        }
        if (std::exchange(lesson_, lesson) != lesson) triedAt_ = now_;
        if (lesson == Tutorial::kWaiting) return false;
        if (now_ - triedAt_ < kReadingSeconds) return true;
        triedAt_ = now_;
        if (lesson == Tutorial::kSteer) lane_ = kLaneWidth;
        if (lesson == Tutorial::kJump) Jump();
        if (lesson == Tutorial::kSlide) crouchedAt_ = movedAt_ = now_;
        return true;
    }

    void Pace() {
        sight_.See(at_, now_);
        if (!sight_.HasNoticed() || now_ - movedAt_ < kMoveSeconds) return;
        const float seen = sight_.Velocity().z;
        if (seen < 1) return;
        pace_ = pace_ == 0 ? seen : Lerp(pace_, seen, 0.05F);
    }

    void Run() {
        const Object* trap = Next([](const Object& item) { return item.tag == kObstacleTag; }, -0.6F);
        const bool committed = trap && trap == answered_.Get();
        const Object* coins = Next([&](const Object& item) { return IsWorthAStep(item); }, -1);
        if (coins && !committed) lane_ = coins->Position().x;
        if (!trap || committed || trap->Position().x != lane_) return;

        const auto& obstacle = trap->Require<Obstacle>();
        if (obstacle.block) {
            lane_ = lane_ == 0 ? std::copysign(kLaneWidth, at_.x) : 0;
        } else if (SecondsTo(*trap) < lead_ + reaction_ + (obstacle.jump ? kDipSeconds : 0)) {
            answered_ = trap;
            lead_ = kMoveLeadSeconds + nerves_.Range(-kTimingScatter, kTimingScatter);
            if (obstacle.jump) {
                Jump();
            } else {
                crouchedAt_ = movedAt_ = now_;
            }
        }
    }

    void Jump() {
        dipping_ = true;
        movedAt_ = now_;
    }

    bool IsWorthAStep(const Object& item) const {
        if (item.tag == kObstacleTag || item.ChildCount() == 0) return false;
        const float x = item.Position().x;
        return x == lane_ || SecondsTo(item) > reaction_ + kStepSeconds * std::abs(x - at_.x) / kLaneWidth;
    }

    float SecondsTo(const Object& item) const { return (item.Position().z - at_.z) / std::max(pace_, 1.F); }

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
    bots::Sight<Vec3> sight_;
    float pace_ = 0;
    float movedAt_ = -10;
    bool dipping_ = false;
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
