// Kills the real program at random moments of its work on levels, and restarts it on the same data each time.
//
// POMARI_KILLS sets the number of kills, and POMARI_KILL_SEED the seed; a failure names both. A long run:
//     POMARI_KILLS=200 build/pomari-tests --gtest_filter='KillJourneyTest.*'

#include <fmt/ranges.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>
#include <thread>

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/storage/files.h"
#include "support/journey_test.h"

namespace pomari {
namespace {

constexpr const char* kScript = R"(
    public class Level : Pomari.LevelScript {
        void OnCreate() { Get<Pomari.Button>().onClick += Pomari.LevelSceneHelper.Complete; }
    })";

struct Level {
    int gameId;
    const char* name;
    /// Random bytes, which make the transfer and the unpacking last many frames.
    int ballastMiB;
};
constexpr Level kLevels[] = {{21, "一", 12}, {22, "二", 0}, {23, "三", 6}, {24, "四", 0}};
constexpr int kLevelCount = std::size(kLevels);

constexpr int kDefaultKills = 16;

/// Where a kill is aimed.
enum class Moment {
    Transfer,    ///< some time after the tap that downloads the level's package
    Transfers,   ///< a number of frames after all levels that need it began to download at once
    Unpack,      ///< while the level's package is being unpacked, at some point of a frame
    Completion,  ///< a number of frames after the level-end screen was left
    Save,        ///< just before a change of a local copy or a catalogue, made by the program itself
    Progress,    ///< just before a change of the progress file, made by the program itself
};
constexpr Moment kMoments[] = {Moment::Transfer,   Moment::Transfers, Moment::Unpack,
                               Moment::Completion, Moment::Save,      Moment::Progress};
constexpr const char* kMomentNames[] = {"transfer", "set of transfers", "unpack", "completion", "save", "progress"};

constexpr int kMostFramesAfterStart = 40;
constexpr int kMostMicrosecondsIntoAFrame = 40000;
constexpr int kMostMicrosecondsOfATransfer = 150000;
constexpr int kMostSaves = 30;
/// Opening, writing, flushing and closing the temporary file, and renaming it.
constexpr int kChangesOfASave = 5;
constexpr int kFramesPerLook = 10;
constexpr int kMostFramesToOpen = 3600;

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? ParseInt(value).value_or(fallback) : fallback;
}

/// Thrown when the program has gone.
struct Ended {};

class KillJourneyTest : public test::JourneyTest {
protected:
    KillJourneyTest()
        : kills(FromEnvironment("POMARI_KILLS", kDefaultKills)),
          seed(FromEnvironment("POMARI_KILL_SEED", static_cast<int>(std::random_device()() >> 1))),
          random(seed) {
        std::cout << Format("{} kills, seed {}\n", kills, seed) << std::flush;
        std::filesystem::create_directories(folder / "store/content/files");
        std::filesystem::copy_file(application::ProgramFolder() + "/pomari-server", folder / "store/pomari-server");
        for (int index = 0; index < kLevelCount; ++index) Publish(index);
        StartServer(folder / "store/pomari-server");
    }

    ~KillJourneyTest() override { unsetenv("POMARI_KILL_AT"); }

    int Random(int least, int most) { return std::uniform_int_distribution(least, most)(random); }

