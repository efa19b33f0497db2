#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <set>

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "support/faulty_proxy.h"
#include "support/journey_test.h"

namespace pomari {
namespace {

/// A short run by default. POMARI_MONKEY_FRAMES and POMARI_MONKEY_SEED set a longer or another one, and
/// POMARI_MONKEY_FAULT_EVERY a harsher or kinder server.
constexpr int kDefaultFrames = 30'000;
constexpr uint64_t kDefaultSeed = 1;
/// One request in this many fails.
constexpr int kDefaultFaultEvery = 8;
/// The most frames that finding the way home may take, and how often an episode ends by looking for it.
constexpr int kWayHomeFrames = 3'600;
constexpr int kEpisodesPerWayHome = 2;
/// Frames of free play in one episode.
constexpr int kShortestPlay = 600, kLongestPlay = 4'000;
/// The commands kept for a report.
constexpr size_t kHistory = 80;
/// After so many, the run stops.
constexpr int kMostFailures = 20;
/// Each start takes one of these window sizes.
struct WindowSize {
    int width, height;
};
constexpr WindowSize kSizes[] = {{1559, 720}, {1280, 720}, {1024, 768}};

/// What leads back, most specific first. A tap on these ends a lesson, so play picks them seldom.
constexpr std::string_view kWaysOut[] = {"btnClose", "close",     "btnConfirm", "BtnBack", "btnReturn", "btnGameBack",
                                         "btnBack",  "btnCancel", "btnSchool",  "choose",  "fqfq",      "btnPause"};
constexpr int kWayOutOdds = 12;

/// The places that episodes set out for: the level list of each slot of the globe, and each trial lesson.
constexpr int kSlots = 4, kTrials = 4;
/// Scenes on the way to a lesson, not in it.
constexpr std::string_view kMenus[] = {"AndroidStartScene",   "SchoolScene", "LevelScene",      "MoreAppScene",
                                       "AppRecommend",        "GiftScene",   "LoadingScene",    "TransitionScene",
                                       "AppRecommendDetails", "RestScene",   "MainLoadingScene"};

struct TapPoint {
    std::string path;
    int x, y;
};

std::string LastName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool IsWayOut(const std::string& path) { return std::ranges::count(kWaysOut, LastName(path)) > 0; }

uint64_t FromEnvironment(const char* name, uint64_t otherwise) {
    const char* value = std::getenv(name);
    const auto number = value ? ParseInt64(value) : std::nullopt;
    return number ? *number : otherwise;
}

/// The program in a child's hands, with a server that fails now and then. It plays by a seed: taps, mostly on what can
/// be tapped, double taps, drags, the back key, and steps of any length, so that input also lands during loads and
/// transitions. Each episode first sets out for a level list or a trial lesson and then plays there.
class MonkeyJourney : public test::JourneyTest {
protected:
    MonkeyJourney()
        : frames(FromEnvironment("POMARI_MONKEY_FRAMES", kDefaultFrames)),
          seed(FromEnvironment("POMARI_MONKEY_SEED", kDefaultSeed)),
          faultEvery(std::max<int>(1, FromEnvironment("POMARI_MONKEY_FAULT_EVERY", kDefaultFaultEvery))),
          random(seed) {}

    void StartFaultyServer() {
        StartServer();
        const std::string address = config["settings"]["ApiHost"];
        proxy.emplace(address, seed, faultEvery);
        UseServerAt(proxy->Url());
    }

    void Start() {
        size = kSizes[Below(static_cast<int>(std::size(kSizes)))];
        Launch({"--size", Format("{}x{}", size.width, size.height)});
        seenErrors = 0;
        Ask("step 1");
    }

    /// A failure with what is needed to replay it: the seed, and the commands before `since`.
    void Report(const std::string& what, const std::deque<std::string>& since) {
        std::string report = Format("{} (seed {}, frame {}), after:\n", what, seed, played);
        for (const std::string& line : since) report += "  " + line + "\n";
        ADD_FAILURE() << report;
        if (++failures == kMostFailures) throw Error("Too many failures");
    }

    void Report(const std::string& what) { Report(what, history); }

    /// Reports, and goes on with a fresh start.
    void Fail(const std::string& what) {
        Report(what);
        Start();
    }

    /// Sends a command. A program that has ended is started again, which fails the test unless it ended normally.
    Json Ask(const std::string& command) {
        if (history.size() == kHistory) history.pop_front();
        history.push_back(command);
        app->process.WriteLine(command);
        const auto line = app->process.ReadLine();
        if (!line) {
            const int status = app->process.Wait();
            if (status != 0) {
                Fail(Format("The program ended with status {}", status));
            } else {
                ++restarts;
                Start();
            }
            return Json::object();
        }
        Json answer = ParseJsonOrNull(*line);
        if (!answer.is_object()) {
            const int status = app->process.Wait();
            Fail(Format("The program answered \"{}\" and ended with status {}", *line, status));
            return Json::object();
        }
        if (answer.contains("error")) Report(Format("\"{}\" was refused: {}", command, *line));
        if (answer.contains("scene")) {
            const int count = ParseInt(command.substr(command.find(' ') + 1)).value_or(0);
            played += count;
            scene = answer["scene"];
            framesIn[scene] += count;
            if (std::ranges::count(kMenus, scene) == 0) framesInLessons[place] += count;
            history.back() += " → " + scene;
        }
        return answer;
    }

