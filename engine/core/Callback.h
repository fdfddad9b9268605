#pragma once

#include "engine/core/Throw.h"

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature>
class Callback;

// A copyable callable of one signature, as std::function, for the many
// small callbacks the components register (button clicks and the like).
// Each callable type it holds costs the program two small functions (a
// call and a copy/move/destroy), where std::function brings a table of
// nine, the type's RTTI and its long mangled name, which a page downloads.
// Callables up to three pointers in size that move without throwing are
// kept inline, so wrapping one allocates nothing (no more than
// std::function would); larger ones live on the heap.
template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() noexcept {}
    Callback(std::nullptr_t) noexcept {}

    template <class F, class Stored = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<Stored, Callback> &&
                                       std::is_invocable_r_v<R, Stored&, Args...>>>
    Callback(F&& callable)
    {
        if constexpr (std::is_pointer_v<Stored> || std::is_member_pointer_v<Stored>) {
            if (callable == nullptr) {
                return;
            }
        }
        if constexpr (IsLocal<Stored>) {
            ::new (static_cast<void*>(storage.local)) Stored(std::forward<F>(callable));
        } else {
            storage.heap = new Stored(std::forward<F>(callable));
        }
        invoke = &Invoke<Stored>;
        manage = &Manage<Stored>;
    }

    Callback(const Callback& other)
    {
        if (other.manage != nullptr) {
            other.manage(Operation::Copy, const_cast<Callback&>(other), *this);
        }
    }

    Callback(Callback&& other) noexcept { TakeFrom(other); }

    Callback& operator=(const Callback& other)
    {
        if (this != &other) {
            Callback copy(other);
            Reset();
            TakeFrom(copy);
        }
        return *this;
    }

    Callback& operator=(Callback&& other) noexcept
    {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }

    Callback& operator=(std::nullptr_t) noexcept
    {
        Reset();
        return *this;
    }

    ~Callback() { Reset(); }

    explicit operator bool() const noexcept { return invoke != nullptr; }

    // Calls the callable; an empty callback throws std::bad_function_call.
    R operator()(Args... args) const
    {
        if (invoke == nullptr) {
            Throw(std::bad_function_call());
        }
        return invoke(const_cast<Callback&>(*this), std::forward<Args>(args)...);
    }

private:
    enum class Operation { Copy, Move, Destroy };

    union Storage {
        void* heap;
        alignas(void*) unsigned char local[3 * sizeof(void*)];
    };

    template <class F>
    static constexpr bool IsLocal = sizeof(F) <= sizeof(Storage) && alignof(F) <= alignof(Storage) &&
                                    std::is_nothrow_move_constructible_v<F>;

    template <class F>
    static F& Target(Callback& callback)
    {
        if constexpr (IsLocal<F>) {
            return *std::launder(reinterpret_cast<F*>(callback.storage.local));
        } else {
            return *static_cast<F*>(callback.storage.heap);
        }
    }

    template <class F>
    static R Invoke(Callback& callback, Args&&... args)
    {
        return std::invoke(Target<F>(callback), std::forward<Args>(args)...);
    }

    // Copy: to (empty) gets a copy of from's callable. Move: to (empty)
    // takes from's callable, and from is left empty. Destroy: from's
    // callable is destroyed, and from is left empty.
    template <class F>
    static void Manage(Operation operation, Callback& from, Callback& to)
    {
        switch (operation) {
        case Operation::Copy:
            if constexpr (IsLocal<F>) {
                ::new (static_cast<void*>(to.storage.local)) F(Target<F>(from));
            } else {
                to.storage.heap = new F(Target<F>(from));
            }
            to.invoke = from.invoke;
            to.manage = from.manage;
            return;
        case Operation::Move:
            if constexpr (IsLocal<F>) {
                ::new (static_cast<void*>(to.storage.local)) F(std::move(Target<F>(from)));
                Target<F>(from).~F();
            } else {
                to.storage.heap = from.storage.heap;
            }
            to.invoke = from.invoke;
            to.manage = from.manage;
            break;
        case Operation::Destroy:
            if constexpr (IsLocal<F>) {
                Target<F>(from).~F();
            } else {
                delete &Target<F>(from);
            }
            break;
        }
        from.invoke = nullptr;
        from.manage = nullptr;
    }

    void TakeFrom(Callback& other) noexcept
    {
        if (other.manage != nullptr) {
            other.manage(Operation::Move, other, *this);
        }
    }

    void Reset() noexcept
    {
        if (manage != nullptr) {
            manage(Operation::Destroy, *this, *this);
        }
    }

    Storage storage;
    R (*invoke)(Callback&, Args&&...) = nullptr;
    void (*manage)(Operation, Callback&, Callback&) = nullptr;
};

} // namespace Engine