    /// Packs a new version of the level, which the server offers from then on.
    void Publish(int index) {
        const Level& level = kLevels[index];
        const std::string source = Format("level{}", level.gameId);
        texts[index] = Format("{} v{}", level.name, ++versions[index]);
        folder.Write(source + "/dll/Level.cs", kScript);
        folder.Write(source + "/resource_android/levelresources/Assets/Resources/text.txt", texts[index]);
        folder.Write(source + "/resource_android/scene_1/Scenes/scene_1.json",
                     R"({"objects": [{"name": "Canvas", "components": {"Canvas": {}, "Camera": {}}, "children": [
            {"name": "Finish", "size": [300, 300], "components": {"Text": {"text": ")" +
                         texts[index] + R"("}, "Button": {}, "ScriptProxyBehaviour": {"scriptName": "Level"}}}]}]})");
        if (level.ballastMiB > 0 && versions[index] == 1) {
            test::ChildProcess({"sh", "-c", Format("head -c {}M /dev/urandom > \"$0\"", level.ballastMiB),
                                folder / (source + "/ballast")})
                .Wait();
        }
        packages[index] = test::ChildProcess({application::ProgramFolder() + "/pomari-pack", folder / source,
                                              folder / "store/content/files"})
                              .ReadLine()
                              .value();
        Json catalogue = Json::array();
        for (int other = 0; other < kLevelCount; ++other) {
            if (packages[other].empty()) continue;
            catalogue.push_back({{"game_id", kLevels[other].gameId},
                                 {"category_id", 2},
                                 {"name", kLevels[other].name},
                                 {"file", "files/" + packages[other]}});
        }
        // By rename, so that the server never reads half a catalogue.
        files::WriteByRename(folder / "store/content/catalogue.json", ToText({{"levels", catalogue}}));
    }

    /// The levels that a progress file names.
    static std::set<int> LevelsIn(const Json& list) {
        std::set<int> levels;
        for (const Json& level : list) levels.insert(level.is_object() ? level.value("GameId", 0) : level.get<int>());
        return levels;
    }
    std::set<int> LocalProgress() const {
        return LevelsIn(ParseJsonOrNull(files::Read(folder / "data/Config/LessonProgress_1.txt").value_or("[]")));
    }
    std::set<int> ServerProgress() const {
        const Json all = ParseJsonOrNull(files::Read(folder / "server/Server/progress.json").value_or("{}"));
        return all.contains("1") ? LevelsIn(all["1"]) : std::set<int>();
    }
    bool HasAllCompleted(const std::set<int>& levels) const { return std::ranges::includes(levels, completed); }

    // The program's answers; an end of its output means that it was killed or crashed.

    Json Ask(const std::string& command) {
        app->process.WriteLine(command);
        const auto answer = app->process.ReadLine();
        if (!answer) throw Ended();
        return ParseJson(*answer);
    }
    std::string Step(int frames = 1) { return Ask(Format("step {}", frames))["scene"]; }
    Json Find(const std::string& path) {
        const Json tree = Ask("tree");
        for (const Json& object : tree["objects"]) {
            if (("/" + object["path"].get<std::string>()).ends_with("/" + path)) return object;
        }
        return nullptr;
    }
    std::string Shown(const std::string& path, const char* field) {
        const Json object = Find(path);
        return object.is_object() && object.contains(field) ? object[field].get<std::string>() : "";
    }
    /// Steps one frame at a time until the condition holds.
    void WaitUntil(const std::function<bool()>& condition, const std::string& what, int maxFrames = 3600) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame > maxFrames) throw Error("Waited in vain for {} in {}", what, Step(0));
            Step();
        }
    }
    void Tap(const std::string& path) {
        Json object;
        WaitUntil([&] { return (object = Find(path)).is_object() && object.contains("tap"); }, "a way to tap " + path);
        Ask(Format("down {} {}", object["tap"][0].get<int>(), object["tap"][1].get<int>()));
        Ask(Format("up {} {}", object["tap"][0].get<int>(), object["tap"][1].get<int>()));
        Step(2);
    }

    static std::string Item(int index) { return Format("LevelItem{}/", index + 1); }
    std::string StatusOf(int index) {
        const std::string sprite = Shown(Item(index) + "btnStatus", "sprite");
        return sprite.substr(sprite.rfind('_') + 1);
    }
    bool IsCompleted(int index) const { return completed.contains(kLevels[index].gameId); }

    std::string TempOf(int index) const { return folder / ("data/Levels/" + packages[index] + ".temp"); }
    std::string StagingOf(int index) const {
        return folder / Format("data/Levels/Game{}.unpacking", kLevels[index].gameId);
    }

    /// Kills the program while it runs frames, up to that long from now.
    void KillNow(int mostMicroseconds = kMostMicrosecondsIntoAFrame) {
        app->process.WriteLine("step 100");
        std::this_thread::sleep_for(std::chrono::microseconds(Random(0, mostMicroseconds)));
        app->process.Kill(SIGKILL);
    }

    /// Whether the level's stage of the round is where the kill is aimed.
    bool IsAimedAt(int index, Moment moment) const { return isArmed && index == target && aim == moment; }

    /// Taps the level and waits until it is open, downloading it first where it must. A failed download or check may
    /// take one more tap; a kill that was aimed at it ends the round.
    void Open(int index) {
        Tap(Item(index) + "btnItem");
        // Over a loopback a package arrives within a few frames, so the kill goes by the clock.
        if (IsAimedAt(index, Moment::Transfer)) return Kill(kMostMicrosecondsOfATransfer);
        int taps = 1;
        for (int frame = 0; Step() != "scene_1"; ++frame) {
            const bool isLook = frame % kFramesPerLook == 0;
            if (const std::string message = isLook ? Shown("PanelMessage/Box/Message", "text") : ""; !message.empty()) {
                throw Error("Opening level {} says \"{}\"", kLevels[index].gameId, message);
            }
            if (IsAimedAt(index, Moment::Unpack) && files::IsFolder(StagingOf(index))) return Kill();
            if (isLook && StatusOf(index) == "error" && taps++ < 2) Tap(Item(index) + "btnItem");
            if (frame > kMostFramesToOpen)
                throw Error("Level {} does not open after {} taps", kLevels[index].gameId, taps);
        }
        // A kill aimed at a stage that this level did not need comes as soon as it is open.
        if (IsAimedAt(index, Moment::Unpack)) return Kill();
    }

    void Kill(int mostMicroseconds = kMostMicrosecondsIntoAFrame) {
        KillNow(mostMicroseconds);
        const std::string zip = folder / ("data/Levels/" + packages[target]);
        const std::string at =
            Format("{} KiB arrived, {}downloaded, {}unpacking", files::Size(TempOf(target)).value_or(0) >> 10,
                   files::IsFile(zip) ? "" : "not ", files::IsFolder(StagingOf(target)) ? "" : "not ");
        std::cout << Format("killed at a {} of level {}: {}\n", kMomentNames[static_cast<int>(aim)],
                            kLevels[target].gameId, at);
        isArmed = false;
        killed = true;
    }

    /// Opens the level, checks that it is its newest version, and plays it to the end or leaves it.
    void Play(int index, bool complete) {
        Open(index);
        if (killed) return;
        EXPECT_EQ(Shown("Finish", "text"), texts[index]) << "level " << kLevels[index].gameId;
        if (complete) {
            Tap("Finish");
            WaitUntil([&] { return Shown("LevelEnd/CanvasGameEnd/Mascot", "animation") == "2"; }, "the present");
            Tap("fqfq");
            if (IsAimedAt(index, Moment::Completion)) {
                Step(Random(0, kMostFramesAfterStart));
                return Kill();
            }
            WaitUntil([&] { return StatusOf(index) == "completed"; }, "the level shown as completed");
            completed.insert(kLevels[index].gameId);
        } else {
            Tap("btnGameBack");
            Tap("btnConfirm");
            WaitUntil([&] { return StatusOf(index) == (IsCompleted(index) ? "completed" : "ready"); },
                      "the level shown as it was");
        }
        EXPECT_TRUE(Ask("stats")["errors"].empty()) << Ask("stats")["errors"];
    }

    /// One launch: checks what the last one left, and plays every level until the kill comes.
    void Round(bool isLast) {
        ASSERT_TRUE(HasAllCompleted(LocalProgress()))
            << Format("the progress file names {} of {}", LocalProgress(), completed);
        killed = false;
        isArmed = !isLast;
        aim = kMoments[Random(0, static_cast<int>(std::size(kMoments)) - 1)];
        target = Random(0, kLevelCount - 1);
        // Work for the kill to interrupt: a newer package of the target, which has to be downloaded and unpacked.
        if (!isLast && (aim != Moment::Completion || Random(0, 3) == 0)) Publish(target);
        if (!isLast && aim == Moment::Transfers) Publish((target + Random(1, kLevelCount - 1)) % kLevelCount);
        // Only a level that is completed for the first time changes the progress file.
        if (aim == Moment::Progress && FirstUncompleted() >= 0) target = FirstUncompleted();
        if (aim == Moment::Progress && FirstUncompleted() < 0) aim = Moment::Save;
        if (!isLast && (aim == Moment::Save || aim == Moment::Progress)) {
            const bool progress = aim == Moment::Progress;
            killSwitch = Format("{} {}", Random(1, progress ? kChangesOfASave : kMostSaves),
                                progress ? "LessonProgress_1" : "/Config/");
            setenv("POMARI_KILL_AT", killSwitch.c_str(), 1);
        }
        Launch();
        unsetenv("POMARI_KILL_AT");

        WaitUntil([&] { return Step(0) == "SchoolScene"; }, "the home screen");
        Tap("touchArea");
        WaitUntil([&] { return Shown(Item(0) + "btnItem/Board/Text", "text") == kLevels[0].name; }, "the level list");
        WaitUntil([&] { return HasAllCompleted(ServerProgress()); }, "the progress on the server", 600);

        if (aim == Moment::Transfers) return StartAllTransfers();

        // What the last kill interrupted comes first.
        std::vector<int> order;
        for (int index = 0; index < kLevelCount; ++index) order.push_back(index);
        std::ranges::shuffle(order, random);
        std::ranges::partition(order, [&](int index) { return index == lastWorkedOn; });
        for (const int index : order) {
            lastWorkedOn = index;
            const bool complete = (aim == Moment::Completion || aim == Moment::Progress) && index == target;
            Play(index, complete || Random(0, 3) == 0);
            if (killed) return;
        }
        if (!isLast) return Kill();  // Aimed at a stage that no level needed.
        EXPECT_TRUE(Ask("stats")["errors"].empty()) << Ask("stats")["errors"];
        Ask("quit");
        EXPECT_EQ(app->process.Wait(), 0);
    }

    /// Taps every level that has to be downloaded, and kills the program while they download.
    void StartAllTransfers() {
        for (int index = 0; index < kLevelCount; ++index) {
            if (StatusOf(index) == "download") Tap(Item(index) + "btnItem");
        }
        lastWorkedOn = target;
        Step(Random(0, kMostFramesAfterStart));
        Kill();
    }

    int FirstUncompleted() const {
        for (int index = 0; index < kLevelCount; ++index) {
            if (!IsCompleted(index)) return index;
        }
        return -1;
    }

    const int kills;
    const int seed;
    std::mt19937 random;

    int versions[kLevelCount] = {};
    std::string texts[kLevelCount];
    std::string packages[kLevelCount];
    /// Levels that the program has shown as completed or saved as such.
    std::set<int> completed;

    Moment aim = Moment::Transfer;
    int target = 0;
    bool isArmed = false;
    std::string killSwitch;
    bool killed = false;
    int lastWorkedOn = -1;
};

TEST_F(KillJourneyTest, AfterEveryKillTheCompletedLevelsStayAndEveryLevelOpens) {
    int selfKills = 0;
    for (int round = 0; round <= kills; ++round) {
        const bool isLast = round == kills;
        try {
            Round(isLast);
        } catch (const Ended&) {
            // The program ended by itself: only the kill switch may do that.
            app->process.Wait();
            const bool bySwitch =
                !isLast && app->process.EndSignal() == SIGKILL && (aim == Moment::Save || aim == Moment::Progress);
            EXPECT_TRUE(bySwitch) << "the program ended with signal " << app->process.EndSignal();
            selfKills += bySwitch;
            std::cout << Format("killed itself at the change \"{}\", at work on level {}\n", killSwitch,
                                kLevels[std::max(lastWorkedOn, 0)].gameId);
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
        const std::string where = Format("round {} of seed {}, after a kill at a {} of level {}", round, seed,
                                         kMomentNames[static_cast<int>(aim)], kLevels[target].gameId);
        if (HasFailure()) FAIL() << where;
        completed.merge(LocalProgress());
    }
    std::cout << Format("{} kills, {} of them by the program itself\n", kills, selfKills);
}

}  // namespace
}  // namespace pomari
