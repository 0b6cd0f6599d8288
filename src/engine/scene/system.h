#pragma once

namespace trellis {

// A service of one world (physics, tweens, sound), made by the first World::Use with the world as its
// constructor's argument. It outlives every object. The calls are in the order of a frame.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    // Before the frame's fixed steps.
    virtual void BeginFrame() {}
    // After the components' fixed updates.
    virtual void FixedStep() {}
    // Between the fixed steps and the components' per-frame calls.
    virtual void BeforeUpdate() {}
    // After the per-frame calls and the waits.
    virtual void AfterUpdate() {}
    virtual void Animate() {}
    // After the late calls, whether or not the frame is drawn.
    virtual void BeforeDraw() {}
    // After the removals.
    virtual void EndFrame() {}
};

}  // namespace trellis
