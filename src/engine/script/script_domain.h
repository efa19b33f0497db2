#pragma once

#include <memory>
#include <string>

#include "engine/core/error.h"
#include "engine/registry/value.h"

namespace pomari {

class ScriptBridge;

/// An exception that left a level script. Its trace is the script's own.
class ScriptError final : public Error {
public:
    ScriptError(const std::string& message, std::string trace) : Error(message), scriptTrace(std::move(trace)) {}

    std::string Trace() const override { return scriptTrace; }

private:
    std::string scriptTrace;
};

/// An object of a script class. It keeps its domain loaded, and the callbacks that it has handed out end with it.
class ScriptInstance {
public:
    enum class Lookup { FromClass, FromBaseClass };

    /// Makes the object without running its constructor. Scripts see `counterpart` as this object from then on.
    /// Throws when the domain has no such script class.
    ScriptInstance(std::shared_ptr<ScriptBridge> bridge, std::string className, Object& counterpart);
    ~ScriptInstance();
    ScriptInstance(const ScriptInstance&) = delete;
    ScriptInstance& operator=(const ScriptInstance&) = delete;

    const std::string& ClassName() const { return className; }
    /// Searches the base classes too. Empty when there is no such method; calling it throws what the script throws.
    DynamicCall FindMethod(const std::string& name, int parameterCount, Lookup lookup = Lookup::FromClass) const;
    /// What the class's own `ToString` gives, or else its full name.
    std::string ToString() const;

private:
    std::shared_ptr<ScriptBridge> bridge;
    std::string className;
    Handle<Object> counterpart;
};

/// One assembly of level scripts with all its state, apart from every other. Its code is unloaded when the domain and
/// its instances are gone and none of it is running. See docs/level-scripts.md.
class ScriptDomain {
public:
    ScriptDomain();

    /// The library that levels are compiled against: "Pomari.dll" beside the program, unless it is set otherwise.
    static std::string& LibraryFile();

    /// Starts the script runtime on a worker, and makes the next domain there, so that `Load` need not wait for them.
    /// Main thread only.
    static void Prepare();

    /// Throws, with a readable text, when the bytes are no loadable assembly. A domain takes one assembly.
    void Load(const std::string& bytes);
    /// Whether the assembly has a scene script of that full name.
    bool HasClass(const std::string& className) const;
    std::unique_ptr<ScriptInstance> CreateInstance(const std::string& className, Object& counterpart) const;

    /// Supplies an operation that the library leaves to the app, such as "SceneObject.Add".
    void Redirect(const std::string& operation, DynamicCall handler);

    /// Ends, for good, the listeners, hooks and routines that the scripts have started and whatever `Caller` owns.
    /// Instances still answer calls.
    void Retire();
    /// While a script calls the engine: an owner that lasts until the script's domain retires. Otherwise empty.
    static Handle<Object> Caller();

private:
    std::shared_ptr<ScriptBridge> bridge;
};

}  // namespace pomari
