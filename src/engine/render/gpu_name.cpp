/*
 * Lets the owner of an OpenGL object go away on any thread: the destructor only queues the name
 * under a mutex, and DeleteDropped makes the GL calls later.
 */
#include "engine/render/gpu_name.h"

#include <epoxy/gl.h>

#include <mutex>
#include <vector>

namespace pomari {
namespace {

struct Dropped {
    std::mutex mutex;
    std::vector<std::pair<GpuName::Kind, unsigned>> names;
};

Dropped& DroppedNames() {
    static auto* dropped = new Dropped;  // Never destroyed: static caches drop their textures after main.
    return *dropped;
}

}  // namespace

GpuName::~GpuName() {
    // Zero means nothing is owned, as after a move.
    if (name == 0) return;
    const std::lock_guard lock(DroppedNames().mutex);
    DroppedNames().names.emplace_back(kind, name);
}

void GpuName::DeleteDropped() {
    const std::lock_guard lock(DroppedNames().mutex);
    // The queue is emptied in the same step, so no name is deleted twice.
    for (const auto& [kind, name] : std::exchange(DroppedNames().names, {})) {
        switch (kind) {
            case Kind::Texture: glDeleteTextures(1, &name); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
            case Kind::Program: glDeleteProgram(name); break;
        }
    }
}

}  // namespace pomari
