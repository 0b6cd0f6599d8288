#pragma once

#include <functional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/handle.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/sequence.h"
#include "platform/log.h"

namespace trellis {

class SceneManager;

namespace platform {
class SettingsStore;
struct Input;
struct Services;
}  // namespace platform

// A behaviour of an object, made by Object::Add. Adding one runs nothing, so its maker can fill in its
// fields first: the creation step comes when the scene builder or template has returned, and otherwise
// before the frame's next phase.
class Component : public Trackable {
public:
    virtual ~Component() = default;

    // Once, when the object is first active, even if the component is switched off.
    virtual void OnCreate() {}
    // Whenever the component comes to be enabled on an active object, and whenever that ends.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before its first enabled frame.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    // When a created component is removed, at the frame's end.
    virtual void OnDestroy() {}

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Created, enabled and on an active object: between OnEnable and OnDisable.
    bool IsLive() const { return live_; }

    // Runs a timed sequence, at once up to its first wait. It ends when the object is hidden or removed,
    // and does not start on a hidden one.
    SequenceHandle Run(Sequence sequence);
    // The same for a step that goes on while the object is hidden.
    SequenceHandle RunAsync(Sequence sequence);
    // A timed sequence of one wait and one call.
    SequenceHandle After(Wait wait, std::function<void()> call);
    // Stops every timed sequence of this component.
    void StopAllSequences();

    // Builds a copy in this component's scene.
    Object& Instantiate(const Template& build) const;
    Object& Instantiate(const Template& build, Vec3 position) const;
    Object& Instantiate(const Template& build, Vec3 position, Quat rotation) const;

    World& GetWorld() const { return object.GetWorld(); }
    Clock& Time() const;
    // The generator of the rules. Looks use generators of their own, so that they cannot change a play.
    Rng& Random() const;
    SceneManager& Scenes() const;
    platform::Services& Platform() const;
    platform::SettingsStore& Settings() const;
    const platform::Input& Input() const;
    void SendDesignEvent(const std::string& name) const;

    Object& object;

protected:
    Component();

private:
    friend class Object;
    friend class World;

    void Create();
    void Refresh();
    void Start();
    void Retire();

    UpdatePhases phases_;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool retired_ = false;
    bool hasSequences_ = false;
};

}  // namespace trellis
