#include "engine/core/fatal_signals.h"

#include <execinfo.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace pomari::fatal_signals {
namespace {

struct Fatal {
    int signal;
    /// Whether a script's code may fault with it, which the script runtime makes the script's exception: a null
    /// reference, or a division by zero.
    bool isScriptFault;
    /// The whole line, because a signal handler cannot format one.
    std::string_view line;
};

constexpr Fatal kFatal[] = {
    {SIGSEGV, true, "[error] The program ends on SIGSEGV, an access to memory that it may not reach\n"},
    {SIGBUS, true, "[error] The program ends on SIGBUS, an access to memory that is not there\n"},
    {SIGFPE, true, "[error] The program ends on SIGFPE, an arithmetic fault\n"},
    {SIGILL, false, "[error] The program ends on SIGILL, an instruction that the processor cannot run\n"},
    {SIGABRT, false, "[error] The program ends on SIGABRT, an abort\n"},
};
constexpr int kFatalCount = std::size(kFatal);

constexpr int kMostFrames = 64;
/// Room for the report when the fault is the stack running out.
constexpr size_t kAlternateStackSize = 64 * 1024;
/// How far from the interrupted stack pointer a fault counts as the stack running out: more than any frame reaches
/// at once, and far less than a stack, so that a stray pointer elsewhere is not taken for it.
constexpr uintptr_t kNearTheStackPointer = 1024 * 1024;

/// What each signal did before this program's handler, in the order of `kFatal`.
struct sigaction before[kFatalCount];
/// What the script runtime put over this program's handler, in the same order.
struct sigaction runtime[kFatalCount];
std::atomic_flag reporting = ATOMIC_FLAG_INIT;

void Write(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
        if (written <= 0) return;
        text.remove_prefix(written);
    }
}

[[noreturn]] void EndBy(int signal) {
    struct sigaction standard{};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal, &standard, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    // The signal is fatal now, so this is only for a signal that something outside the program holds back.
    _exit(128 + signal);
}

int IndexOf(int signal) {
    int index = 0;
    while (index < kFatalCount - 1 && kFatal[index].signal != signal) ++index;
    return index;
}

/// Calls a handler that another part of the program installed, if it is a function; gives whether it was one.
bool HandTo(const struct sigaction& handler, int signal, siginfo_t* info, void* context) {
    if ((handler.sa_flags & SA_SIGINFO) != 0) {
        if (handler.sa_sigaction == nullptr) return false;
        handler.sa_sigaction(signal, info, context);
    } else {
        if (handler.sa_handler == SIG_DFL || handler.sa_handler == SIG_IGN) return false;
        handler.sa_handler(signal);
    }
    return true;
}

/// Only calls that are safe in a signal handler, since the program's state is unknown.
void Report(int signal, siginfo_t* info, void* context) {
    const int index = IndexOf(signal);
    // A second fault, in the report or on another thread, ends the program at once.
    if (!reporting.test_and_set()) {
        Write(kFatal[index].line);
        void* frames[kMostFrames];
        backtrace_symbols_fd(frames, backtrace(frames, kMostFrames), STDERR_FILENO);
        // A handler that stood before this one, such as a sanitizer's, gives its own report and may end the program.
        HandTo(before[index], signal, info, context);
    }
    EndBy(signal);
}

/// Where a signal interrupted its thread, from the context that the handler gets; zeros where that is not known.
struct Interrupted {
    bool IsNearTheStack(const void* address) const {
        const auto at = reinterpret_cast<uintptr_t>(address);
        return stack != 0 && at + kNearTheStackPointer > stack && at < stack + kNearTheStackPointer;
    }
    bool operator==(const Interrupted&) const = default;

    uintptr_t instruction = 0;
    uintptr_t stack = 0;
};

Interrupted InterruptedAt(const void* context) {
    if (context == nullptr) return {};
    const auto& machine = static_cast<const ucontext_t*>(context)->uc_mcontext;
#if defined(__x86_64__)
    return {static_cast<uintptr_t>(machine.gregs[REG_RIP]), static_cast<uintptr_t>(machine.gregs[REG_RSP])};
#elif defined(__aarch64__)
    return {static_cast<uintptr_t>(machine.pc), static_cast<uintptr_t>(machine.sp)};
#else
    return {};
#endif
}

/// Stands in front of the script runtime's handlers. Only a fault that the processor raised can be a script's, so
/// only that goes on to the runtime: it makes a fault in a script's code that script's exception, and hands any other
/// back to `Report`, which stood before it. Anything else is reported at once, because the runtime would drop an abort
/// that lands in a script's code, take a signal sent by a process for a crash of its own, and make one sent while a
/// script runs an exception that the script may catch.
///
/// The stack running out goes to the runtime too: in a script's code it becomes the script's exception, by changing
/// where the thread goes on. In native code the runtime only opens its guard pages and lets the thread go on as it was,
/// to end later without a report of ours, so such a fault is reported as soon as the runtime hands it back unchanged.
void InFrontOfRuntime(int signal, siginfo_t* info, void* context) {
    const int index = IndexOf(signal);
    const bool raisedByTheProcessor = info != nullptr && info->si_code > 0;
    if (kFatal[index].isScriptFault && raisedByTheProcessor) {
        const Interrupted before = InterruptedAt(context);
        const bool isStackRunningOut = before.IsNearTheStack(info->si_addr);
        if (HandTo(runtime[index], signal, info, context) && !(isStackRunningOut && InterruptedAt(context) == before))
            return;
    }
    Report(signal, info, context);
}

void UseAlternateStack() {
    stack_t current{};
    if (sigaltstack(nullptr, &current) != 0 || (current.ss_flags & SS_DISABLE) == 0) return;
    static char* const room = new char[kAlternateStackSize];  // Kept for as long as the program runs.
    stack_t alternate{};
    alternate.ss_sp = room;
    alternate.ss_size = kAlternateStackSize;
    sigaltstack(&alternate, nullptr);
}

bool armed = false;

/// With the signals that `mask` holds back while the handler runs.
void Install(int index, void (*handler)(int, siginfo_t*, void*), const sigset_t& mask) {
    struct sigaction report{};
    report.sa_sigaction = handler;
    report.sa_flags = SA_SIGINFO | SA_ONSTACK;
    report.sa_mask = mask;
    sigaction(kFatal[index].signal, &report, armed ? nullptr : &before[index]);
}

}  // namespace

void Arm() {
    if (armed) return;
    // The first call loads what unwinding needs, which the handler may not do.
    void* frame = nullptr;
    backtrace(&frame, 1);
    UseAlternateStack();
    sigset_t none;
    sigemptyset(&none);
    for (int i = 0; i < kFatalCount; ++i) Install(i, &Report, none);
    armed = true;
}

void Reclaim() {
    if (!armed) return;
    for (int i = 0; i < kFatalCount; ++i) {
        struct sigaction current{};
        sigaction(kFatal[i].signal, nullptr, &current);
        if ((current.sa_flags & SA_SIGINFO) != 0 && current.sa_sigaction == &InFrontOfRuntime) continue;
        // Kept before the handler changes, which may run at once on another thread.
        runtime[i] = current;
        // What the runtime's handler holds back, such as the signal by which it stops threads for its collector, has
        // to wait while it runs inside this one too.
        Install(i, &InFrontOfRuntime, current.sa_mask);
    }
}

}  // namespace pomari::fatal_signals
