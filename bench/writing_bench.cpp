#include <map>
#include <optional>
#include <sstream>

#include "benchmark.h"
#include "engine/core/error.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "host/configuration.h"
#include "host/desktop_app.h"
#include "host/drive_channel.h"
#include "minigames/writing/paint_controller.h"
#include "stage.h"
#include "support/child_hand.h"
#include "toolkit/tween_path.h"

namespace pomari::bench {
namespace {

using test::ChildHand;
using Kind = ChildHand::Kind;
using Path = ChildHand::Path;

/// A careful adult, and then ever less steady children.
constexpr float kWobbles[] = {8, 25, 40, 60};
constexpr int kCorrectTrials = 10;
constexpr int kWrongTrials = 4;
constexpr int kCharacters = 5;
/// Long enough for the game to answer a release, and short enough that the guide finger cannot reach the board.
constexpr int kAfterRelease = 3;

/// The app in this process, played only through its drive channel, as a script outside it would play it. Only the
/// places of the strokes on the screen are read from the scene, as a child sees them.
class WritingTrials {
public:
    WritingTrials(const Stage& stage, const std::string& dataFolder, int width, int height);

    void Play();
    void Report(const std::string& size) const;

private:
    struct Trial {
        Kind kind;
        float wobble;
        uint32_t seed;
    };
    struct Tally {
        int accepted = 0, played = 0;
    };

    Json Ask(const std::string& commands);
    void Step(int frames) { Ask(Format("step {}", frames)); }
    Json Find(const std::string& path);
    void Tap(const std::string& path);
    void WaitFor(const std::function<bool()>& condition, const std::string& what);
    void OpenCharacter(int character, bool next);
    bool CanWrite();

    /// Writes, and tells whether the game took the stroke.
    bool Write(const Path& path);
    Vec2 OnWindow(Vec3 world) const;
    std::optional<Vec2> Marker();

