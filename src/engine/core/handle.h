#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace trellis {

// The base of whatever a Handle can name. Main thread only.
class Trackable {
public:
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

protected:
    Trackable();
    ~Trackable();

private:
    template <class>
    friend class Handle;

    // A counter that outlives its owner and moves on when the owner goes.
    std::uint32_t* generation_;
};

[[noreturn]] void ThrowEmptyHandle(const char* handleType);

// A weak reference that reads as empty once its target is gone. Using an empty one throws; the world
// logs that as an error and goes on with the next component.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) : target_(target) {
        if (!target) return;
        generation_ = static_cast<const Trackable*>(target)->generation_;
        seen_ = *generation_;
    }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
        Handle(const Handle<Derived>& other)
        : Handle(other.Get()) {}

    T* Get() const { return generation_ && *generation_ == seen_ ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowEmptyHandle(typeid(Handle).name());
        return target;
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* target_ = nullptr;
    const std::uint32_t* generation_ = nullptr;
    std::uint32_t seen_ = 0;
};

}  // namespace trellis
