/*
 * Records return addresses when an error is made and turns them into names only when the text is
 * asked for.
 */
#include "engine/core/error.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace pomari {
namespace {

constexpr int kMaxFrames = 24;

std::string Demangle(const char* symbol) {
    // The demangler allocates with malloc, and gives null for a name that is not mangled, which is
    // then used as it stands.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : symbol;
}

}  // namespace

StackTrace::StackTrace() : frames(kMaxFrames) { frames.resize(backtrace(frames.data(), kMaxFrames)); }

std::string StackTrace::ToString() const {
    std::string text;
    // Frame 0 is the constructor of the trace itself.
    for (size_t i = 1; i < frames.size(); ++i) {
        Dl_info place{};
        if (dladdr(frames[i], &place) == 0) continue;
        // Relative to where the library was loaded, so that it stays the same from run to run.
        const auto offset = static_cast<char*>(frames[i]) - static_cast<char*>(place.dli_fbase);
        text += Format("  at {} (+{:#x})\n", place.dli_sname ? Demangle(place.dli_sname) : place.dli_fname, offset);
    }
    return text;
}

std::string NameOf(const std::type_info& type) { return Demangle(type.name()); }

}  // namespace pomari
