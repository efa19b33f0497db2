#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace pomari::test {

/// A running program whose standard input and output are ours. It is killed when this goes away.
class ChildProcess {
public:
    enum class Errors { PassOn, WithOutput, Discard, IntoFile };

    /// With `Errors::IntoFile`, the program's standard error is added to `errorFile`.
    explicit ChildProcess(const std::vector<std::string>& command, Errors errors = Errors::PassOn,
                          const std::string& errorFile = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void WriteLine(const std::string& line);
    /// The next line, also a last one without its end; nothing at the end of the output.
    std::optional<std::string> ReadLine();
    /// Closes the input and gives the exit status, or -1 when a signal ended the program.
    int Wait();
    /// The signal that ended the program, or 0.
    int EndSignal() const { return endSignal; }
    /// Whether the program ended as a fatal signal ends it: by that signal, or, in a build with a sanitizer, whose
    /// report follows ours, with the sanitizer's status.
    bool EndedByFatal(int signal) const;
    void Signal(int signal) const;
    /// The process's id, until it has been waited for.
    pid_t Id() const { return pid; }
    /// Signals and waits.
    void Kill(int signal);

private:
    pid_t pid = 0;
    int endSignal = 0;
    int exitStatus = -1;
    FILE* input = nullptr;
    FILE* output = nullptr;
};

}  // namespace pomari::test