    std::optional<Window> window;  // Declared first, because the app's last callbacks may still draw.
    std::optional<host::DesktopApp> app;
    std::optional<host::DriveChannel> channel;
    std::map<std::pair<Kind, float>, Tally> tallies;
};

WritingTrials::WritingTrials(const Stage& stage, const std::string& dataFolder, int width, int height) {
    host::Options options;
    options.dataFolder = dataFolder;
    options.configFile = stage.ConfigFile();
    options.width = width;
    options.height = height;
    options.drive = true;
    app.emplace(options, host::Configuration::Read(options.configFile));
    window.emplace("Pomari", Window::Mode::Offscreen);
    channel.emplace(*app);
}

Json WritingTrials::Ask(const std::string& commands) {
    std::istringstream in(commands);
    std::ostringstream out;
    channel->Serve(in, out);
    std::istringstream answers(out.str());
    Json last;
    for (std::string line; std::getline(answers, line);) {
        last = ParseJson(line);
        if (last.contains("error")) throw Error("The drive channel: {}", last["error"].get<std::string>());
    }
    return last;
}

Json WritingTrials::Find(const std::string& path) {
    const Json tree = Ask("tree");
    for (const Json& object : tree["objects"]) {
        if (("/" + object["path"].get<std::string>()).ends_with("/" + path)) return object;
    }
    return nullptr;
}

void WritingTrials::WaitFor(const std::function<bool()>& condition, const std::string& what) {
    constexpr int kFramesAWait = 10, kLongestWait = 6000;
    for (int frames = 0; !condition(); frames += kFramesAWait) {
        if (frames > kLongestWait) throw Error("Waited in vain for {} in {}", what, Scene::Name());
        Step(kFramesAWait);
    }
}

void WritingTrials::Tap(const std::string& path) {
    Json found;
    WaitFor(
        [&] {
            found = Find(path);
            return found.is_object() && found.contains("tap");
        },
        "a way to tap " + path);
    const int x = found["tap"][0], y = found["tap"][1];
    Ask(Format("down {0} {1}\nstep 1\nup {0} {1}\nstep 2", x, y));
}

bool WritingTrials::CanWrite() {
    const auto controller = SceneObject::FindFirst<minigames::CCWrite::PaintController>();
    return controller && controller->canTouch && controller->IsEnabled() && Marker();
}

/// From the home screen, or again after the character's last stroke was taken, or on to the next character.
void WritingTrials::OpenCharacter(int character, bool next) {
    const std::string scene = Format("writescene_{}", character);
    if (character == 1 && Scene::Name() != scene && !next) {
        WaitFor([] { return Scene::Name() == "SchoolScene"; }, "the home screen");
        for (const char* button : {"btnMore", "btnTrial", "MoreAnima1", "btnExperience"}) Tap(button);
    } else {
        // The character is written, and the lesson goes on to its practice.
        WaitFor([] { return Scene::Name().starts_with("practisescene_"); }, "the practice");
        Tap("LevelBanner/btnPause");
        Tap(next ? "backPanel/Box/btnNext" : "backPanel/Box/btnPre");
    }
    WaitFor([&] { return Scene::Name() == scene && CanWrite(); }, scene);
}

Vec2 WritingTrials::OnWindow(Vec3 world) const {
    const Vec2 point = Camera::Main()->WorldToScreen(world);
    return {point.x, screen::Size().y - point.y};
}

std::optional<Vec2> WritingTrials::Marker() {
    const Json marker = Find("touch_start");
    if (!marker.is_object() || !marker.contains("tap")) return std::nullopt;
    return Vec2(marker["tap"][0].get<float>(), marker["tap"][1].get<float>());
}

bool WritingTrials::Write(const Path& path) {
    const std::optional<Vec2> before = Marker();
    std::string commands;
    for (size_t index = 0; index < path.size(); ++index) {
        const Vec2 point = OnWindow(path[index]);
        commands += Format("{} {} {}\nstep 1\n", index == 0 ? "down" : "move", point.x, point.y);
    }
    const Vec2 last = OnWindow(path.back());
    Ask(commands + Format("up {} {}\nstep {}", last.x, last.y, kAfterRelease));
    // The last stroke of a character shows the star; any other moves the marker on to the next stroke.
    return Find("touch_end/star").is_object() || Marker() != before;
}

void WritingTrials::Play() {
    for (int character = 1; character <= kCharacters; ++character) {
        OpenCharacter(character, character > 1);
        std::vector<Path> lines;
        for (int stroke = 0;; ++stroke) {
            auto line = toolkit::TweenPath::GetPath(Format("stroke{}", stroke));
            if (!line) break;
            lines.push_back(*line);
        }
        const int strokes = std::ssize(lines);
        // What is still to be played, stroke by stroke: the wrong kinds first, since the game keeps the stroke when
        // it refuses them, and then right ones until one is taken.
        std::vector<std::vector<Trial>> wrong(strokes), right(strokes);
        for (int stroke = 0; stroke < strokes; ++stroke) {
            for (const Kind kind : ChildHand::kKinds) {
                if (kind == Kind::NextStroke && stroke + 1 == strokes) continue;
                for (const float wobble : kWobbles) {
                    const int trials = kind == Kind::Correct ? kCorrectTrials : kWrongTrials;
                    for (int trial = 0; trial < trials; ++trial) {
                        const auto seed =
                            static_cast<uint32_t>(((character * 10 + stroke) * 10 + static_cast<int>(kind)) * 1000 +
                                                  static_cast<int>(wobble) * 10 + trial);
                        (kind == Kind::Correct ? right : wrong)[stroke].push_back({kind, wobble, seed});
                    }
                }
            }
        }
        bool isLeft = true;
        while (isLeft) {
            for (int stroke = 0; stroke < strokes; ++stroke) {
                bool isTaken = false;
                const auto play = [&](std::vector<Trial>& trials) {
                    while (!trials.empty() && !isTaken) {
                        const Trial trial = trials.back();
                        trials.pop_back();
                        ChildHand hand(trial.wobble, trial.seed);
                        const Path& next = stroke + 1 < strokes ? lines[stroke + 1] : Path();
                        isTaken = Write(hand.Make(trial.kind, lines[stroke], next));
                        Tally& tally = tallies[{trial.kind, trial.wobble}];
                        ++tally.played;
                        tally.accepted += isTaken;
                    }
                };
                play(wrong[stroke]);
                play(right[stroke]);
                // The middle line itself, when no trial was left to take the stroke.
                if (!isTaken && !Write(lines[stroke])) throw Error("The middle line of stroke {} is refused", stroke);
            }
            isLeft = false;
            for (int stroke = 0; stroke < strokes; ++stroke) isLeft |= !wrong[stroke].empty() || !right[stroke].empty();
            if (isLeft) OpenCharacter(character, false);
        }
    }
}

void WritingTrials::Report(const std::string& size) const {
    for (const Kind kind : ChildHand::kKinds) {
        for (const float wobble : kWobbles) {
            const Tally& tally = tallies.at({kind, wobble});
            const bool isRight = kind == Kind::Correct;
            bench::Report(
                Format("Writing at {}: {}, wobble {} ({} strokes)", size, ChildHand::Name(kind), wobble, tally.played),
                100.0 * tally.accepted / tally.played, "%", isRight ? (wobble >= kWobbles[3] ? ">= 90" : "") : "<= 2");
        }
    }
}

void Run(const std::string& folder, int width, int height) {
    const Stage stage(folder);
    WritingTrials trials(stage, folder + "/data", width, height);
    trials.Play();
    trials.Report(Format("{}x{}", width, height));
}

constexpr char kWhat[] = "The Chinese lesson's writing scenes: strokes accepted, right and wrong";
const Benchmark kWide("writing at 1559x720", kWhat, [](const std::string& folder) { Run(folder, 1559, 720); });
const Benchmark kNarrower("writing at 1280x720", kWhat, [](const std::string& folder) { Run(folder, 1280, 720); });
const Benchmark kSquarer("writing at 1024x768", kWhat, [](const std::string& folder) { Run(folder, 1024, 768); });

}  // namespace
}  // namespace pomari::bench
