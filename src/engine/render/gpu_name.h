#pragma once

#include <utility>

namespace pomari {

/// Owns one OpenGL object. It may be dropped on any thread: the object is deleted before the next drawing.
class GpuName {
public:
    enum class Kind { Texture, Framebuffer, Program };

    GpuName() = default;
    GpuName(Kind kind, unsigned name) : kind(kind), name(name) {}
    GpuName(GpuName&& other) noexcept : kind(other.kind), name(std::exchange(other.name, 0)) {}
    GpuName& operator=(GpuName other) noexcept {
        std::swap(kind, other.kind);
        std::swap(name, other.name);
        return *this;
    }
    ~GpuName();

    operator unsigned() const { return name; }

    /// Deletes the objects whose owners are gone. Main thread only.
    static void DeleteDropped();

private:
    Kind kind = Kind::Texture;
    unsigned name = 0;
};

}  // namespace pomari
