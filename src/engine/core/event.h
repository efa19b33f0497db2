#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/callback.h"

namespace pomari {

/// A list of listeners that are called in the order added. A listener goes away with its owner.
template <class... Args>
class Event {
public:
    using Listener = Callback<void(Args...)>;

    void Add(Listener listener) {
        std::erase_if(listeners, [](const Listener& other) { return !other; });
        listeners.push_back(std::move(listener));
    }

    /// Removes the last listener that equals the given one.
    void Remove(const Listener& listener) {
        const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
        if (found != listeners.rend()) listeners.erase(std::next(found).base());
    }

    void Clear() { listeners.clear(); }
    bool IsEmpty() const {
        return std::none_of(listeners.begin(), listeners.end(), [](const Listener& one) { return bool(one); });
    }

    /// Calls the listeners as they are now; they may change the list or destroy the event.
    void operator()(Args... args) const {
        for (const Listener& listener : std::vector(listeners)) listener(args...);
    }

private:
    std::vector<Listener> listeners;
};

}  // namespace pomari
