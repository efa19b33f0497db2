/*
 * Keeps the bus's listeners in one table shared by all signatures, with handlers stored
 * type-erased. Adding, removing and broadcasting all look a name up through `Entry`, which first
 * drops listeners whose owners have vanished. The listeners of one name share one handler type,
 * and that is what makes the casts in `Snapshot` succeed.
 */
#include "loading/messenger.h"

#include <algorithm>

#include "engine/core/log.h"

namespace pomari::loading {

std::map<std::string, std::vector<MessengerInternal::Listener>> MessengerInternal::eventTable;

void MessengerInternal::RemoveAllListener() {
    std::erase_if(eventTable, [](const auto& entry) { return !entry.first.starts_with("Main_"); });
}

void MessengerInternal::Add(const std::string& eventType, const std::type_info& type, Listener listener) {
    std::vector<Listener>* listeners = Entry(eventType);
    // A name whose last listener has vanished comes back as null too, so it starts afresh and may
    // take another signature.
    if (!listeners) listeners = &eventTable[eventType];
    if (!listeners->empty() && listeners->front().handler.type() != type) {
        throw ListenerException(
            "Attempting to add listener with inconsistent signature for event type {0}. Current listeners have type "
            "{1} "
            "and listener being added has type {2}",
            eventType, NameOf(listeners->front().handler.type()), NameOf(type));
    }
    // A null handler has its type checked but is not stored; a new name is then left with an empty
    // list.
    if (listener.handler.has_value()) listeners->push_back(std::move(listener));
}

void MessengerInternal::Remove(const std::string& eventType, const std::any& handler,
                               bool (*equal)(const std::any&, const std::any&)) {
    std::vector<Listener>* listeners = Entry(eventType);
    if (!listeners) return;
    // Searches from the back, so of equal handlers the latest added goes: removing A from A, B, A
    // leaves A, B. A handler of another signature equals none and removes nothing.
    const auto found = std::find_if(listeners->rbegin(), listeners->rend(),
                                    [&](const Listener& listener) { return equal(listener.handler, handler); });
    if (found == listeners->rend()) return;
    // A reverse iterator's `base()` lies one past its element. For a match at index 2,
    // `found.base()` is index 3 and `std::next(found).base()` is index 2.
    listeners->erase(std::next(found).base());
    if (listeners->empty()) eventTable.erase(eventType);
}

std::vector<MessengerInternal::Listener> MessengerInternal::Listeners(const std::string& eventType,
                                                                      const std::type_info& type, MessengerMode mode) {
    const std::vector<Listener>* listeners = Entry(eventType);
    if (!listeners) {
        if (mode == MessengerMode::REQUIRE_LISTENER)
            log::Info("Broadcasting message {0} but no listener found.", eventType);
        return {};
    }
    // An empty list has no type to compare and counts as a mismatch.
    if (listeners->empty() || listeners->front().handler.type() != type) {
        throw BroadcastException(
            "Broadcasting message {0} but listeners have a different signature than the broadcaster.", eventType);
    }
    // A handler removed while the broadcast runs is still in this copy.
    return *listeners;
}

std::vector<MessengerInternal::Listener>* MessengerInternal::Entry(const std::string& eventType) {
    const auto found = eventTable.find(eventType);
    if (found == eventTable.end()) return nullptr;
    const auto isOrphan = [](const Listener& listener) { return !listener.isAlive(listener.handler); };
    // The entry goes only if this call emptied it. One vanished listener of three leaves a list of
    // two; one of one erases the name.
    if (std::erase_if(found->second, isOrphan) == 0 || !found->second.empty()) return &found->second;
    eventTable.erase(found);
    return nullptr;
}

}  // namespace pomari::loading
