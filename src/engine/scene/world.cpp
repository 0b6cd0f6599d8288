/*
 * Runs a world frame by frame: Step moves the clock on, then calls components, systems and waiting
 * sequences in a fixed order. New components wait in toCreate_ and toStart_, which Settle empties
 * before and after each round of component calls. Removal comes near the end of Step: the due
 * trees are retired, their components leave the call lists, and only then are the objects deleted.
 */
#include "engine/scene/world.h"

#include "engine/scene/guarded.h"
#include "platform/services.h"

namespace trellis {

World::World(platform::Services& platform, std::uint64_t seed)
    : platform_(platform), random_(seed), persistent_(new Object(*this, nullptr, "Persistent")) {}

// Systems go last, newest first, since components may still use them in their farewells.
World::~World() {
    scheduler_.Clear();
    scenes_.UnloadNow(-1);
    Retire(*persistent_);
    // The farewells may have started new sequences.
    scheduler_.Clear();
    persistent_.reset();
    while (!systems_.empty()) {
        const SystemEntry last = std::move(systems_.back());
        // Off the list before `last` destroys it at the end of the block, so a lookup from its
        // destructor does not find it.
        systems_.pop_back();
    }
}

void World::Step(float realSeconds, const std::function<void()>& draw) {
    clock_.BeginFrame(realSeconds);
    scenes_.ServeRequests();
    Settle();
    CallSystems(&System::BeginFrame);
    while (clock_.NextFixedStep()) {
        CallComponents(fixedUpdates_, &Component::OnFixedUpdate);
        CallSystems(&System::FixedStep);
        scheduler_.Resume(Scheduler::Moment::FixedStep);
    }
    CallSystems(&System::BeforeUpdate);
    CallComponents(updates_, &Component::OnUpdate);
    scheduler_.Resume(Scheduler::Moment::Frame);
    CallSystems(&System::AfterUpdate);
    CallSystems(&System::Animate);
    CallComponents(lateUpdates_, &Component::OnLateUpdate);
    CallSystems(&System::BeforeDraw);
    if (draw) draw();
    scheduler_.Resume(Scheduler::Moment::EndOfFrame);
    RemoveDue();
    scheduler_.Collect();
    CallSystems(&System::EndFrame);
    platform_.input.EndFrame();
}

std::vector<Object*> World::Roots() const {
    std::vector<Object*> roots = scenes_.LoadedRoots();
    roots.push_back(persistent_.get());
    return roots;
}

Object* World::Find(std::string_view name) const {
    const std::vector<Object*> found = FindActive(&Object::name, name);
    return found.empty() ? nullptr : found.front();
}

Object* World::FindWithTag(std::string_view tag) const {
    const std::vector<Object*> found = FindAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
    return FindActive(&Object::tag, tag);
}

std::vector<Object*> World::FindActive(std::string Object::*field, std::string_view value) const {
    std::vector<Object*> found;
    for (const Object* root : Roots()) {
        root->ForEachInTree([&](Object& object) {
            if (object.IsActiveInHierarchy() && object.*field == value) found.push_back(&object);
        });
    }
    return found;
}

System* World::FindSystem(const std::type_info& type) const {
    // Only the exact type matches: asking for a base class does not find a derived system.
    for (const SystemEntry& entry : systems_) {
        if (entry.type == &type) return entry.system.get();
    }
    return nullptr;
}

// A template may build further objects. Only the outermost build wakes its object, when the whole
// tree stands; a nested one goes from depth 2 back to 1 and skips that. After an exception the
// object is not woken, but the depth is restored, or no later build would wake anything.
void World::Build(Object& object, const Template& build) {
    ++buildDepth_;
    try {
        build(object);
    } catch (...) {
        --buildDepth_;
        throw;
    }
    if (--buildDepth_ == 0) object.Wake();
}

void World::Enlist(Component& component) {
    if (component.phases_.fixed) fixedUpdates_.push_back(&component);
    if (component.phases_.frame) updates_.push_back(&component);
    if (component.phases_.late) lateUpdates_.push_back(&component);
}

// Runs the creation steps and starts that are owed, and those that they bring about.
void World::Settle() {
    while (!toCreate_.empty() || !toStart_.empty()) {
        // Taken out first, because the steps may queue more components, which then wait for the
        // next round.
        const auto fresh = std::exchange(toCreate_, {});
        // The whole batch is created before any of it is refreshed. The handles are checked each
        // time, as an earlier step may have deleted a component.
        for (const auto step : {&Component::Create, &Component::Refresh}) {
            for (const Handle<Component>& component : fresh) {
                if (component) (*component.*step)();
            }
        }
        for (const Handle<Component>& component : std::exchange(toStart_, {})) {
            if (component) component->Start();
        }
    }
}

void World::CallComponents(const std::vector<Component*>& components, void (Component::*call)()) {
    Settle();
    // By index: the list grows when a call makes objects.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (component.live_ && component.started_) Guarded(component.object, [&] { (component.*call)(); });
    }
    Settle();
}

void World::CallSystems(void (System::*call)()) {
    // The size is read anew, so a system first used during this walk still gets the call.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        Guarded(*persistent_, [&] { (*systems_[i].system.*call)(); });
    }
}

void World::RemoveDue() {
    std::vector<Handle<Object>> retired;
    for (std::size_t i = 0; i < toRemove_.size(); ++i) {
        // A copy, since Retire may queue more removals and move the vector. Those that are due at
        // once are handled in this same loop.
        const Removal removal = toRemove_[i];
        if (!removal.object || removal.time > clock_.Now()) continue;
        Retire(*removal.object);
        retired.push_back(removal.object);
    }
    // The call lists hold plain pointers, which must go before the objects do.
    if (!retired.empty()) ForgetRetired();
    for (const Handle<Object>& object : retired) {
        // The handle is empty if an earlier deletion took this object along.
        if (object && object->Parent()) delete object.Get();
    }
    std::erase_if(toRemove_, [](const Removal& removal) { return !removal.object; });
}

// Until none is left, since a farewell may add components to the tree.
void World::Retire(const Object& tree) {
    for (bool again = true; again;) {
        again = false;
        for (Component* component : tree.ComponentsInTree()) {
            again |= !component->retired_;
            component->Retire();
        }
    }
}

void World::ForgetRetired() {
    for (auto* components : {&fixedUpdates_, &updates_, &lateUpdates_}) {
        std::erase_if(*components, [](const Component* component) { return component->retired_; });
    }
}

}  // namespace trellis
