#include "engine/script/managed_domain.h"

#include <mono/jit/jit.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/mono-config.h>
#include <mono/metadata/object.h>
#include <mono/metadata/reflection.h>
#include <mono/metadata/threads.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <future>
#include <utility>

#include "engine/core/dispatcher.h"
#include "engine/core/error.h"
#include "engine/core/fatal_signals.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"

// Part of the runtime, though not of its headers.
extern "C" void mono_verifier_set_mode(int mode);

namespace pomari {
namespace {

constexpr int kVerifiableCodeOnly = 2;

ManagedDomain::Listener* running = nullptr;
/// The message that is on its way to or from the library. Its receiver takes it before anything else runs.
std::string* const kMailbox = new std::string;

char* BytesOf(MonoArray* array) { return mono_array_addr_with_size(array, 1, 0); }

int Call(int binding, MonoArray* message, int length) {
    // A copy, because the library writes its next message into the same array.
    *kMailbox = running->OnCall(binding, std::string(BytesOf(message), length));
    return static_cast<int>(kMailbox->size());
}

void Fetch(MonoArray* into) { std::memcpy(BytesOf(into), kMailbox->data(), kMailbox->size()); }

void Post(MonoArray* message, int length) { kMailbox->assign(BytesOf(message), length); }

MonoBoolean IsAlive(uint32_t slot, uint32_t generation) { return Object::WithId({slot, generation}) != nullptr; }

int TakeReleased() { return running->TakeReleased(); }

/// Runs on a worker, which leaves the runtime again once it has started.
MonoDomain* StartRuntime() {
    mono_config_parse(nullptr);
    // Without the verifier, damaged metadata crashes the process instead of being refused.
    mono_verifier_set_mode(kVerifiableCodeOnly);
    // A fault in a script becomes its exception; any other goes on to the handler that stood before, so that it ends
    // the program by its signal (see fatal_signals.h).
    mono_set_signal_chaining(true);
    MonoDomain* root = mono_jit_init_version("Pomari", "v4.0.30319");
    // The runtime's handlers drop an abort, and take a signal that was sent for a fault of a script or of their own.
    fatal_signals::Reclaim();
    mono_add_internal_call("Pomari.Interop.Gate::Call", reinterpret_cast<const void*>(&Call));
    mono_add_internal_call("Pomari.Interop.Gate::Fetch", reinterpret_cast<const void*>(&Fetch));
    mono_add_internal_call("Pomari.Interop.Gate::Post", reinterpret_cast<const void*>(&Post));
    mono_add_internal_call("Pomari.Interop.Gate::IsAlive", reinterpret_cast<const void*>(&IsAlive));
    mono_add_internal_call("Pomari.Interop.Gate::TakeReleased", reinterpret_cast<const void*>(&TakeReleased));
    // Otherwise the collector would stop this worker at every collection, whatever job it has taken up since.
    mono_thread_detach(mono_thread_current());
    return root;
}

std::shared_future<MonoDomain*>& Runtime() {
    static std::shared_future<MonoDomain*> runtime;
    return runtime;
}

void StartRuntimeOnWorker() {
    if (Runtime().valid()) return;
    // The default way of stopping threads for the collector aborts in an embedding program. Set here, because the
    // environment is not for workers to change.
    setenv("MONO_THREADS_SUSPEND", "preemptive", 0);
    auto started = std::make_shared<std::promise<MonoDomain*>>();
    Runtime() = started->get_future().share();
    dispatcher::RunAsync([started] { started->set_value(StartRuntime()); });
}

MonoDomain* RootDomain() {
    static MonoDomain* const root = [] {
        StartRuntimeOnWorker();
        MonoDomain* started = Runtime().get();
        mono_thread_attach(started);
        return started;
    }();
    return root;
}

/// The domain that the next level will take, made ahead on a worker.
struct NextDomain {
    std::string libraryFile;
    std::shared_future<MonoDomain*> domain;
    /// Set once the domain is taken, so that the worker stops compiling.
    std::shared_ptr<std::atomic<bool>> wanted;
};

NextDomain& Next() {
    static NextDomain next;
    return next;
}

void CompileUntilWanted(MonoArray* methods, const std::atomic<bool>& wanted) {
    for (uintptr_t i = 0; i < mono_array_length(methods) && !wanted; ++i) {
        mono_compile_method(mono_array_get(methods, MonoMethod*, i));
    }
}

/// Runs on a worker. Gives a domain with the library loaded and rehearsed, and as much of it compiled as there was
/// time for; or null.
MonoDomain* MakeDomainAhead(MonoDomain* root, const std::string& libraryFile, const std::atomic<bool>& wanted) {
    mono_thread_attach(root);
    MonoDomain* made = mono_domain_create_appdomain(const_cast<char*>("Level"), nullptr);
    if (made) {
        mono_domain_set(made, true);
        MonoAssembly* library = mono_domain_assembly_open(made, libraryFile.c_str());
        MonoClass* rehearsal =
            library ? mono_class_from_name(mono_assembly_get_image(library), "Pomari.Interop", "Rehearsal") : nullptr;
        MonoMethod* run = rehearsal ? mono_class_get_method_from_name(rehearsal, "Run", 0) : nullptr;
        MonoObject* exception = nullptr;
        // Kept while it is compiled, since the collector scans this thread's stack.
        MonoObject* methods = run ? mono_runtime_invoke(run, nullptr, nullptr, &exception) : nullptr;
        if (methods && !exception) CompileUntilWanted(reinterpret_cast<MonoArray*>(methods), wanted);
        mono_domain_set(root, true);
        // The library's own state may be left half changed, so the next level makes a domain of its own.
        if (!methods || exception) {
            log::Error("The script library {} could not be made ready ahead", libraryFile);
            mono_domain_try_unload(made, &exception);
            made = nullptr;
        }
    }
    mono_thread_detach(mono_thread_current());
    return made;
}

/// The domain made ahead for this library, if there is one; it may have to be waited for.
MonoDomain* TakeDomainAhead(const std::string& libraryFile) {
    NextDomain& next = Next();
    if (!next.domain.valid() || next.libraryFile != libraryFile) return nullptr;
    *next.wanted = true;
    return std::exchange(next, {}).domain.get();
}

MonoAssembly* OpenAssembly(const std::string& bytes) {
    if (bytes.empty()) throw Error("The script assembly is empty");
    MonoImageOpenStatus status = MONO_IMAGE_OK;
    // Without a name, because an image of the same name would be reused: the previous level's.
    MonoImage* image = mono_image_open_from_data(const_cast<char*>(bytes.data()), bytes.size(), true, &status);
    MonoAssembly* assembly = image ? mono_assembly_load_from_full(image, "", &status, false) : nullptr;
    if (image) mono_image_close(image);
    if (!assembly) throw Error("The script assembly is damaged, or is no assembly at all");
    return assembly;
}

}  // namespace

void ManagedDomain::Prepare(const std::string& libraryFile) {
    StartRuntimeOnWorker();
    if (Next().domain.valid()) return;
    auto made = std::make_shared<std::promise<MonoDomain*>>();
    auto wanted = std::make_shared<std::atomic<bool>>(false);
    Next() = {libraryFile, made->get_future().share(), wanted};
    dispatcher::RunAsync([made, wanted, runtime = Runtime(), libraryFile] {
        made->set_value(MakeDomainAhead(runtime.get(), libraryFile, *wanted));
    });
}

bool ManagedDomain::IsMadeAhead() {
    const auto& ahead = Next().domain;
    return ahead.valid() && ahead.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Makes a domain the current one for as long as it exists.
class ManagedDomain::Entered {
public:
    Entered(MonoDomain* domain, Listener* listener)
        : previousDomain(mono_domain_get()), previousListener(std::exchange(running, listener)) {
        mono_domain_set(domain, true);
    }
    ~Entered() {
        mono_domain_set(previousDomain, true);
        running = previousListener;
    }

private:
    MonoDomain* previousDomain;
    Listener* previousListener;
};

ManagedDomain::ManagedDomain(Listener& listener, const std::string& libraryFile, const std::string& assembly)
    : listener(listener) {
    const Entered root(RootDomain(), nullptr);
    domain = TakeDomainAhead(libraryFile);
    if (!domain) domain = mono_domain_create_appdomain(const_cast<char*>("Level"), nullptr);
    if (!domain) throw Error("The script runtime cannot make a domain");
    try {
        Fill(libraryFile, assembly);
    } catch (...) {
        Unload();
        throw;
    }
}

ManagedDomain::~ManagedDomain() { Unload(); }

std::string ManagedDomain::Invoke(int delegate, std::string message) {
    using Entry = MonoBoolean (*)(int delegate, int length, MonoException** exception);
    const Entered entered(domain, &listener);
    const int length = static_cast<int>(message.size());
    if (length > 0) *kMailbox = std::move(message);
    MonoException* exception = nullptr;
    const bool hasReply = reinterpret_cast<Entry>(entry)(delegate, length, &exception);
    if (exception) throw Error("A script failed, and so did the report of its failure");
    return hasReply ? std::move(*kMailbox) : std::string();
}

ManagedDomain::Listener* ManagedDomain::Running() { return running; }

void ManagedDomain::Fill(const std::string& libraryFile, const std::string& assembly) {
    const Entered entered(domain, &listener);
    MonoAssembly* library = mono_domain_assembly_open(domain, libraryFile.c_str());
    MonoClass* gate =
        library ? mono_class_from_name(mono_assembly_get_image(library), "Pomari.Interop", "Gate") : nullptr;
    if (!gate) throw Error("The script library {} cannot be loaded", libraryFile);

    void* arguments[] = {mono_assembly_get_object(domain, OpenAssembly(assembly))};
    MonoObject* exception = nullptr;
    mono_runtime_invoke(mono_class_get_method_from_name(gate, "Open", 1), nullptr, arguments, &exception);
    if (exception) {
        throw Error("The script assembly is damaged, or was built for another version of the app ({})",
                    mono_class_get_name(mono_object_get_class(exception)));
    }
    entry = mono_method_get_unmanaged_thunk(mono_class_get_method_from_name(gate, "Invoke", 2));
}

void ManagedDomain::Unload() {
    const Entered root(RootDomain(), nullptr);
    MonoObject* exception = nullptr;
    mono_domain_try_unload(domain, &exception);
    if (exception) log::Warning("A script domain could not be unloaded");
}

}  // namespace pomari
