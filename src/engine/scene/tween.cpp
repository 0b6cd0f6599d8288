/*
 * Steps a world's live tweens once a frame, after the per-frame calls. Custom adds a TweenState to
 * the world's TweenSystem and returns a handle to it, through which the setters change the state.
 * Finishing or killing a tween only sets `ended`; the state is erased at the end of AfterUpdate,
 * so none vanishes while the list is walked.
 */
#include "engine/scene/tween.h"

#include "engine/scene/guarded.h"
#include "engine/scene/world.h"

namespace trellis {

struct TweenState : Trackable {
    bool IsAlive() const { return !ended && target; }

    void Advance(const Clock& clock) {
        elapsed += realTime ? clock.RealDelta() : clock.Delta();
        if (elapsed < delay) return;
        // Counts loops with their fraction: 0.7 s into loops of 0.5 s gives 1.4, so loop 1 at t =
        // 0.4, which a yoyo plays as 0.6. The small addend lets a time that rounding left just
        // short of the end still finish.
        const double played = seconds > 0 ? (elapsed - delay + 1e-6) / seconds : std::max(loops, 1);
        ended = loops != Tween::kForever && played >= loops;
        // A finished tween lands on the end of its last loop, so a yoyo of 2 loops ends at its
        // starting value.
        const int loop = ended ? loops - 1 : static_cast<int>(played);
        const float t = ended ? 1 : static_cast<float>(played - loop);
        const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
        apply(Evaluate(ease, backwards ? 1 - t : t));
        if (ended && completionOwner) onComplete();
    }

    Handle<Object> target;
    std::function<void(float)> apply;
    Handle<const Trackable> completionOwner;
    std::function<void()> onComplete;
    double elapsed = 0;
    float seconds = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool ended = false;
};

namespace {

class TweenSystem : public System {
public:
    explicit TweenSystem(World& world) : clock_(world.Time()) {}

    TweenState& Add() { return *tweens_.emplace_back(std::make_unique<TweenState>()); }

    void KillAll(const Object& target) {
        for (const auto& tween : tweens_) tween->ended |= tween->target.Get() == &target;
    }

    void AfterUpdate() override {
        // Those that a completion starts take their first step in the next frame.
        for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
            // Stays valid when a completion adds tweens and the vector grows, because the states
            // are held by pointer.
            TweenState& tween = *tweens_[i];
            if (tween.IsAlive() && !Guarded(*tween.target, [&] { tween.Advance(clock_); }))
                tween.ended = true;
        }
        std::erase_if(tweens_, [](const auto& tween) { return !tween->IsAlive(); });
    }

private:
    const Clock& clock_;
    std::vector<std::unique_ptr<TweenState>> tweens_;
};

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    if (state_) state_->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (state_) state_->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (!state_) return *this;
    // Any negative count means forever; 0 counts as 1.
    state_->loops = count < 0 ? kForever : std::max(count, 1);
    state_->loopType = type;
    return *this;
}

Tween Tween::InRealTime() const {
    if (state_) state_->realTime = true;
    return *this;
}

Tween Tween::OnComplete(const Trackable& owner, std::function<void()> call) const {
    // An ended tween takes no further step, so the call and what it captured are not stored.
    if (!IsPlaying()) return *this;
    state_->completionOwner = owner;
    state_->onComplete = std::move(call);
    return *this;
}

bool Tween::IsPlaying() const {
    return state_ && state_->IsAlive();
}

void Tween::Kill() const {
    if (state_) state_->ended = true;
}

Tween tween::Custom(Object& target, float seconds, std::function<void(float)> apply) {
    TweenState& state = target.GetWorld().Use<TweenSystem>().Add();
    state.target = target;
    state.seconds = seconds;
    state.apply = std::move(apply);
    return Tween(state);
}

void tween::KillAll(Object& target) {
    target.GetWorld().Use<TweenSystem>().KillAll(target);
}

}  // namespace trellis