    void Step(int count) { Ask(Format("step {}", count)); }

    std::vector<TapPoint> TapPoints() {
        std::vector<TapPoint> points;
        const Json tree = Ask("tree");
        if (!tree.contains("objects")) return points;
        for (const Json& object : tree["objects"]) {
            if (object.contains("tap")) points.push_back({object["path"], object["tap"][0], object["tap"][1]});
        }
        return points;
    }

    /// The object's entry in the tree, or null.
    Json Shown(std::string_view name) {
        const Json tree = Ask("tree");
        for (const Json& object : tree.value("objects", Json::array())) {
            if (LastName(object["path"]) == name) return object;
        }
        return nullptr;
    }

    std::optional<TapPoint> Find(std::string_view name) {
        for (const TapPoint& point : TapPoints()) {
            if (LastName(point.path) == name || point.path.ends_with(Format("/{}", name))) return point;
        }
        return std::nullopt;
    }

    void TapAt(int x, int y) {
        Ask(Format("down {} {}", x, y));
        Ask(Format("up {} {}", x, y));
    }

    /// Taps the object once it can be tapped; false when it does not come within the frames.
    bool TapWhenShown(std::string_view name, int within = 600) {
        for (int waited = 0; waited < within; waited += 6) {
            if (const auto point = Find(name)) {
                TapAt(point->x, point->y);
                Step(2);
                return true;
            }
            Step(6);
        }
        return false;
    }

    bool WaitForSceneOtherThan(const std::string& name, int within) {
        for (int waited = 0; waited < within && scene == name; waited += 6) Step(6);
        return scene != name;
    }

    int Below(int bound) { return std::uniform_int_distribution(0, bound - 1)(random); }
    bool OneIn(int odds) { return Below(odds) == 0; }

    /// The home screen with the back key and taps, as a grown-up would find it. Failing to reach it is reported.
    bool FindHome() {
        const std::deque<std::string> before = history;
        for (const int start = played; played - start < kWayHomeFrames;) {
            Step(1);
            if (scene == "SchoolScene") return true;
            if (scene == "RestScene") {
                PassTheGate();
                continue;
            }
            Ask("key back");
            Step(5);
            const std::vector<TapPoint> points = TapPoints();
            const auto wayOut = std::ranges::find_if(kWaysOut, [&](std::string_view name) {
                return std::ranges::any_of(points, [&](const TapPoint& point) { return LastName(point.path) == name; });
            });
            if (wayOut == std::end(kWaysOut)) {
                // A video that fills the screen shows its buttons again.
                TapAt(size.width / 2, size.height / 2);
                Step(30);
                continue;
            }
            const TapPoint& point =
                *std::ranges::find_if(points, [&](const TapPoint& point) { return LastName(point.path) == *wayOut; });
            TapAt(point.x, point.y);
            Step(20);
        }
        std::string shown;
        for (const TapPoint& point : TapPoints()) shown += Format("\n    {} at {} {}", point.path, point.x, point.y);
        Report(Format("The home screen cannot be reached from {}, which offers:{}", scene, shown), before);
        return false;
    }

    /// Ends the rest through the parental gate's sum.
    void PassTheGate() {
        TapWhenShown("btnCancel");
        const Json question = Shown("Question");
        const std::string text = question.is_object() ? question.value("text", "") : "";
        if (text.size() < 5) return Step(30);
        for (const char digit : std::to_string((text.at(0) - '0') * (text.at(4) - '0'))) {
            TapWhenShown(std::string("Key") + digit, 60);
        }
        Step(60);
    }

    /// The slot of the globe that the home screen shows.
    int Slot() {
        const Json image = Shown("categoryImage");
        const std::string sprite = image.is_object() ? image.value("sprite", "") : "";
        return sprite.empty() ? 0 : ParseInt(sprite.substr(sprite.size() - 1)).value_or(0);
    }

