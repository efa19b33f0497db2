#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct _MonoDomain;

namespace pomari {

/// An application domain of the embedded runtime, which starts with the first one. Messages are all that crosses
/// between it and the engine; sdk/Interop/Gate.cs is the other side.
class ManagedDomain {
public:
    /// What the library calls. Nothing may be thrown from here, as the runtime's frames are on the stack.
    class Listener {
    public:
        virtual std::string OnCall(int binding, std::string_view message) noexcept = 0;
        /// A delegate that the engine has let go of, or -1.
        virtual int TakeReleased() noexcept = 0;

    protected:
        ~Listener() = default;
    };

    /// Starts the runtime on a worker, unless it has started, and makes the next domain there with the library loaded
    /// and compiled, its common paths first. Main thread only. The next domain of that library takes it, waiting for
    /// the rehearsal if need be; the worker stops compiling then.
    static void Prepare(const std::string& libraryFile);
    /// Whether the next domain is ready, so that taking it would not wait.
    static bool IsMadeAhead();

    /// Throws when the library is missing or the bytes are no assembly.
    ManagedDomain(Listener& listener, const std::string& libraryFile, const std::string& assembly);
    ManagedDomain(const ManagedDomain&) = delete;
    ManagedDomain& operator=(const ManagedDomain&) = delete;
    ~ManagedDomain();

    /// Runs one of the library's numbered delegates and gives its reply, which is empty when it has no result.
    std::string Invoke(int delegate, std::string message);
    /// The listener of the domain whose code is running, or null.
    static Listener* Running();

private:
    class Entered;

    void Fill(const std::string& libraryFile, const std::string& assembly);
    void Unload();

    Listener& listener;
    _MonoDomain* domain = nullptr;
    void* entry = nullptr;
};

}  // namespace pomari
