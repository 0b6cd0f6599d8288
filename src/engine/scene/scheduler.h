#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/scene/sequence.h"

namespace trellis {

class Component;

// Owns a world's running sequences and resumes them, in the order in which they were started.
class Scheduler {
public:
    enum class WhenHidden { Stop, GoOn };
    enum class Moment { FixedStep, Frame, EndOfFrame };

    explicit Scheduler(const Clock& clock);
    ~Scheduler();

    SequenceHandle Start(Component& owner, Sequence sequence, WhenHidden whenHidden);
    // Stops the owner's sequences that hiding it would stop.
    void StopTimed(const Component& owner);
    void Resume(Moment moment);
    // Frees the sequences that have ended or lost their owner.
    void Collect();
    void Clear();
    std::size_t Count() const { return sequences_.size(); }

private:
    bool IsDue(const RunningSequence& running, Moment moment) const;
    static void Continue(RunningSequence& running);

    const Clock& clock_;
    std::vector<std::unique_ptr<RunningSequence>> sequences_;
};

}  // namespace trellis
