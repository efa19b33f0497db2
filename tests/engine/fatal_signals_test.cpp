#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <map>
#include <memory>
#include <thread>
#include <tuple>

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/platform/application.h"
#include "engine/storage/files.h"
#include "loading/messenger.h"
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

TEST_F(OnPurpose, FaultsInNativeCodeThatAScriptCalls) {
    loading::Messenger<>::AddListener("fault", {&owner, &Fault});
    CompileAndLoad(R"(class Caller : SceneScript { void OnCreate() { Messenger.Broadcast("fault"); } })");
    Attach("Caller");
    Step();
}

/// Recurses until the stack runs out, as a native function with a fault of its own would.
int Overflow(int depth) {
    volatile char frame[256] = {};
    frame[0] = static_cast<char>(depth);
    return depth < 0 ? 0 : Overflow(depth + 1) + frame[0];
}

TEST_F(OnPurpose, OverflowsTheStackInNativeCodeThatAScriptCalls) {
    loading::Messenger<>::AddListener("overflow", {&owner, [] { Overflow(0); }});
    CompileAndLoad(R"(class Caller : SceneScript { void OnCreate() { Messenger.Broadcast("overflow"); } })");
    Attach("Caller");
    Step();
}

TEST_F(OnPurpose, Traps) { __builtin_trap(); }

TEST_F(OnPurpose, Aborts) { std::abort(); }

TEST_F(OnPurpose, EndsQuietlyInTheMiddle) { std::_Exit(0); }

TEST_F(OnPurpose, Passes) { Step(); }

/// How a fatal signal comes to a program while a script's code runs.
enum class Sender {
    /// As `kill` sends it from outside: to the process, which gives it to the thread that is running.
    Process,
    /// From another of the program's threads, to the one in the script.
    Thread,
};

struct FatalSignal {
    int signal;
    std::string_view name;
};

constexpr FatalSignal kFatalSignals[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}, {SIGABRT, "SIGABRT"},
};

std::string CaseName(const FatalSignal& fatal, Sender sender) {
    return Format("{}SentTo{}", fatal.name, sender == Sender::Process ? "TheProcess" : "TheScriptsThread");
}

/// Cases that get a fatal signal while a level's script is busy in a loop of its own. CTest does not list them: the
/// test below runs them.
class BusyInAScript : public test::ScriptTest, public testing::WithParamInterface<std::tuple<FatalSignal, Sender>> {
protected:
    /// Time for the script to be deep in its loop. The loop ends by itself much later, so that a case whose signal is
    /// lost ends with status 0.
    static constexpr auto kBeforeTheSignal = std::chrono::milliseconds(100);

    std::jthread sending;
};

TEST_P(BusyInAScript, GetsAFatalSignal) {
    const auto [fatal, sender] = GetParam();
    const pthread_t scripts = pthread_self();
    loading::Messenger<>::AddListener("looping", {&owner, [&, signal = fatal.signal, sender] {
                                                      sending = std::jthread([=] {
                                                          std::this_thread::sleep_for(kBeforeTheSignal);
                                                          if (sender == Sender::Process) {
                                                              kill(getpid(), signal);
                                                          } else {
                                                              pthread_kill(scripts, signal);
                                                          }
                                                      });
                                                  }});
    CompileAndLoad(R"(class Level : SceneScript { void OnCreate() {
        Messenger.Broadcast("looping");
        long sum = 0;
        for (var until = DateTime.UtcNow.AddSeconds(10); DateTime.UtcNow < until;) {
            for (int i = 0; i < 10000000; i++) sum += i ^ (sum >> 3);
        }
        Test.Note("went on", sum);
    } })");
    Attach("Level");
    Step();
}

/// A folder for the cases that a test runs, which also takes the folders that they make: a case that ends by a signal
/// leaves its own behind.
class CasesFolder : public test::TempFolder {
public:
    CasesFolder() { setenv("TMPDIR", Path().c_str(), 1); }
};

INSTANTIATE_TEST_SUITE_P(OnPurpose, BusyInAScript,
                         testing::Combine(testing::ValuesIn(kFatalSignals),
                                          testing::Values(Sender::Process, Sender::Thread)),
                         [](const auto& info) { return CaseName(std::get<0>(info.param), std::get<1>(info.param)); });

