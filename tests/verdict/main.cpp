// Runs one test program for CTest and passes on its verdict: the test passed only when the program ended with status 0
// after saying so itself ("[  PASSED  ] 1 test."). A program that ends quietly without that line, or by a signal,
// failed, and so did one that passed no test, as a filter that matches none does.
//
// usage: pomari-test-verdict PROGRAM [ARGUMENT...]
//
// Listing the tests (--gtest_list_tests) runs the program as it is.

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kPassLine = "[  PASSED  ] ";
constexpr int kStarting = 127;

void Say(const std::string& text) { std::fprintf(stderr, "pomari-test-verdict: %s\n", text.c_str()); }

/// Copies what the test writes to ours, and looks in its standard output for the line that says that it passed.
class Output {
public:
    /// Gives false at the end of the output.
    bool Pass(int from, int to, bool lookForVerdict) {
        char block[4096];
        const ssize_t size = read(from, block, sizeof block);
        if (size <= 0) return false;
        for (ssize_t written = 0; written < size;) {
            const ssize_t now = write(to, block + written, size - written);
            if (now <= 0) break;
            written += now;
        }
        if (lookForVerdict) Scan({block, static_cast<size_t>(size)});
        return true;
    }

    /// The number of tests that the pass line gives, or nothing without one.
    std::optional<int> Passed() const { return passed; }

private:
    void Scan(std::string_view text) {
        for (size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1)) {
            line.append(text.substr(0, end));
            Read(WithoutColours(line));
            line.clear();
        }
        line.append(text);
    }

    void Read(std::string_view text) {
        if (!text.starts_with(kPassLine)) return;
        text.remove_prefix(kPassLine.size());
        int count = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), count).ec == std::errc()) passed = count;
    }

    /// A terminal's colour codes (ESC [ ... letter), which the test program writes when asked to (GTEST_COLOR=yes).
    static std::string WithoutColours(std::string_view text) {
        std::string plain;
        for (size_t at = 0; at < text.size(); ++at) {
            if (text[at] != '\x1b' || at + 1 == text.size() || text[at + 1] != '[') {
                plain += text[at];
                continue;
            }
            for (at += 2; at < text.size() && !std::isalpha(static_cast<unsigned char>(text[at]));) ++at;
        }
        return plain;
    }

    std::string line;
    std::optional<int> passed;
};

int Run(char** command) {
    int out[2], errors[2];
    if (pipe(out) != 0 || pipe(errors) != 0) return kStarting;
    const pid_t parent = getpid();
    const pid_t test = fork();
    if (test < 0) return kStarting;
    if (test == 0) {
        // A test that CTest stops for its time goes with this program.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(kStarting);
        dup2(out[1], STDOUT_FILENO);
        dup2(errors[1], STDERR_FILENO);
        for (const int end : {out[0], out[1], errors[0], errors[1]}) close(end);
        execv(command[0], command);
        std::perror(command[0]);
        _exit(kStarting);
    }
    close(out[1]);
    close(errors[1]);

    Output output;
    pollfd ends[] = {{out[0], POLLIN, 0}, {errors[0], POLLIN, 0}};
    for (int open = 2; open > 0;) {
        if (poll(ends, 2, -1) < 0) {
            if (errno == EINTR) continue;
            // Without a way to follow it the test cannot pass.
            Say(std::string("cannot follow the test's output: ") + std::strerror(errno));
            kill(test, SIGKILL);
            return 1;
        }
        for (int i = 0; i < 2; ++i) {
            if (ends[i].fd < 0 || ends[i].revents == 0) continue;
            if (!output.Pass(ends[i].fd, i == 0 ? STDOUT_FILENO : STDERR_FILENO, i == 0)) {
                close(ends[i].fd);
                ends[i].fd = -1;
                --open;
            }
        }
    }

    int status = 0;
    while (waitpid(test, &status, 0) < 0) {
    }
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        const char* name = sigabbrev_np(signal);
        Say(std::string("the test ended by the signal SIG") + (name ? name : std::to_string(signal)));
        // Ended the same way, so that CTest names the crash.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return 128 + signal;
    }
    const int exitStatus = WEXITSTATUS(status);
    if (exitStatus != 0) return exitStatus;
    if (!output.Passed()) {
        Say("the test ended with status 0 without saying that it passed");
        return 1;
    }
    if (*output.Passed() == 0) {
        Say("the test program ran no test");
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        Say("usage: pomari-test-verdict PROGRAM [ARGUMENT...]");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) {
            execv(argv[1], argv + 1);
            std::perror(argv[1]);
            return kStarting;
        }
    }
    return Run(argv + 1);
}
