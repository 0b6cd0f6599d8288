#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace trellis {

class Component;
class Object;
class World;

// A function that builds an object: it is given a fresh one to fill in.
using Template = std::function<void(Object&)>;

// Layers are numbered 0..31. This one is the interface's; games number their own from 8.
inline constexpr int kInterfaceLayer = 5;

// The per-frame calls that a component's type overrides.
struct UpdatePhases {
    bool fixed = false;
    bool frame = false;
    bool late = false;
};

// A node of a scene: a transform, children and components. Its parent owns it. References to objects
// and components hold until the frame's end; keep a Handle for longer.
class Object : public Trackable {
public:
    ~Object();

    std::string name;
    std::string tag;
    int layer = 0;  // A new child starts on its parent's.

    World& GetWorld() const { return world_; }
    // The names from the scene's root down, joined by "/".
    std::string Path() const;

    Object& AddChild(std::string childName, Vec3 localPosition = {});
    // Builds a child from a template and runs its components' creation steps.
    Object& Instantiate(const Template& build);
    // Removes the object and all below it at the end of the frame, `delay` scaled seconds from now.
    void Destroy(float delay = 0);
    bool IsDestroyPending() const { return doomed_; }

    // None only for a scene's root.
    Object* Parent() const { return parent_; }
    Object& SceneRoot();
    // Changes as children come and go: copy it to walk it while adding or moving any.
    std::span<Object* const> Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Object& Child(int index) const { return *children_.at(index); }
    // The first object of that name below this one, hidden ones included; "a/b" finds b below a.
    Object* Find(std::string_view path) const;
    bool IsWithin(const Object& ancestor) const;

    enum class Keep { WorldPose, LocalPose };
    void SetParent(Object& parent, Keep keep = Keep::WorldPose);
    void SetSiblingIndex(int index);
    // Moves the object out of its scene, to stay until the world ends.
    void KeepAcrossLoads();

    bool IsActive() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return active_; }
    Object& SetActive(bool active);

    template <class T, class... Args>
    T& Add(Args&&... args);
    // The first component that is a T; T may also be an interface that components inherit.
    template <class T>
    T* Get() const;
    // The same, for one that must be there: throws when it is not.
    template <class T>
    T& Require() const;
    template <class T>
    T* GetInParents() const;
    // On this object and below it, hidden ones included.
    template <class T>
    T* GetInChildren() const;
    template <class T>
    std::vector<T*> GetAllInChildren() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls `visit` with this object and each below it, parents first. It must not move any of them.
    template <class Visit>
    void ForEachInTree(Visit&& visit) const;

    Vec3 LocalPosition() const { return position_; }
    Quat LocalRotation() const { return rotation_; }
    Vec3 LocalScale() const { return scale_; }
    Vec3 LocalEuler() const { return EulerAngles(rotation_); }
    Object& SetLocalPosition(Vec3 position);
    Object& SetLocalRotation(Quat rotation);
    Object& SetLocalScale(Vec3 scale);
    Object& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }
    Object& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 WorldEuler() const { return EulerAngles(Rotation()); }
    // The product of the scales above: exact unless a stretched parent has a turned child.
    Vec3 WorldScale() const;
    Object& SetPosition(Vec3 position);
    Object& SetRotation(Quat rotation);
    Object& LookAt(Vec3 point, Vec3 up = kUp);
    // Along and about the object's own axes.
    Object& Translate(Vec3 offset) { return SetPosition(Position() + Rotation() * offset); }
    Object& Rotate(Vec3 degrees) { return SetLocalRotation(rotation_ * Euler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    const Mat4& WorldMatrix() const {
        if (stale_) UpdateWorldPose();
        return worldMatrix_;
    }
    // Differs from the last reading whenever the world pose was set since, here or on a parent.
    std::uint32_t TransformVersion() const {
        if (stale_) UpdateWorldPose();
        return version_;
    }

private:
    friend class Component;
    friend class SceneManager;
    friend class World;

    Object(World& world, Object* parent, std::string objectName);

    // A template on both types, since Component is not complete here.
    template <class T, class Base>
    static T* As(Base* component) {
        return dynamic_cast<T*>(component);
    }

    void BeginAdopting();
    static Object& TakeAdopter();
    void Adopt(Component* component, UpdatePhases phases);
    [[noreturn]] void ThrowMissing(const char* componentType) const;
    std::vector<Component*> ComponentsInTree() const;
    void UpdateActive();
    void PropagateActive();
    void Wake();
    void MarkStale();
    void UpdateWorldPose() const;

    World& world_;
    Object* parent_;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool active_ = true;
    bool doomed_ = false;

    mutable bool stale_ = true;
    mutable std::uint32_t version_ = 0;
    Vec3 position_{0};
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1};
    mutable Mat4 worldMatrix_{1};
    mutable Quat worldRotation_{1, 0, 0, 0};
};

template <class T, class... Args>
T& Object::Add(Args&&... args) {
    using Inherited = void (Component::*)();
    const UpdatePhases phases{.fixed =
                                  !requires {requires std::same_as<decltype(&T::OnFixedUpdate), Inherited>;
}
, .frame = !requires {
    requires std::same_as<decltype(&T::OnUpdate), Inherited>;
}
, .late = !requires {
    requires std::same_as<decltype(&T::OnLateUpdate), Inherited>;
}
};  // namespace trellis
BeginAdopting();
T* component = new T(std::forward<Args>(args)...);
Adopt(component, phases);
return *component;
}

template <class T>
T* Object::Get() const {
    for (const auto& component : components_) {
        if (T* match = As<T>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
T& Object::Require() const {
    T* match = Get<T>();
    if (!match) ThrowMissing(typeid(T).name());
    return *match;
}

template <class T>
T* Object::GetInParents() const {
    if (T* match = Get<T>()) return match;
    return parent_ ? parent_->GetInParents<T>() : nullptr;
}

template <class T>
T* Object::GetInChildren() const {
    if (T* match = Get<T>()) return match;
    for (const Object* child : children_) {
        if (T* match = child->GetInChildren<T>()) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetAllInChildren() const {
    std::vector<T*> matches;
    for (Component* component : ComponentsInTree()) {
        if (T* match = As<T>(component)) matches.push_back(match);
    }
    return matches;
}

template <class Visit>
void Object::ForEachInTree(Visit&& visit) const {
    visit(const_cast<Object&>(*this));
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInTree(visit);
}

}  // namespace trellis