TEST(FatalSignalsTest, AFatalSignalThatComesWhileAScriptIsBusyEndsTheProgramByItAfterItsLine) {
    const CasesFolder folder;
    for (const Sender sender : {Sender::Process, Sender::Thread}) {
        // One process for each signal, since it ends there; five at a time.
        std::vector<std::unique_ptr<test::ChildProcess>> cases;
        for (const FatalSignal& fatal : kFatalSignals) {
            const std::string name = CaseName(fatal, sender);
            cases.push_back(std::make_unique<test::ChildProcess>(
                std::vector<std::string>{application::ProgramFolder() + "/pomari-tests",
                                         "--gtest_filter=OnPurpose/BusyInAScript.GetsAFatalSignal/" + name},
                test::ChildProcess::Errors::IntoFile, folder / name));
        }
        for (size_t i = 0; i < cases.size(); ++i) {
            const FatalSignal& fatal = kFatalSignals[i];
            const std::string name = CaseName(fatal, sender);
            while (cases[i]->ReadLine()) {
            }
            const int status = cases[i]->Wait();
            const std::string log = files::Read(folder / name).value_or("");
            EXPECT_TRUE(cases[i]->EndedByFatal(fatal.signal))
                << name << " ended with status " << status << " or signal " << cases[i]->EndSignal() << "\n"
                << log;
            EXPECT_THAT(log, HasSubstr(Format("[error] The program ends on {}", fatal.name))) << name;
        }
    }
}

TEST(FatalSignalsTest, TheStackRunningOutInNativeCodeThatAScriptCallsEndsTheProgramByItAfterItsLine) {
    const CasesFolder folder;
    test::ChildProcess crash({application::ProgramFolder() + "/pomari-tests",
                              "--gtest_filter=OnPurpose.OverflowsTheStackInNativeCodeThatAScriptCalls"},
                             test::ChildProcess::Errors::IntoFile, folder / "log");
    while (crash.ReadLine()) {
    }
    const int status = crash.Wait();
    const std::string log = files::Read(folder / "log").value_or("");
    EXPECT_TRUE(crash.EndedByFatal(SIGSEGV)) << "status " << status << " or signal " << crash.EndSignal() << "\n"
                                             << log;
    EXPECT_THAT(log, HasSubstr("[error] The program ends on SIGSEGV"));
}

class ScriptFaultTest : public test::ScriptTest {};

TEST_F(ScriptFaultTest, ANullReferenceADivisionByZeroOrTheStackRunningOutInAScriptIsThatScriptsException) {
    CompileAndLoad(R"(class Level : SceneScript {
        int[] none; string nothing; int zero; int frame;
        Action[] faults;
        int Deeper(int depth) { return depth < 0 ? 0 : Deeper(depth + 1) + 1; }
        void OnCreate() {
            faults = new Action[] {
                () => none[0] = 1,
                () => Test.Note(nothing.Length),
                () => Test.Note(1 / zero),
                () => Test.Note(Deeper(0)),
            };
            foreach (Action fault in faults) {
                try { fault(); } catch (Exception e) { Test.Note(e.GetType().Name); }
            }
        }
        void OnFrame() { Test.Note("frame", frame); faults[frame++](); }
    })");
    Attach("Level");
    Step(4);
    EXPECT_THAT(TakeNotes(), ElementsAre("NullReferenceException", "NullReferenceException", "DivideByZeroException",
                                         "StackOverflowException", "frame 0", "frame 1", "frame 2", "frame 3"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NullReferenceException"), HasSubstr("NullReferenceException"),
                                          HasSubstr("DivideByZeroException"), HasSubstr("StackOverflowException")));
}

TEST_F(ScriptFaultTest, TheReportInFrontOfTheRuntimeHoldsBackWhatTheRuntimesHandlerHeldBack) {
    CompileAndLoad(R"(class Level : SceneScript {})");
    struct sigaction current{};
    sigaction(SIGSEGV, nullptr, &current);
    // The runtime holds back the signal by which it stops threads for its collector, which would find this one on
    // the alternate stack.
    std::vector<int> heldBack;
    for (int signal = 1; signal <= SIGRTMAX; ++signal) {
        if (sigismember(&current.sa_mask, signal) == 1) heldBack.push_back(signal);
    }
    EXPECT_THAT(heldBack, testing::Not(testing::IsEmpty()));
}

TEST(FatalSignalsTest, ACaseThatCrashesOrEndsQuietlyAfterLevelScriptsStartedIsReportedFailedByCtest) {
    const CasesFolder folder;
    const std::map<std::string, std::string> cases = {
        {"FaultsInNativeCode", "[error] The program ends on SIGSEGV"},
        {"FaultsOnAnotherThread", "[error] The program ends on SIGSEGV"},
        {"FaultsInNativeCodeThatAScriptCalls", "[error] The program ends on SIGSEGV"},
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
    test::ChildProcess program(
        {build + "/pomari-tests", "--gtest_list_tests", "--gtest_filter=-OnPurpose.*:OnPurpose/*"});
    int listed = 0;
    while (const auto line = program.ReadLine()) listed += line->starts_with("  ") ? 1 : 0;
    EXPECT_EQ(checked, listed);
}

}  // namespace
}  // namespace pomari
