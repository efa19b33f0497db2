/*
 * Runs the `pomari-test-verdict` program on other programs and checks its exit status together
 * with the output that it passes on. One test covers runs that pass a test or match none, with and
 * without colours; the other makes following the output impossible and expects a prompt failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <future>
#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "support/child_process.h"

namespace pomari {
namespace {

using test::ChildProcess;
using testing::HasSubstr;

/// The verdict on a run of this test program, and everything that it wrote.
std::pair<int, std::string> Verdict(std::vector<std::string> command) {
    const std::string build = application::ProgramFolder();
    command.insert(command.begin(), build + "/pomari-test-verdict");
    ChildProcess verdict(command, ChildProcess::Errors::WithOutput);
    std::string output;
    while (const auto line = verdict.ReadLine()) output += *line + "\n";
    return {verdict.Wait(), output};
}

TEST(VerdictTest, PassesARunOnlyWhenItPassedATestWithColoursOrWithout) {
    const std::string tests = application::ProgramFolder() + "/pomari-tests";
    struct Case {
        const char* colour;
        const char* filter;
        int status;
        const char* line;
    };
    // With colours on, a reset code stands between the tag and the count, so the verdict finds "1
    // test." only after removing such codes. A filter that matches nothing must give status 1,
    // although the test program itself reports no failure.
    const Case cases[] = {
        {"-uGTEST_COLOR", "OnPurpose.Passes", 0, "[  PASSED  ] 1 test."},
        {"GTEST_COLOR=yes", "OnPurpose.Passes", 0, "\x1b[0;32m[  PASSED  ] \x1b[m1 test."},
        {"-uGTEST_COLOR", "NoSuch.Test", 1, "pomari-test-verdict: the test program ran no test"},
        {"GTEST_COLOR=yes", "NoSuch.Test", 1, "pomari-test-verdict: the test program ran no test"},
    };
    for (const Case& each : cases) {
        // `env` sets or unsets the variable and then becomes the test program, so the verdict sees
        // that program's own status.
        const auto [status, output] =
            Verdict({"/usr/bin/env", each.colour, tests, "--gtest_filter=" + std::string(each.filter)});
        EXPECT_EQ(status, each.status) << each.colour << " " << each.filter << "\n" << output;
        EXPECT_THAT(output, HasSubstr(each.line)) << each.colour << " " << each.filter;
    }
}

TEST(VerdictTest, EndsAndFailsWhenItCannotFollowTheTestsOutput) {
    // The test says when the verdict follows it, and passes once told to.
    ChildProcess verdict({application::ProgramFolder() + "/pomari-test-verdict", "/bin/sh", "-c",
                          "echo following >&2; read go; echo '[  PASSED  ] 1 test.'"},
                         ChildProcess::Errors::WithOutput);
    // This line comes through the verdict, which proves that its loop is already running before
    // the limit drops.
    ASSERT_EQ(verdict.ReadLine(), "following");
    // Fewer open files than the two ends that it follows, which makes its next poll fail.
    rlimit limit{};
    // Reads the present limits first, so that only the soft one changes.
    ASSERT_EQ(prlimit(verdict.Id(), RLIMIT_NOFILE, nullptr, &limit), 0);
    limit.rlim_cur = 1;
    ASSERT_EQ(prlimit(verdict.Id(), RLIMIT_NOFILE, &limit, nullptr), 0);
    // Wakes the `poll` that is already waiting; the one after it meets the new limit.
    verdict.WriteLine("go");

    // Reads on another thread, so that a verdict that hangs can be killed after the wait instead
    // of blocking the test.
    auto output = std::async(std::launch::async, [&] {
        std::string text;
        while (const auto line = verdict.ReadLine()) text += *line + "\n";
        return text;
    });
    constexpr auto kPatience = std::chrono::seconds(10);
    if (output.wait_for(kPatience) != std::future_status::ready) verdict.Signal(SIGKILL);
    EXPECT_EQ(verdict.Wait(), 1) << "still running after " << kPatience.count() << " s";
    EXPECT_THAT(output.get(), HasSubstr("pomari-test-verdict: cannot follow the test's output: Invalid argument"));
}

}  // namespace
}  // namespace pomari
