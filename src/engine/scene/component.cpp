/*
 * Takes a component from creation to removal and links it to its world. Refresh is the hub: it
 * works out from the flags and the object's state whether the component should be live, and calls
 * OnEnable or OnDisable only when that differs from before. Flags are set ahead of the callbacks
 * they guard, so a callback that leads back here finds the new state. Sequences are handed to the
 * world's scheduler with the component as their owner.
 */
#include "engine/scene/component.h"

#include "engine/scene/guarded.h"
#include "engine/scene/world.h"
#include "platform/services.h"

namespace trellis {
namespace {

// Both arguments are taken by value, so that they live in the coroutine's frame until the wait is
// over.
Sequence WaitThenCall(Wait wait, std::function<void()> call) {
    co_await wait;
    call();
}

}  // namespace

Component::Component() : object(Object::TakeAdopter()) {}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

SequenceHandle Component::Run(Sequence sequence) {
    if (!object.IsActiveInHierarchy()) return {};
    // Set before Start, which already runs the sequence up to its first wait: a StopAllSequences
    // in that stretch must find the flag.
    hasSequences_ = true;
    return GetWorld().scheduler_.Start(*this, std::move(sequence), Scheduler::WhenHidden::Stop);
}

SequenceHandle Component::RunAsync(Sequence sequence) {
    return GetWorld().scheduler_.Start(*this, std::move(sequence), Scheduler::WhenHidden::GoOn);
}

SequenceHandle Component::After(Wait wait, std::function<void()> call) {
    return Run(WaitThenCall(wait, std::move(call)));
}

void Component::StopAllSequences() {
    if (std::exchange(hasSequences_, false)) GetWorld().scheduler_.StopTimed(*this);
}

Object& Component::Instantiate(const Template& build) const {
    return object.SceneRoot().Instantiate(build);
}

Object& Component::Instantiate(const Template& build, Vec3 position) const {
    return Instantiate([&](Object& copy) {
        build(copy);
        // Comes after the template, so this position wins over one that the template sets.
        copy.SetPosition(position);
    });
}

Object& Component::Instantiate(const Template& build, Vec3 position, Quat rotation) const {
    return Instantiate([&](Object& copy) {
        build(copy);
        copy.SetPosition(position).SetRotation(rotation);
    });
}

Clock& Component::Time() const {
    return GetWorld().Time();
}

Rng& Component::Random() const {
    return GetWorld().Random();
}

SceneManager& Component::Scenes() const {
    return GetWorld().Scenes();
}

platform::Services& Component::Platform() const {
    return GetWorld().Platform();
}

platform::SettingsStore& Component::Settings() const {
    return Platform().settings;
}

const platform::Input& Component::Input() const {
    return Platform().input;
}

void Component::SendDesignEvent(const std::string& name) const {
    Platform().analytics.SendDesignEvent(name);
}

void Component::Create() {
    // On a hidden object nothing is marked, so Object::Wake can try again once it is shown.
    if (created_ || retired_ || !object.IsActiveInHierarchy()) return;
    created_ = true;
    GetWorld().Enlist(*this);
    Guarded(object, [this] { OnCreate(); });
}

void Component::Refresh() {
    const bool live = created_ && !retired_ && enabled_ && object.IsActiveInHierarchy();
    if (live == live_) return;
    live_ = live;
    // Switching off and on again before the start queues the component twice; `started_` lets only
    // one call through.
    if (live && !started_) GetWorld().toStart_.emplace_back(this);
    Guarded(object, [&] { live ? OnEnable() : OnDisable(); });
}

void Component::Start() {
    // The test of `live_` comes first: a component that is off keeps `started_` false, and Refresh
    // queues it again later.
    if (!live_ || std::exchange(started_, true)) return;
    Guarded(object, [this] { OnStart(); });
}

void Component::Retire() {
    if (std::exchange(retired_, true)) return;
    // With `retired_` set this can only turn the component off, so OnDisable comes before
    // OnDestroy.
    Refresh();
    if (created_) Guarded(object, [this] { OnDestroy(); });
}

}  // namespace trellis
