/*
 * Runs a command as a child process and talks to it line by line through two pipes. The
 * constructor forks and keeps the parent's pipe ends as `input` and `output`. Wait closes the
 * input, collects the child and notes how it ended, and Kill and the destructor both go through
 * it.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace pomari::test {
namespace {

/// The status with which a sanitizer's handler, which stands behind the fatal-signal report, ends the program.
#if __has_feature(address_sanitizer)
constexpr std::optional<int> kSanitizerStatus = 1;
#else
constexpr std::optional<int> kSanitizerStatus;
#endif

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, Errors errors, const std::string& errorFile) {
    // The argument list is built before the fork, so the child allocates nothing for it, and its
    // pointers refer to the caller's strings. execvp needs the null at the end.
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    // Writing to a child that has already ended would otherwise end the test program. The setting
    // holds for the whole process and passes on to the child.
    std::signal(SIGPIPE, SIG_IGN);
    int toChild[2], fromChild[2];
    // O_CLOEXEC closes the original descriptors at execvp, while the copies made by dup2 stay
    // open. Without it the child would hold the write end of its own input and never see that
    // input end.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0 || (pid = fork()) < 0) {
        throw std::runtime_error("Cannot start " + command.front());
    }
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that crashes leaves nothing running.
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        if (errors == Errors::WithOutput) dup2(fromChild[1], STDERR_FILENO);
        if (errors == Errors::Discard) dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        if (errors == Errors::IntoFile)
            dup2(open(errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644), STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        // Reached only if execvp fails, so a missing program shows up as status 127 from Wait and
        // not as an exception. _exit skips the exit handlers and stream buffers copied from the
        // parent.
        _exit(127);
    }
    // As long as the parent held the child's write end, ReadLine would never meet the end of the
    // output.
    close(toChild[0]);
    close(fromChild[1]);
    input = fdopen(toChild[1], "w");
    output = fdopen(fromChild[0], "r");
}

ChildProcess::~ChildProcess() {
    Kill(SIGKILL);
    std::fclose(output);
}

void ChildProcess::WriteLine(const std::string& line) {
    if (!input) return;
    std::fputs((line + "\n").c_str(), input);
    std::fflush(input);
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    // `c` is an int so that EOF differs from every byte. Output of "ab" without a line end gives
    // "ab" and then nullopt.
    for (int c; (c = std::fgetc(output)) != '\n'; line += static_cast<char>(c)) {
        // The last line may lack its end.
        if (c == EOF) return line.empty() ? std::nullopt : std::optional(line);
    }
    return line;
}

int ChildProcess::Wait() {
    // Closing the input first lets a child that reads to the end of it finish, where waiting first
    // could block forever.
    if (input) std::fclose(std::exchange(input, nullptr));
    int status = -1;
    // Setting `pid` to 0 keeps a later Signal from hitting an unrelated process that got the same
    // number. A second Wait returns -1, as does one for a child ended by a signal.
    if (pid > 0 && waitpid(std::exchange(pid, 0), &status, 0) > 0) {
        if (WIFSIGNALED(status)) endSignal = WTERMSIG(status);
        if (WIFEXITED(status)) exitStatus = WEXITSTATUS(status);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ChildProcess::EndedByFatal(int signal) const { return endSignal == signal || exitStatus == kSanitizerStatus; }

void ChildProcess::Signal(int signal) const {
    if (pid > 0) kill(pid, signal);
}

void ChildProcess::Kill(int signal) {
    Signal(signal);
    Wait();
}

}  // namespace pomari::test
