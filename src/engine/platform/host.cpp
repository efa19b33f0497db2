/*
 * Remembers the newest host and passes its messages to scene objects through the main thread's
 * queue.
 */
#include "engine/platform/host.h"

#include "engine/core/dispatcher.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace pomari {
namespace {

Handle<Host> current;

}  // namespace

Host::Host() { current = this; }

Handle<Host> Host::Current() { return current; }

void Host::Send(std::string object, std::string method, std::string text) {
    // The task owns its texts, because it outlives this call. It looks the receiver up only when
    // it runs.
    dispatcher::QueueOnMainThread([object = std::move(object), method = std::move(method), text = std::move(text)] {
        const auto receiver = SceneObject::Find(object);
        if (!receiver || !receiver->Send(method, text)) {
            log::Warning("Nothing receives the host's message {}.{}", object, method);
        }
    });
}

}  // namespace pomari
