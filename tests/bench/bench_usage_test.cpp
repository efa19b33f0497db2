/*
 * Runs the `pomari-bench` program as a child process and checks its exit status and what it
 * prints. One test covers the command line, where nothing may be measured; the other runs the
 * startup suite and parses its table into figures by row name, so that the ratios can be
 * recomputed from the figures beside them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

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

// The program is looked for in the test's own folder, so it has to be built beside it. Error
// output is merged into the same text, which lets the usage messages be checked whichever stream
// they go to.
Ran RunBench(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{application::ProgramFolder() + "/pomari-bench"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ChildProcess bench(command, ChildProcess::Errors::WithOutput);
    Ran ran;
    while (const auto line = bench.ReadLine()) ran.output += *line + "\n";
    // The output is read to its end first, because a child that fills its pipe while nobody reads
    // would never exit.
    ran.status = bench.Wait();
    return ran;
}

TEST(BenchUsageTest, HelpListsTheSuitesAndAnUnknownSuiteIsBadUsageWithNothingRun) {
    const struct {
        std::vector<std::string> arguments;
        int status;
        // Every part has to occur somewhere in the output; their order is not checked.
        std::vector<std::string> shown;
    } cases[] = {
        {{"--help"}, 0, {"Usage: pomari-bench", "\n  startup ", "First picture", "\n  writing at 1024x768 "}},
        {{"-h"}, 0, {"Usage: pomari-bench", "\n  script loads "}},
        {{"nosuch"}, 2, {"pomari-bench: no suite's name contains \"nosuch\"", "\"startup\", \"tweens\""}},
        {{"startup", "screens"}, 2, {"pomari-bench: ", "screens"}},
        {{"--fast"}, 2, {"pomari-bench: ", "--fast"}},
    };
    // The first argument labels a failure, so no case may have an empty argument list.
    for (const auto& [arguments, status, shown] : cases) {
        const Ran ran = RunBench(arguments);
        EXPECT_EQ(ran.status, status) << arguments.front();
        for (const std::string& part : shown) EXPECT_THAT(ran.output, HasSubstr(part)) << arguments.front();
        // This is how the table's heading starts, so its absence shows that no suite got as far as
        // printing results.
        EXPECT_THAT(ran.output, testing::Not(HasSubstr("| What"))) << arguments.front();
    }
}

/// The figures of the table's rows, by what each row says.
std::map<std::string, double> Figures(const std::string& table) {
    std::map<std::string, double> figures;
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        const auto end = line.find(" | ");
        if (!line.starts_with("| ") || end == std::string::npos) continue;
        std::string what = line.substr(2, end - 2);
        // Cells are padded to a common width. If a cell is all blanks, the search gives `npos`,
        // which wraps to 0 when 1 is added, and the name becomes empty.
        what.erase(what.find_last_not_of(' ') + 1);
        double figure = 0;
        // Reads the leading number of the second cell, so "12.5 ms" would give 12.5. A heading has
        // no number there and is left out.
        if (std::istringstream(line.substr(end + 3)) >> figure) figures[what] = figure;
    }
    return figures;
}

TEST(BenchStartupTest, TableGivesTheFirstPictureColdAndWarmEachAgainstItsOwnEmptyWindow) {
    const Ran ran = RunBench({"startup"});
    ASSERT_EQ(ran.status, 0) << ran.output;
    const std::map<std::string, double> figures = Figures(ran.output);
    const auto figure = [&](const std::string& row) {
        const auto found = figures.find(row);
        if (found != figures.end()) return found->second;
        ADD_FAILURE() << "No row \"" << row << "\" in\n" << ran.output;
        // A missing row must not pass as a figure: every comparison with NaN is false, so the
        // checks that use it fail too.
        return std::nan("");
    };
    for (const std::string kind : {"cold", "warm"}) {
        const std::string rows = "First picture, " + kind + ": ";
        const double window = figure(rows + "an empty OpenGL ES window");
        EXPECT_GT(window, 0) << kind;
        // The table rounds each figure to three places.
        EXPECT_NEAR(figure(rows + "the app against the empty window"),
                    figure(rows + "the app from an empty data folder") / window, 1e-3)
            << kind;
    }
    EXPECT_GT(figure("An empty OpenGL ES window: memory"), 0);
    EXPECT_GT(figure("The app on the home screen: memory"), 0);
}

}  // namespace
}  // namespace pomari
