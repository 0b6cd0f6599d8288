/*
 * Steps the live animators once a frame and turns their state machines into object transforms.
 * Within a step, the layers are bound and advanced, then applied in rising order to one shared
 * pose, which the rig writes to the objects. Goals and the look come next because they start from
 * the transforms just written.
 */
#include "engine/animation/animator.h"

#include "engine/scene/guarded.h"
#include "engine/scene/world.h"

namespace trellis {
namespace {

class AnimationSystem : public System {
public:
    explicit AnimationSystem(World& world) : clock_(world.Time()) {}

    void Enlist(Animator& animator) { animators_.emplace_back(animator); }

    void Animate() override {
        std::erase_if(animators_, [](const Handle<Animator>& animator) { return !animator; });
        // By index, since a signal's listener may make new animators.
        for (size_t i = 0; i < animators_.size(); ++i) {
            // Refers to the animator and not to its slot in the vector, which may move if a
            // listener enlists another one.
            Animator& animator = *animators_[i];
            if (!animator.IsLive()) continue;
            const float seconds = animator.speed * (animator.realTime ? clock_.RealDelta() : clock_.Delta());
            // A step that is not finite becomes 0, which still poses the parts.
            Guarded(animator.object, [&] { animator.Step(std::isfinite(seconds) ? seconds : 0); });
        }
    }

private:
    const Clock& clock_;
    std::vector<Handle<Animator>> animators_;
};

}  // namespace

void Animator::OnCreate() {
    GetWorld().Use<AnimationSystem>().Enlist(*this);
}

StateMachine& Animator::Layer(int index) {
    // Gaps are filled: on a new animator, index 3 makes layers 1 to 3 and returns slot 2.
    if (index <= 0) return *this;
    while (std::ssize(upperLayers_) < index) upperLayers_.push_back(std::make_unique<StateMachine>());
    return *upperLayers_[index - 1];
}

IkGoal& Animator::AddGoal(const IkGoal& goal) {
    return *goals_.emplace_back(std::make_unique<IkGoal>(goal));
}

void Animator::Step(float seconds) {
    const int layers = static_cast<int>(upperLayers_.size()) + 1;
    std::vector<std::string> signals;
    for (int i = 0; i < layers; ++i) {
        Layer(i).Bind(rig_);
        Layer(i).Advance(seconds, *this, signals);
    }

    // Sized after the binding, which can add parts to the rig, since `Write` reads one entry per
    // part.
    pose_.assign(rig_.Size(), {});
    for (int i = 0; i < layers; ++i) Layer(i).Apply(*this, pose_);
    rig_.Write(pose_);
    for (const auto& goal : goals_) goal->Apply();
    look.Apply();

    for (const std::string& signal : signals) signalled.Raise(signal);
}

}  // namespace trellis
