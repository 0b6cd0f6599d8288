/*
 * Plays one animation layer as a stack of cross-fading playbacks, oldest first, that refer by
 * index to a list of states. Advance takes at most one transition, moves the playbacks on in
 * normalized time, collects the cues passed and drops what a finished fade hides. Apply then mixes
 * the rest, oldest to newest, over the pose from the layers below. Bind has to run after a state
 * is added and before it is applied, since an unbound motion has no parts to change.
 */
#include "engine/animation/state_machine.h"

#include <stdexcept>

#include "platform/log.h"

namespace trellis {
namespace {

constexpr float kShortestClip = 1e-4F;
/// Cross-fades that interrupt each other every frame must not pile up.
constexpr size_t kMaxPlaybacks = 4;

bool IsTrigger(const Condition& condition) {
    return condition.test == Condition::Test::Triggered;
}

void MixInto(RigPose& pose, const RigPose& other, float t) {
    if (t >= 1) {
        pose = other;
        return;
    }
    for (size_t i = 0; i < pose.size(); ++i) pose[i] = Mix(pose[i], other[i], t);
}

/// Appends the clip's cues in the normalized times after `from` up to `to`.
void CollectCues(const AnimationClip& clip, float from, float to, std::vector<std::string>& signals) {
    for (const AnimationClip::Cue& cue : clip.Cues()) {
        const float at = Clamp01(cue.time / std::max(clip.length, kShortestClip));
        // A looping clip's time counts laps, so the cue is moved to the last lap that reaches it
        // by `to`. Between 1.9 and 2.3, a cue at 0.25 gets lap floor(2.05) = 2 and is found at
        // 2.25.
        const float lap = clip.wrap == Wrap::Loop ? std::max(0.F, std::floor(to - at)) : 0;
        if (from < at + lap && at + lap <= to) signals.push_back(cue.name);
    }
}

}  // namespace

StateMachine& StateMachine::AddState(AnimationClip clip, const StateOptions& options) {
    State state{options};
    if (state.name.empty()) state.name = clip.name;
    state.motions.push_back({{0, std::move(clip)}});
    return Add(std::move(state));
}

StateMachine& StateMachine::AddBlend(std::string name, std::string parameter,
                                     std::vector<BlendPoint> points) {
    if (points.empty()) throw std::invalid_argument("The blend \"" + name + "\" has no clips");
    State state{{.name = std::move(name)}, std::move(parameter)};
    for (BlendPoint& point : points) state.motions.push_back({std::move(point)});
    return Add(std::move(state));
}

StateMachine& StateMachine::Add(State state) {
    if (HasState(state.name)) {
        LogError("There is an animation state \"{}\" already", state.name);
        return *this;
    }
    states_.push_back(std::move(state));
    if (states_.size() == 1) Play(states_[0].name);
    return *this;
}

StateMachine& StateMachine::AddTransition(Transition transition) {
    if ((transition.from.empty() || Require(transition.from)) && Require(transition.to)) {
        transitions_.push_back(std::move(transition));
    }
    return *this;
}

bool StateMachine::HasState(std::string_view name) const {
    return std::ranges::find(states_, name, &State::name) != states_.end();
}

std::optional<int> StateMachine::Require(std::string_view name) const {
    const auto state = std::ranges::find(states_, name, &State::name);
    if (state != states_.end()) return static_cast<int>(state - states_.begin());
    LogError("There is no animation state \"{}\"", name);
    return std::nullopt;
}

void StateMachine::SetStateSpeed(std::string_view name, float speed) {
    if (const auto state = Require(name)) states_[*state].speed = speed;
}

void StateMachine::Play(std::string_view name, float normalizedTime) {
    CrossFade(name, 0, normalizedTime);
}

void StateMachine::CrossFade(std::string_view name, float seconds, float normalizedTime) {
    const auto state = Require(name);
    if (!state) return;
    if (seconds <= 0) playbacks_.clear();
    // The oldest playback is the ground that the later ones fade over, so the one after it makes
    // way. Dropping the oldest could let the layers below show through.
    if (playbacks_.size() == kMaxPlaybacks) playbacks_.erase(playbacks_.begin() + 1);
    playbacks_.push_back(
        {.state = *state, .time = normalizedTime, .fadeSeconds = seconds, .share = seconds > 0 ? 0.F : 1.F});
}

std::string_view StateMachine::CurrentState() const {
    return playbacks_.empty() ? std::string_view() : states_[playbacks_.back().state].name;
}

// Goes on from the first state not yet bound, so it can be called again after more are added.
// Binding a state twice would append its parts again, and Sample relies on `parts[i]` belonging to
// track i.
void StateMachine::Bind(Rig& rig) {
    for (; boundStates_ < states_.size(); ++boundStates_) {
        for (Motion& motion : states_[boundStates_].motions) {
            for (const auto& track : motion.clip.Tracks()) motion.parts.push_back(rig.Bind(track));
        }
    }
}

void StateMachine::Advance(float seconds, AnimationParameters& parameters,
                           std::vector<std::string>& signals) {
    if (playbacks_.empty()) return;
    FollowTransitions(parameters);

    // Taken after the transitions, since a cross-fade may erase or reallocate playbacks.
    Playback& current = playbacks_.back();
    // A cue on the very frame that a state starts from counts as passed.
    const float before = current.fresh ? std::nextafter(current.time, -1.F) : current.time;
    current.fresh = false;
    for (Playback& playback : playbacks_) {
        playback.time += seconds * Rate(states_[playback.state], parameters);
        // A step of 0.05 s in a fade of 0.15 s adds a third, also when time runs backwards. A
        // share below 1 implies a fade above zero, so the division holds.
        if (playback.share < 1) playback.share += std::abs(seconds) / playback.fadeSeconds;
    }
    // Cues come from the clip that weighs more in the current state's blend; states being faded
    // out report none.
    CollectCues(BlendOf(states_[current.state], parameters).Main().clip, before, current.time, signals);

    while (playbacks_.size() > 1 && playbacks_[1].share >= 1) playbacks_.erase(playbacks_.begin());
}

void StateMachine::FollowTransitions(AnimationParameters& parameters) {
    for (const Transition& transition : transitions_) {
        if (!CanTake(transition, parameters)) continue;
        // The transition that is taken uses up its triggers. One that fails on another condition
        // leaves them set.
        for (const Condition& condition : transition.when) {
            if (IsTrigger(condition)) parameters.ResetTrigger(condition.parameter);
        }
        CrossFade(transition.to, transition.fade);
        return;
    }
}

// The exit time is compared with a time that counts laps, so a loop past its first lap still meets
// an exit time of 1. Without conditions `all_of` is true, and source and exit time alone decide.
bool StateMachine::CanTake(const Transition& transition, const AnimationParameters& parameters) const {
    const bool leavesHere = transition.from.empty() ? transition.to != CurrentState() ||
                                                          std::ranges::any_of(transition.when, IsTrigger)
                                                    : transition.from == CurrentState();
    if (!leavesHere || (transition.exitTime && NormalizedTime() < *transition.exitTime)) return false;
    return std::ranges::all_of(transition.when,
                               [&](const Condition& test) { return parameters.Meets(test); });
}

float StateMachine::Rate(const State& state, const AnimationParameters& parameters) const {
    const Blend blend = BlendOf(state, parameters);
    const float length = Lerp(blend.from.clip.length, blend.to.clip.length, blend.t);
    const float factor = state.speedParameter.empty() ? 1 : parameters.GetFloat(state.speedParameter);
    return state.speed * factor / std::max(length, kShortestClip);
}

// Finds the points around the value: with points at 0, 2 and 6, a value of 3 gives the second and
// third with t = 0.25. A lone clip stands on both sides. The result refers into `state` and must
// not outlive its motions.
StateMachine::Blend StateMachine::BlendOf(const State& state, const AnimationParameters& parameters) {
    const std::vector<Motion>& motions = state.motions;
    if (motions.size() == 1) return {motions[0], motions[0], 0};

    const float value = parameters.GetFloat(state.blendParameter);
    size_t next = 1;
    while (next + 1 < motions.size() && motions[next].at <= value) ++next;
    return {motions[next - 1], motions[next], InverseLerp(motions[next - 1].at, motions[next].at, value)};
}

void StateMachine::Apply(const AnimationParameters& parameters, RigPose& pose) {
    if (weight <= 0 || playbacks_.empty()) return;
    // Channels that no clip keys keep what the layers below gave them. `pose` itself stays
    // unchanged until the final mix, because each Sample starts from it.
    layerPose_ = pose;
    for (const Playback& playback : playbacks_) {
        const Blend blend = BlendOf(states_[playback.state], parameters);
        Sample(blend.from, playback.time, pose, statePose_);
        if (blend.t > 0) {
            Sample(blend.to, playback.time, pose, blendPose_);
            MixInto(statePose_, blendPose_, blend.t);
        }
        // Smoothstep eases the linear share, 0.25 becoming about 0.16, and clamps one above 1, so
        // a finished fade replaces the picture outright.
        MixInto(layerPose_, statePose_, glm::smoothstep(0.F, 1.F, playback.share));
    }
    MixInto(pose, layerPose_, weight);
}

void StateMachine::Sample(const Motion& motion, float normalizedTime, const RigPose& below,
                          RigPose& pose) const {
    const AnimationClip& clip = motion.clip;
    const float progress = clip.wrap == Wrap::Loop ? Repeat(normalizedTime, 1) : Clamp01(normalizedTime);
    pose = below;
    for (size_t i = 0; i < motion.parts.size(); ++i) {
        PartPose& part = pose[motion.parts[i]];
        PartPose added;
        clip.Tracks()[i].Sample(progress * clip.length, clip.length, additive ? added : part);
        if (additive)
            part = {part.offset + added.offset, part.rotation * added.rotation, part.scale * added.scale};
    }
}

}  // namespace trellis
