/*
 * Keeps the tree of objects: who owns whom, which objects are active, and which components hang on
 * them. A change of parent or of the active flag ends in UpdateActive, which first settles
 * `active_` for the whole subtree and only then lets components react. Work that must wait, such
 * as creating added components or removing objects, is put in the world's lists. Components get
 * their object through a thread-local slot that Add fills just before the constructor runs.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace trellis {
namespace {

// Hands the object from Add to the constructor of Component, so that no component has to pass it on.
thread_local Object* adopter = nullptr;

}  // namespace

// Enters itself in the parent's list, which from then on owns it. A new object is active by
// itself, so it simply takes over the parent's state; a root starts active.
Object::Object(World& world, Object* parent, std::string objectName)
    : name(std::move(objectName)), world_(world), parent_(parent) {
    ++world_.objectCount_;
    if (!parent) return;
    layer = parent->layer;
    active_ = parent->active_;
    parent->children_.push_back(this);
}

// Each child takes itself out of `children_` as it is deleted, which is what ends the first loop.
Object::~Object() {
    while (!children_.empty()) delete children_.back();
    // Components go in reverse order of adding, and each leaves the list before its destructor
    // runs, so that code there does not come upon it half destroyed.
    while (!components_.empty()) {
        const std::unique_ptr<Component> last = std::move(components_.back());
        components_.pop_back();
    }
    if (parent_) {
        auto& siblings = parent_->children_;
        // Searched from the back, where the destructor of a parent deletes first. The base of a
        // reverse iterator lies one past its element, hence the -1: for the last of three, base()
        // is index 3 and index 2 is erased.
        siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    }
    --world_.objectCount_;
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

Object& Object::AddChild(std::string childName, Vec3 localPosition) {
    return (new Object(world_, this, std::move(childName)))->SetLocalPosition(localPosition);
}

Object& Object::Instantiate(const Template& build) {
    Object& copy = AddChild("Copy");
    world_.Build(copy, build);
    return copy;
}

void Object::Destroy(float delay) {
    if (doomed_) return;
    // Only a removal without delay marks the object. After Destroy(2) a plain Destroy() still gets
    // through and adds an earlier entry.
    doomed_ = delay <= 0;
    world_.toRemove_.push_back({this, world_.Time().Now() + delay});
}

Object& Object::SceneRoot() {
    return parent_ ? parent_->SceneRoot() : *this;
}

Object* Object::Find(std::string_view path) const {
    if (const std::size_t slash = path.find('/'); slash != std::string_view::npos) {
        // Splits at the first slash: "a/b/c" finds a, then looks for "b/c" below it. Only the
        // first a is tried, even if another one has a b.
        const Object* first = Find(path.substr(0, slash));
        return first ? first->Find(path.substr(slash + 1)) : nullptr;
    }
    // All direct children are compared before any deeper level, so a near match wins over one
    // inside an earlier sibling.
    for (Object* child : children_) {
        if (child->name == path) return child;
    }
    for (const Object* child : children_) {
        if (Object* found = child->Find(path)) return found;
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Object::SetParent(Object& parent, Keep keep) {
    // A scene's root has no parent to leave, and IsWithin also holds for the object itself, so no
    // cycle can arise.
    if (!parent_ || parent.IsWithin(*this)) throw std::logic_error("Cannot move " + Path() + " there");
    // The world pose has to be read before the relinking below, as it depends on the old parents.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    std::erase(parent_->children_, this);
    parent_ = &parent;
    parent.children_.push_back(this);
    MarkStale();
    if (keep == Keep::WorldPose) {
        SetPosition(position).SetRotation(rotation);
        // A world scale of 2 under a parent of scale 4 becomes 0.5. If the parent's scale is 0 on
        // some axis the quotient is not finite, and the local scale stays as it was.
        if (const Vec3 local = scale / parent.WorldScale(); IsFinite(local)) SetLocalScale(local);
    }
    UpdateActive();
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The object is already out of the list, so the count is that of the others: among three
    // siblings an index of 9 is clamped to 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), this);
}

void Object::KeepAcrossLoads() {
    SetParent(world_.PersistentRoot());
}

Object& Object::SetActive(bool active) {
    activeSelf_ = active;
    UpdateActive();
    return *this;
}

void Object::UpdateActive() {
    if (active_ == (activeSelf_ && (!parent_ || parent_->active_))) return;
    PropagateActive();
    if (active_) {
        Wake();
        return;
    }
    // Taken as a copy, since OnDisable may change the tree. Every sequence below is stopped before
    // the first OnDisable runs.
    const std::vector<Component*> components = ComponentsInTree();
    for (Component* component : components) component->StopAllSequences();
    for (Component* component : components) component->Refresh();
}

void Object::PropagateActive() {
    active_ = activeSelf_ && (!parent_ || parent_->active_);
    for (Object* child : children_) child->PropagateActive();
}

void Object::Wake() {
    const std::vector<Component*> components = ComponentsInTree();
    // While a template or scene is being built, its components may still lack fields, so they are
    // only queued.
    if (world_.buildDepth_ > 0) {
        world_.toCreate_.insert(world_.toCreate_.end(), components.begin(), components.end());
        return;
    }
    // Two passes, so that every OnCreate in the subtree has run before the first OnEnable.
    // Components already created or still hidden are passed over by the checks in Create and
    // Refresh.
    for (Component* component : components) component->Create();
    for (Component* component : components) component->Refresh();
}

void Object::BeginAdopting() {
    adopter = this;
}

Object& Object::TakeAdopter() {
    if (!adopter) throw std::logic_error("Components are made by Object::Add");
    // Emptying the slot makes a component constructed outside Add throw, and leaves it free for a
    // constructor that adds further components.
    return *std::exchange(adopter, nullptr);
}

void Object::Adopt(Component* component, UpdatePhases phases) {
    component->phases_ = phases;
    components_.emplace_back(component);
    world_.toCreate_.emplace_back(component);
}

void Object::ThrowMissing(const char* componentType) const {
    throw std::logic_error(Path() + " has no component " + componentType);
}

std::vector<Component*> Object::ComponentsInTree() const {
    std::vector<Component*> components;
    ForEachInTree([&](const Object& object) {
        for (const auto& component : object.components_) components.push_back(component.get());
    });
    return components;
}

}  // namespace trellis
