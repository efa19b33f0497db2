#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/error.h"

namespace pomari::loading {

enum class MessengerMode { DONT_REQUIRE_LISTENER, REQUIRE_LISTENER };

/// The bus's table of handlers, and its rules.
class MessengerInternal {
public:
    static constexpr MessengerMode DEFAULT_MODE = MessengerMode::REQUIRE_LISTENER;

    struct ListenerException : Error {
        using Error::Error;
    };
    struct BroadcastException : Error {
        using Error::Error;
    };

    template <class Handler>
    static void Add(const std::string& eventType, Handler handler) {
        Add(eventType, typeid(Handler), handler ? Listener{handler, &IsAlive<Handler>} : Listener{});
    }

    template <class Handler>
    static void Remove(const std::string& eventType, const Handler& handler) {
        Remove(eventType, handler, [](const std::any& a, const std::any& b) {
            return a.type() == b.type() && std::any_cast<const Handler&>(a) == std::any_cast<const Handler&>(b);
        });
    }

    /// The handlers that a broadcast calls: a copy, so that they may add and remove listeners.
    template <class Handler>
    static std::vector<Handler> Snapshot(const std::string& eventType, MessengerMode mode) {
        std::vector<Handler> handlers;
        for (const Listener& listener : Listeners(eventType, typeid(Handler), mode)) {
            handlers.push_back(std::any_cast<Handler>(listener.handler));
        }
        return handlers;
    }

    static void RemoveAllListener();

private:
    struct Listener {
        std::any handler;
        bool (*isAlive)(const std::any&) = nullptr;
    };

    template <class Handler>
    static bool IsAlive(const std::any& handler) {
        return bool(std::any_cast<const Handler&>(handler));
    }

    static void Add(const std::string& eventType, const std::type_info& type, Listener listener);
    static void Remove(const std::string& eventType, const std::any& handler,
                       bool (*equal)(const std::any&, const std::any&));
    static std::vector<Listener> Listeners(const std::string& eventType, const std::type_info& type,
                                           MessengerMode mode);
    /// The name's listeners after those of vanished owners have been dropped; null when it has no entry.
    static std::vector<Listener>* Entry(const std::string& eventType);

    static std::map<std::string, std::vector<Listener>> eventTable;
};

/// The event bus: messages known by their name, with arguments of the types `Args`. A listener goes with its owner.
///
///     Messenger<int>::AddListener("IndexChange", {this, &Carousel::OnIndexChange});
///     Messenger<int>::Broadcast("IndexChange", 2);
template <class... Args>
class Messenger {
public:
    template <class R>
    using HandlerOf = Callback<R(Args...)>;
    using Handler = HandlerOf<void>;

    static void AddListener(const std::string& eventType, Handler handler) {
        MessengerInternal::Add(eventType, std::move(handler));
    }
    static void RemoveListener(const std::string& eventType, Handler handler) {
        MessengerInternal::Remove(eventType, handler);
    }
    /// What a handler throws reaches the broadcaster.
    static void Broadcast(const std::string& eventType, Args... args,
                          MessengerMode mode = MessengerInternal::DEFAULT_MODE) {
        for (const Handler& handler : MessengerInternal::Snapshot<Handler>(eventType, mode)) handler(args...);
    }

    /// The same for handlers that return a value; `returnCall` gets each result.
    template <class R>
    static void AddListener(const std::string& eventType, std::type_identity_t<HandlerOf<R>> handler) {
        MessengerInternal::Add(eventType, std::move(handler));
    }
    template <class R>
    static void RemoveListener(const std::string& eventType, std::type_identity_t<HandlerOf<R>> handler) {
        MessengerInternal::Remove(eventType, handler);
    }
    template <class R, std::invocable<R> ReturnCall>
    static void Broadcast(const std::string& eventType, Args... args, ReturnCall returnCall,
                          MessengerMode mode = MessengerInternal::DEFAULT_MODE) {
        for (const auto& handler : MessengerInternal::Snapshot<HandlerOf<R>>(eventType, mode)) {
            if (handler) returnCall(handler(args...));
        }
    }

    /// Drops the listeners of every message whose name does not begin with "Main_".
    static void RemoveAllListener() { MessengerInternal::RemoveAllListener(); }
};

}  // namespace pomari::loading
