#pragma once

#include "engine/core/Callback.h"
#include "engine/core/LoggedCall.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Engine {

// The listeners of one UI event (a button's click, a slider's value change),
// called in the order they were added.
//
// A listener may be tied to an owner (usually the component that registered
// it): once the owner is destroyed the listener is skipped and dropped, so a
// callback never reaches a component that is gone.
//
// Invoke works on a copy of the list: listeners added or removed by a
// listener take effect from the next Invoke. An exception thrown by a
// listener is logged as an exception entry and the remaining listeners
// still run (Engine::LoggedCall: in the native builds; the web build has
// none).
template <class... Args>
class ListenerList {
public:
    using Listener = Callback<void(Args...)>;

    void AddListener(Listener listener) { entries.push_back({Ref<const Object>(), false, std::move(listener)}); }

    void AddListener(const Object& owner, Listener listener)
    {
        entries.push_back({Ref<const Object>(&owner), true, std::move(listener)});
    }

    void RemoveAllListeners() { entries.clear(); }

    // Listeners that can still be called.
    std::size_t Count() const
    {
        return static_cast<std::size_t>(
            std::count_if(entries.begin(), entries.end(), [](const Entry& entry) { return entry.IsLive(); }));
    }

    void Invoke(Args... args)
    {
        std::erase_if(entries, [](const Entry& entry) { return !entry.IsLive(); });
        const std::vector<Entry> snapshot = entries;
        for (const Entry& entry : snapshot) {
            if (!entry.IsLive() || !entry.listener) {
                continue; // its owner was destroyed by an earlier listener
            }
            LoggedCall([&entry, &args...] { entry.listener(args...); }, "unknown exception in a UI listener");
        }
    }

private:
    struct Entry {
        Ref<const Object> owner;
        bool hasOwner;
        Listener listener;

        bool IsLive() const { return !hasOwner || owner.IsAlive(); }
    };

    std::vector<Entry> entries;
};

} // namespace Engine
