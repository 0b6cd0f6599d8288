/*
 * Runs sequences by resuming their coroutines when their waits are over. Start stores a sequence
 * and runs it to its first wait; each co_await then records through Wait::Begin what to wait for,
 * and Resume checks that record at the matching moment of the frame. Stopping or finishing only
 * sets `ended`, so entries stay in place while others run, and Collect frees them afterwards.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/component.h"
#include "engine/scene/guarded.h"

namespace trellis {

struct RunningSequence : Trackable {
    RunningSequence(const Clock& clock, Component& owner, Sequence sequence, Scheduler::WhenHidden whenHidden)
        : clock(clock), owner(owner), sequence(std::move(sequence)), whenHidden(whenHidden) {}

    // Also false once the owner is gone, so a sequence needs no explicit stop when its component
    // is deleted.
    bool IsAlive() const { return !ended && owner; }

    const Clock& clock;
    Handle<Component> owner;
    Sequence sequence;
    Scheduler::WhenHidden whenHidden;
    bool ended = false;

    // The coroutine to go on with. It is the innermost one waiting, which may be a task that the
    // sequence awaits.
    std::coroutine_handle<> waiter;
    Wait::Kind waitKind = Wait::Kind::Real;
    double wakeTime = 0;
    std::int64_t waitFrame = 0;
    // Empty for a plain wait; otherwise it must also return true before the sequence goes on.
    std::function<bool()> until;
};

namespace {
// Sixty frames of a sixtieth make a second, whatever the rounding.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void Wait::Begin(RunningSequence& running, std::coroutine_handle<> waiter,
                 std::function<bool()> until) const {
    running.waiter = waiter;
    running.waitKind = kind;
    // Seconds(2) begun at scaled time 10 gives 12. End-of-frame and fixed-step waits get a time
    // too, but IsDue does not look at it.
    running.wakeTime = (kind == Kind::Scaled ? running.clock.Now() : running.clock.RealNow()) + seconds;
    running.waitFrame = running.clock.Frame();
    running.until = std::move(until);
}

bool SequenceHandle::IsRunning() const {
    return running_ && running_->IsAlive();
}

void SequenceHandle::Stop() const {
    // Only marks, so a sequence may stop itself: it runs on to its next wait and is not resumed
    // after that.
    if (running_) running_->ended = true;
}

Scheduler::Scheduler(const Clock& clock) : clock_(clock) {}
// Defined here because destroying the list needs the complete RunningSequence.
Scheduler::~Scheduler() = default;

SequenceHandle Scheduler::Start(Component& owner, Sequence sequence, WhenHidden whenHidden) {
    RunningSequence& running = *sequences_.emplace_back(
        std::make_unique<RunningSequence>(clock_, owner, std::move(sequence), whenHidden));
    // Has to be set before the first resume, since every wait finds its record through this
    // pointer; awaited tasks copy it from their caller.
    running.sequence.coroutine_.promise().running = &running;
    running.waiter = running.sequence.coroutine_;
    Continue(running);
    return SequenceHandle(running);
}

void Scheduler::StopTimed(const Component& owner) {
    for (const auto& running : sequences_) {
        if (running->owner.Get() == &owner && running->whenHidden == WhenHidden::Stop) running->ended = true;
    }
}

void Scheduler::Resume(Moment moment) {
    // Those that start meanwhile are appended, and wait for the next pass.
    for (std::size_t i = 0, count = sequences_.size(); i < count; ++i) {
        RunningSequence& running = *sequences_[i];
        if (!running.IsAlive() || !IsDue(running, moment)) continue;
        bool ready = true;
        // A condition that throws is logged and ends its sequence. One that is false leaves the
        // record unchanged, so it is tested again in the next frame.
        if (running.until && !Guarded(running.owner->object, [&] { ready = running.until(); })) {
            running.ended = true;
        } else if (ready) {
            Continue(running);
        }
    }
}

bool Scheduler::IsDue(const RunningSequence& running, Moment moment) const {
    if (running.waitKind == Wait::Kind::FixedStep) return moment == Moment::FixedStep;
    if (running.waitKind == Wait::Kind::EndOfFrame) return moment == Moment::EndOfFrame;
    const double now = running.waitKind == Wait::Kind::Scaled ? clock_.Now() : clock_.RealNow();
    // The frame check keeps a wait of 0 seconds from ending at once: begun in frame 7, it is due
    // in frame 8 at the earliest.
    return moment == Moment::Frame && clock_.Frame() > running.waitFrame &&
           now + kTimeSlack >= running.wakeTime;
}

void Scheduler::Continue(RunningSequence& running) {
    running.waiter.resume();
    // When an awaited task finishes, control passes straight to its caller, so one resume can go
    // through several coroutines. Here only the outermost counts.
    if (!running.sequence.coroutine_.done()) return;
    running.ended = true;
    // An exception was kept in the promise when the coroutine ended; throwing it again inside
    // Guarded gets it logged under the owner's path.
    Guarded(running.owner->object, [&] { running.sequence.coroutine_.promise().RethrowFailure(); });
}

void Scheduler::Collect() {
    // A sequence's locals may start or stop others as they go, so the list is put right first.
    std::vector<std::unique_ptr<RunningSequence>> ended;
    for (auto& running : sequences_) {
        // Moving out leaves null entries, which the erase below removes. The coroutines are
        // destroyed only when `ended` goes out of scope. This must not run during Resume, which
        // relies on fixed positions.
        if (!running->IsAlive()) ended.push_back(std::move(running));
    }
    std::erase(sequences_, nullptr);
}

void Scheduler::Clear() {
    for (const auto& running : sequences_) running->ended = true;
    Collect();
}

}  // namespace trellis
