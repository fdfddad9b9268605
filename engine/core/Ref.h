#pragma once

#include "engine/core/Object.h"
#include "engine/core/Throw.h"

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace Engine {

// Thrown when code follows a reference whose target is gone.
class DestroyedReferenceError : public std::logic_error {
public:
    DestroyedReferenceError() : std::logic_error("reference to a destroyed object") {}
};

// What a Ref keeps of its target's owner, whatever the target's type: the
// watching is out of line, so that the many references a scene build sets
// (`part.field = &target`) are each a call, not a weak pointer made, moved
// and destroyed in place.
class RefOwner {
public:
    // Watches `target`'s lifetime from now on; nothing for nullptr.
    void Watch(const Object* target);
    bool Expired() const { return owner.expired(); }

private:
    std::weak_ptr<const Object> owner;
};

// A checked reference to a scene object or component. It never dangles: once
// the target is destroyed (or its scene is gone) it reads as empty, and
// following it with -> or * throws DestroyedReferenceError instead of touching
// freed memory. Anything that may outlive its target holds one of these.
template <class T>
class Ref {
    static_assert(std::is_base_of_v<Object, T>, "Ref targets engine objects");

public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // The target must be owned by a shared_ptr, as every scene object and
    // component is.
    Ref(T* target) : raw(target) { owner.Watch(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get()))
    {
    }

    // Retargets without making a temporary reference.
    Ref& operator=(T* target)
    {
        raw = target;
        owner.Watch(target);
        return *this;
    }
    Ref& operator=(std::nullptr_t) { return *this = static_cast<T*>(nullptr); }

    // The target, or nullptr when empty, destroyed or freed.
    T* Get() const
    {
        if (raw == nullptr || owner.Expired() || raw->IsDestroyed()) {
            return nullptr;
        }
        return raw;
    }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }

    T* operator->() const { return &**this; }
    T& operator*() const
    {
        T* target = Get();
        if (target == nullptr) {
            Throw(DestroyedReferenceError());
        }
        return *target;
    }

    // Identity: two references are equal when they were made from the same
    // target, whether or not it is still alive.
    friend bool operator==(const Ref& a, const Ref& b) { return a.raw == b.raw; }
    friend bool operator==(const Ref& a, const T* b) { return a.raw == b; }

private:
    RefOwner owner;
    T* raw = nullptr;
};

} // namespace Engine