    /// From the home screen to a level list or a trial lesson, and into one of its levels. A failing server may stop
    /// it on the way, which is no fault.
    void SetOut(int next) {
        place = next;
        // Marks the program's log, which shares the standard error.
        std::fprintf(stderr, "The monkey sets out for place %d at frame %d\n", place, played);
        if (scene != "SchoolScene" && !FindHome()) return Start();
        if (place < kSlots) {
            for (int turns = (place - Slot() + kSlots) % kSlots; turns > 0 && scene == "SchoolScene"; --turns) {
                const int from = Slot();
                TapWhenShown("btnNext");
                for (int waited = 0; waited < 300 && Slot() == from; waited += 6) Step(6);
            }
            if (!TapWhenShown("touchArea") || !WaitForSceneOtherThan("SchoolScene", 600)) return;
            const std::string item = Format("LevelItem{}/btnItem", 1 + Below(3));
            for (int tries = 0; tries < 3 && scene == "LevelScene"; ++tries) {
                TapWhenShown(item);
                WaitForSceneOtherThan("LevelScene", 1'800);
            }
            return;
        }
        for (const std::string& name : {std::string("btnMore"), std::string("btnTrial"),
                                        Format("MoreAnima{}", place - kSlots + 1), std::string("btnExperience")}) {
            if (!TapWhenShown(name)) return;
        }
        WaitForSceneOtherThan("AppRecommendDetails", 1'800);
    }

    /// A drag in a few moves, often onto something that can be tapped, which is where the lessons' targets are.
    void Drag(int x, int y, std::pair<int, int> to) {
        Ask(Format("down {} {}", x, y));
        for (int moves = 3 + Below(6), move = 1; move <= moves; ++move) {
            Step(1 + Below(3));
            const auto along = [&](int from, int end) { return from + (end - from) * move / moves + Below(41) - 20; };
            Ask(Format("move {} {}", along(x, to.first), along(y, to.second)));
        }
        Step(1);
        Ask(Format("up {} {}", to.first, to.second));
    }

    /// Free play: whatever a small child does, for about that many frames.
    void Play(int count) {
        for (const int end = played + count; played < end;) {
            std::vector<TapPoint> points = TapPoints();
            std::erase_if(points, [&](const TapPoint& point) { return IsWayOut(point.path) && !OneIn(kWayOutOdds); });
            const auto somewhere = [&]() -> std::pair<int, int> {
                if (points.empty() || OneIn(6)) return {Below(size.width), Below(size.height)};
                const TapPoint& point = points[Below(static_cast<int>(points.size()))];
                return {point.x, point.y};
            };
            const auto [x, y] = somewhere();
            switch (const int action = Below(20); action) {
                case 0: Ask("key back"); break;
                case 1:
                case 2:
                    TapAt(x, y);
                    Step(1 + Below(4));
                    TapAt(x, y);
                    break;
                case 3:
                case 4:
                case 5: Drag(x, y, somewhere()); break;
                case 6:
                    // Taps in a row, one a frame, as when a child mashes the screen.
                    for (int tap = 2 + Below(3); tap > 0; --tap) {
                        const auto [nextX, nextY] = somewhere();
                        TapAt(nextX, nextY);
                    }
                    break;
                default: TapAt(x, y);
            }
            const int wait = Below(20);
            Step(wait < 14 ? 1 + Below(20) : wait < 19 ? 20 + Below(100) : 120 + Below(480));
        }
    }

    /// Errors logged since the last look. A failing server rightly causes some, but none may come from our own code.
    void LookAtErrors() {
        const Json stats = Ask("stats");
        if (!stats.contains("errors")) return;
        const std::vector<std::string> errors = stats["errors"];
        for (size_t index = seenErrors; index < errors.size(); ++index) {
            if (errorsReported.insert(errors[index]).second) Report("An error was logged: " + errors[index]);
        }
        seenErrors = std::max(seenErrors, errors.size());
    }

    const int frames;
    const uint64_t seed;
    const int faultEvery;
    std::mt19937_64 random;
    std::optional<test::FaultyProxy> proxy;
    WindowSize size = kSizes[0];
    std::deque<std::string> history;
    std::string scene;
    std::map<std::string, int> framesIn;
    /// Where the episode set out for, and the frames spent in lessons by that.
    int place = 0;
    std::map<int, int> framesInLessons;
    std::set<std::string> errorsReported;
    size_t seenErrors = 0;
    int played = 0, restarts = 0, failures = 0;
};

TEST_F(MonkeyJourney, NeitherCrashesNorLogsAFaultAndAlwaysFindsItsWayHome) {
    StartFaultyServer();
    Start();
    for (int episode = Below(kSlots + kTrials); played < frames; ++episode) {
        SetOut(episode % (kSlots + kTrials));
        Play(kShortestPlay + Below(kLongestPlay - kShortestPlay));
        LookAtErrors();
        if (episode % kEpisodesPerWayHome == 0 && !FindHome()) Start();
    }
    FindHome();
    LookAtErrors();
    Ask("quit");
    EXPECT_EQ(app->process.Wait(), 0) << "seed " << seed;

    std::string report =
        Format("seed {}: {} frames, {} restarts, {} of {} requests failed on purpose; frames by scene:", seed, played,
               restarts, proxy->Faults(), proxy->Requests());
    for (const auto& [name, count] : framesIn) report += Format(" {} {},", name, count);
    report += " in lessons, by the place set out for:";
    for (const auto& [where, count] : framesInLessons) report += Format(" {} {},", where, count);
    std::printf("%s\n", report.c_str());
}

}  // namespace
}  // namespace pomari
