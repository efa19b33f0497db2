#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <thread>

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/platform/application.h"
#include "support/child_process.h"
#include "support/script_test.h"

namespace pomari {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Cases that end badly once a level's script has run. CTest does not list them: the test below runs them.
class OnPurpose : public test::ScriptTest {
protected:
    OnPurpose() {
        CompileAndLoad(R"(class Level : SceneScript { void OnCreate() { Test.Note("runs"); } })");
        Attach("Level");
        Step();
        EXPECT_THAT(TakeNotes(), ElementsAre("runs"));
    }

    /// A real fault, on a page that may not be touched, so that no sanitizer's check comes first.
    static void Fault() {
        void* page = mmap(nullptr, sysconf(_SC_PAGESIZE), PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        *static_cast<volatile int*>(page) = 1;
    }
};

TEST_F(OnPurpose, FaultsInNativeCode) { Fault(); }

TEST_F(OnPurpose, FaultsOnAnotherThread) { std::thread(Fault).join(); }

TEST_F(OnPurpose, Traps) { __builtin_trap(); }

TEST_F(OnPurpose, Aborts) { std::abort(); }

TEST_F(OnPurpose, EndsQuietlyInTheMiddle) { std::_Exit(0); }

TEST_F(OnPurpose, Passes) { Step(); }

TEST(FatalSignalsTest, ACaseThatCrashesOrEndsQuietlyAfterLevelScriptsStartedIsReportedFailedByCtest) {
    const test::TempFolder folder;
    const std::map<std::string, std::string> cases = {
        {"FaultsInNativeCode", "[error] The program ends on SIGSEGV"},
        {"FaultsOnAnotherThread", "[error] The program ends on SIGSEGV"},
        {"Traps", "[error] The program ends on SIGILL"},
        {"Aborts", "[error] The program ends on SIGABRT"},
        {"EndsQuietlyInTheMiddle", "ended with status 0 without saying that it passed"},
        {"Passes", ""},
    };
    std::string tests;
    for (const auto& [name, line] : cases) {
        tests += Format(
            "add_test({0} [==[{1}/pomari-test-verdict]==] [==[{1}/pomari-tests]==] --gtest_filter=OnPurpose.{0})\n",
            name, application::ProgramFolder());
    }
    folder.Write("CTestTestfile.cmake", tests);

    test::ChildProcess ctest({POMARI_CTEST, "--test-dir", folder.Path(), "--output-on-failure", "--parallel", "4"},
                             test::ChildProcess::Errors::WithOutput);
    std::string output;
    std::map<std::string, std::string> verdicts;
    while (const auto line = ctest.ReadLine()) {
        output += *line + "\n";
        for (const auto& [name, _] : cases) {
            if (line->find("Test #") != std::string::npos && line->find(" " + name + " ") != std::string::npos)
                verdicts[name] = line->find("Passed") != std::string::npos ? "passed" : "failed";
        }
    }
    EXPECT_NE(ctest.Wait(), 0);
    for (const auto& [name, line] : cases) {
        EXPECT_EQ(verdicts[name], line.empty() ? "passed" : "failed") << name << "\n" << output;
        if (!line.empty()) EXPECT_THAT(output, HasSubstr(line)) << name;
    }
}

TEST(FatalSignalsTest, TheBuildsOwnTestsRunThroughTheVerdict) {
    const std::string build = application::ProgramFolder();
    test::ChildProcess listing({POMARI_CTEST, "--test-dir", build, "--show-only=json-v1"});
    std::string text;
    while (const auto line = listing.ReadLine()) text += *line + "\n";
    ASSERT_EQ(listing.Wait(), 0) << text;
    const Json tests = ParseJson(text)["tests"];
    int checked = 0;
    for (const Json& each : tests) {
        // Other programs, such as the content build's tests, give their verdicts themselves.
        const Json& command = each["command"];
        if (std::find(command.begin(), command.end(), build + "/pomari-tests") == command.end()) continue;
        EXPECT_EQ(command[0], build + "/pomari-test-verdict") << each["name"];
        ++checked;
    }
    // Every one of the program's tests, not only this suite's.
    test::ChildProcess program({build + "/pomari-tests", "--gtest_list_tests", "--gtest_filter=-OnPurpose.*"});
    int listed = 0;
    while (const auto line = program.ReadLine()) listed += line->starts_with("  ") ? 1 : 0;
    EXPECT_EQ(checked, listed);
}

}  // namespace
}  // namespace pomari
