#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ik.h"
#include "engine/animation/state_machine.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace trellis {

/// Plays clips on its object and those below it, after the tweens and before the late calls. It is its own
/// base layer. A channel that any of its clips keys is set every frame, so key a child when the object
/// itself is moved by other means. Hidden or switched off, it holds its time and sets nothing.
///
///     auto& animator = object.Add<Animator>();
///     animator.AddState(idle).AddState(run)
///         .AddTransition({"idle", "run", {when::On("run")}})
///         .AddTransition({"run", "idle", {when::Off("run")}});
///     animator.SetBool("run", true);
class Animator : public Component, public StateMachine, public AnimationParameters {
public:
    /// Layer 0 is the animator itself; a higher one is made when first named, and lasts as long as it does.
    StateMachine& Layer(int index);
    void SetLayerWeight(int index, float layerWeight) { Layer(index).weight = Clamp01(layerWeight); }

    /// Goals are applied after the clips, in the order added; the references last as the animator does.
    IkGoal& AddGoal(const IkGoal& goal);
    LookGoal look;

    /// A part that is not driven is left to the game's own code and tweens.
    void SetDriven(Object& part, bool driven) { rig_.SetDriven(part, driven); }
    /// Moves on by this many seconds and poses the parts at once. Each frame does this by itself.
    void Step(float seconds);

    float speed = 1;
    bool realTime = false;  ///< Ignores the time scale.

    /// With the name of each `AnimationClip::Signal` passed, once the parts are posed.
    Event<const std::string&> signalled;

    void OnCreate() override;

private:
    Rig rig_{object};
    RigPose pose_;
    std::vector<std::unique_ptr<StateMachine>> upperLayers_;
    std::vector<std::unique_ptr<IkGoal>> goals_;
};

}  // namespace trellis
