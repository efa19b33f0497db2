#include "engine/core/fatal_signals.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iterator>
#include <string_view>

namespace pomari::fatal_signals {
namespace {

struct Fatal {
    int signal;
    /// The whole line, because a signal handler cannot format one.
    std::string_view line;
};

constexpr Fatal kFatal[] = {
    {SIGSEGV, "[error] The program ends on SIGSEGV, an access to memory that it may not reach\n"},
    {SIGBUS, "[error] The program ends on SIGBUS, an access to memory that is not there\n"},
    {SIGFPE, "[error] The program ends on SIGFPE, an arithmetic fault\n"},
    {SIGILL, "[error] The program ends on SIGILL, an instruction that the processor cannot run\n"},
    {SIGABRT, "[error] The program ends on SIGABRT, an abort\n"},
};
constexpr int kFatalCount = std::size(kFatal);

constexpr int kMostFrames = 64;
/// Room for the report when the fault is the stack running out.
constexpr size_t kAlternateStackSize = 64 * 1024;

/// What each signal did before this program's handler, in the order of `kFatal`.
struct sigaction before[kFatalCount];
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

/// Only calls that are safe in a signal handler, since the program's state is unknown.
void Report(int signal, siginfo_t* info, void* context) {
    int index = 0;
    while (index < kFatalCount - 1 && kFatal[index].signal != signal) ++index;
    // A second fault, in the report or on another thread, ends the program at once.
    if (!reporting.test_and_set()) {
        Write(kFatal[index].line);
        void* frames[kMostFrames];
        backtrace_symbols_fd(frames, backtrace(frames, kMostFrames), STDERR_FILENO);
        // A handler that stood before this one, such as a sanitizer's, gives its own report and may end the program.
        const struct sigaction& previous = before[index];
        if ((previous.sa_flags & SA_SIGINFO) != 0 && previous.sa_sigaction) {
            previous.sa_sigaction(signal, info, context);
        } else if ((previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler != SIG_DFL &&
                   previous.sa_handler != SIG_IGN) {
            previous.sa_handler(signal);
        }
    }
    EndBy(signal);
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

void Install(int index) {
    struct sigaction report{};
    report.sa_sigaction = &Report;
    report.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&report.sa_mask);
    sigaction(kFatal[index].signal, &report, armed ? nullptr : &before[index]);
}

}  // namespace

void Arm() {
    if (armed) return;
    // The first call loads what unwinding needs, which the handler may not do.
    void* frame = nullptr;
    backtrace(&frame, 1);
    UseAlternateStack();
    for (int i = 0; i < kFatalCount; ++i) Install(i);
    armed = true;
}

void Reclaim(int signal) {
    for (int i = 0; i < kFatalCount; ++i) {
        if (armed && kFatal[i].signal == signal) Install(i);
    }
}

}  // namespace pomari::fatal_signals
