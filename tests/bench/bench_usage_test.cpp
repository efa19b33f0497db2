#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "support/child_process.h"

namespace pomari {
namespace {

using test::ChildProcess;
using testing::HasSubstr;

struct Ran {
    int status = 0;
    std::string output;
};

Ran RunBench(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{application::ProgramFolder() + "/pomari-bench"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ChildProcess bench(command, ChildProcess::Errors::WithOutput);
    Ran ran;
    while (const auto line = bench.ReadLine()) ran.output += *line + "\n";
    ran.status = bench.Wait();
    return ran;
}

TEST(BenchUsageTest, HelpListsTheSuitesAndAnUnknownSuiteIsBadUsageWithNothingRun) {
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::vector<std::string> shown;
    } cases[] = {
        {{"--help"}, 0, {"Usage: pomari-bench", "\n  startup ", "First picture", "\n  writing at 1024x768 "}},
        {{"-h"}, 0, {"Usage: pomari-bench", "\n  script loads "}},
        {{"nosuch"}, 2, {"pomari-bench: no suite's name contains \"nosuch\"", "\"startup\", \"tweens\""}},
        {{"startup", "screens"}, 2, {"pomari-bench: ", "screens"}},
        {{"--fast"}, 2, {"pomari-bench: ", "--fast"}},
    };
    for (const auto& [arguments, status, shown] : cases) {
        const Ran ran = RunBench(arguments);
        EXPECT_EQ(ran.status, status) << arguments.front();
        for (const std::string& part : shown) EXPECT_THAT(ran.output, HasSubstr(part)) << arguments.front();
        EXPECT_THAT(ran.output, testing::Not(HasSubstr("| What"))) << arguments.front();
    }
}

}  // namespace
}  // namespace pomari
