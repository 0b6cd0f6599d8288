#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/system.h"

namespace trellis {

// Everything that is played: scenes, time, chance and the systems. The same seed and inputs give the
// same play. Main thread only.
class World {
public:
    explicit World(platform::Services& platform, std::uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // One frame: scene requests; start calls; fixed steps; per-frame calls; waits and tweens; animation;
    // late calls; `draw`; end-of-frame waits; removals.
    void Step(float realSeconds, const std::function<void()>& draw = {});

    Clock& Time() { return clock_; }
    const Clock& Time() const { return clock_; }
    Rng& Random() { return random_; }
    SceneManager& Scenes() { return scenes_; }
    const SceneManager& Scenes() const { return scenes_; }
    platform::Services& Platform() const { return platform_; }

    // The world's one system of this type.
    template <class T>
    T& Use();

    // The parent of what survives scene loads.
    Object& PersistentRoot() const { return *persistent_; }
    // The loaded scenes' roots, then the persistent one.
    std::vector<Object*> Roots() const;

    // These search the active objects of every scene.
    Object* Find(std::string_view name) const;
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;

    enum class Hidden { Skip, Include };
    template <class T>
    std::vector<T*> FindAllOfType(Hidden hidden = Hidden::Skip) const;
    template <class T>
    T* FindOfType(Hidden hidden = Hidden::Skip) const;

    int ObjectCount() const { return objectCount_; }
    std::size_t SequenceCount() const { return scheduler_.Count(); }

private:
    friend class Component;
    friend class Object;
    friend class SceneManager;

    struct Removal {
        Handle<Object> object;
        double time;
    };
    struct SystemEntry {
        const std::type_info* type;
        std::unique_ptr<System> system;
    };

    System* FindSystem(const std::type_info& type) const;
    std::vector<Object*> FindActive(std::string Object::*field, std::string_view value) const;
    void Build(Object& object, const Template& build);
    void Enlist(Component& component);
    void Settle();
    void CallComponents(const std::vector<Component*>& components, void (Component::*call)());
    void CallSystems(void (System::*call)());
    void RemoveDue();
    static void Retire(const Object& tree);
    void ForgetRetired();

    platform::Services& platform_;
    Clock clock_;
    Rng random_;
    Scheduler scheduler_{clock_};
    std::vector<SystemEntry> systems_;
    int objectCount_ = 0;
    int buildDepth_ = 0;
    std::vector<Handle<Component>> toCreate_;
    std::vector<Handle<Component>> toStart_;
    std::vector<Removal> toRemove_;
    std::vector<Component*> fixedUpdates_;
    std::vector<Component*> updates_;
    std::vector<Component*> lateUpdates_;
    SceneManager scenes_{*this};
    std::unique_ptr<Object> persistent_;
};

template <class T>
T& World::Use() {
    if (System* existing = FindSystem(typeid(T))) return static_cast<T&>(*existing);
    T* system = new T(*this);
    systems_.push_back({&typeid(T), std::unique_ptr<System>(system)});
    return *system;
}

template <class T>
std::vector<T*> World::FindAllOfType(Hidden hidden) const {
    std::vector<T*> matches;
    for (const Object* root : Roots()) {
        for (Component* component : root->ComponentsInTree()) {
            if (hidden == Hidden::Skip && !component->object.IsActiveInHierarchy()) continue;
            if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
    }
    return matches;
}

template <class T>
T* World::FindOfType(Hidden hidden) const {
    const std::vector<T*> matches = FindAllOfType<T>(hidden);
    return matches.empty() ? nullptr : matches.front();
}

}  // namespace trellis
