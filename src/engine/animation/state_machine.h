#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/parameters.h"
#include "engine/animation/rig.h"

namespace trellis {

/// As a transition's source: whichever state is playing. Only a trigger restarts the state that it leads to.
inline constexpr const char* kAnyState = "";

struct Transition {
    std::string from;
    std::string to;
    std::vector<Condition> when;    ///< All must hold.
    std::optional<float> exitTime;  ///< Not before this normalized time of `from`; 1 is its end.
    float fade = 0.15F;             ///< Seconds.
};

struct StateOptions {
    std::string name;  ///< The clip's, when empty.
    float speed = 1;
    std::string speedParameter;  ///< A float parameter that multiplies the speed.
};

/// The clip that plays alone when a blend's parameter is `at`.
struct BlendPoint {
    float at = 0;
    AnimationClip clip;
};

/// One layer of an animator: states, the transitions between them, and what is playing. Naming a state
/// that it lacks logs an error and changes nothing.
class StateMachine {
public:
    /// The first state added starts by itself.
    StateMachine& AddState(AnimationClip clip, const StateOptions& options = {});
    /// Mixes the two clips either side of a float parameter, in step. Points come in rising order.
    StateMachine& AddBlend(std::string name, std::string parameter, std::vector<BlendPoint> points);
    /// Between states that were added before. The first transition added that can be taken is.
    StateMachine& AddTransition(Transition transition);
    bool HasState(std::string_view name) const;
    void SetStateSpeed(std::string_view name, float speed);

    /// Cuts to the state, also when it is playing already.
    void Play(std::string_view name, float normalizedTime = 0);
    /// Starts the state and blends into it from whatever shows now.
    void CrossFade(std::string_view name, float seconds, float normalizedTime = 0);
    /// Plays nothing, so that the parts return to rest.
    void Stop() { playbacks_.clear(); }

    /// The state last started, empty when stopped.
    std::string_view CurrentState() const;
    /// How many times the current state has played through: it goes on counting past 1.
    float NormalizedTime() const { return playbacks_.empty() ? 0 : playbacks_.back().time; }
    bool IsFading() const { return playbacks_.size() > 1; }

    float weight = 1;       ///< 0..1: how much of this layer shows over those below.
    bool additive = false;  ///< Adds to the layers below instead of replacing the channels that it keys.

private:
    friend class Animator;

    struct Motion : BlendPoint {
        std::vector<int> parts;  ///< The rig's index for each track, once bound.
    };
    struct State : StateOptions {
        std::string blendParameter;
        std::vector<Motion> motions;
    };
    struct Playback {
        int state = 0;
        float time = 0;  ///< Normalized.
        float fadeSeconds = 0;
        float share = 0;  ///< Of the picture, against all that started earlier.
        bool fresh = true;
    };
    struct Blend {
        const Motion& Main() const { return t < 0.5F ? from : to; }

        const Motion& from;
        const Motion& to;
        float t;
    };

    void Bind(Rig& rig);
    /// Appends the signals that are passed to `signals`.
    void Advance(float seconds, AnimationParameters& parameters, std::vector<std::string>& signals);
    void Apply(const AnimationParameters& parameters, RigPose& pose);

    StateMachine& Add(State state);
    std::optional<int> Require(std::string_view name) const;
    void FollowTransitions(AnimationParameters& parameters);
    bool CanTake(const Transition& transition, const AnimationParameters& parameters) const;
    float Rate(const State& state, const AnimationParameters& parameters) const;
    static Blend BlendOf(const State& state, const AnimationParameters& parameters);
    void Sample(const Motion& motion, float normalizedTime, const RigPose& below, RigPose& pose) const;

    std::vector<State> states_;
    size_t boundStates_ = 0;
    std::vector<Transition> transitions_;
    std::vector<Playback> playbacks_;  ///< Oldest first.
    // Kept between frames only to save allocations.
    RigPose layerPose_, statePose_, blendPose_;
};

}  // namespace trellis
