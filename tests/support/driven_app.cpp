/*
 * Plays the program over a line protocol: each command is one line to its standard input, answered
 * by one line of JSON. `Ask` waits for that answer, so test and app run in lockstep, and the other
 * methods are built on it. App time passes in the frames that `Step` asks for, which is why the
 * waits count frames and not seconds on the clock.
 */
#include "support/driven_app.h"

#include "engine/core/error.h"
#include "engine/core/game_time.h"
#include "engine/platform/application.h"

namespace pomari::test {
namespace {

constexpr int kFramesPerLook = 6;

std::vector<std::string> Command(const std::string& dataFolder, std::vector<std::string> options) {
    options.insert(options.begin(), {application::ProgramFolder() + "/pomari", "--drive", "--data-dir", dataFolder});
    return options;
}

}  // namespace

DrivenApp::DrivenApp(const std::string& dataFolder, const std::vector<std::string>& options,
                     const std::string& errorFile)
    : process(Command(dataFolder, options),
              errorFile.empty() ? ChildProcess::Errors::PassOn : ChildProcess::Errors::IntoFile, errorFile) {}

Json DrivenApp::Ask(const std::string& command) {
    process.WriteLine(command);
    const auto answer = process.ReadLine();
    if (!answer) throw Error("The app ended instead of answering \"{}\"", command);
    return ParseJson(*answer);
}

std::string DrivenApp::Step(int frames) { return Ask(Format("step {}", frames))["scene"]; }

// The condition is looked at before any step, so one that already holds costs no frames. The limit
// is in app time, and the scene from the latest step goes into the error.
void DrivenApp::WaitUntil(const std::function<bool()>& condition, const std::string& what, float maxSeconds) {
    for (int frames = 0; !condition(); frames += kFramesPerLook) {
        const std::string scene = Step(kFramesPerLook);
        if (frames > maxSeconds * game_time::kFramesPerSecond) throw Error("Waited in vain for {} in {}", what, scene);
    }
}

void DrivenApp::WaitForScene(const std::string& name) {
    // Zero frames ask for the name alone, so the look itself does not move the app on.
    WaitUntil([&] { return Step(0) == name; }, name);
}

Json DrivenApp::Find(const std::string& path) {
    const Json tree = Ask("tree");
    for (const Json& object : tree["objects"]) {
        // The slash before both sides makes whole names match: "btnClose" finds "Box/btnClose" but
        // not "Box/mybtnClose". The first match in tree order wins.
        if (("/" + object["path"].get<std::string>()).ends_with("/" + path)) return object;
    }
    return nullptr;
}

void DrivenApp::Tap(const std::string& path) {
    Json object;
    // A missing object is null, which contains no "tap", so waiting covers both an object that is
    // not shown yet and one that cannot be tapped yet. The entry that passed is kept for its
    // coordinates.
    WaitUntil([&] { return (object = Find(path)).contains("tap"); }, "a way to tap " + path);
    TapAt(object["tap"][0], object["tap"][1]);
}

void DrivenApp::TapAt(int x, int y) {
    Ask(Format("down {} {}", x, y));
    Ask(Format("up {} {}", x, y));
    Step(2);
}

}  // namespace pomari::test
