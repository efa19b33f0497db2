/*
 * Turns lines of text into input, steps and reports, and writes one line of JSON for each line it
 * handles. `Serve` reads a line, and `Execute` picks the command by its first word and takes the
 * rest as its argument. Standard exceptions become an "error" answer, so a bad command does not
 * end the session. Within the channel, the app advances only through "step". A log hook gathers
 * faults from construction on, and "stats" reports all of them each time.
 */
#include "host/drive_channel.h"

#include <chrono>
#include <istream>
#include <ostream>
#include <thread>

#include "engine/core/dispatcher.h"
#include "engine/core/error.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "host/desktop_app.h"
#include "host/scene_tree.h"

namespace pomari::host {
namespace {

/// Takes the first word, and the space after it, off a line.
std::string TakeWord(std::string_view& line) {
    // Without a space, `find` gives `npos` and the whole line is the word. The `min` below then
    // keeps `remove_prefix` within the line, because the word's size plus 1 would pass its end.
    const std::string word(line.substr(0, line.find(' ')));
    line.remove_prefix(std::min(word.size() + 1, line.size()));
    return word;
}

Vec2 ReadPoint(std::string_view arguments) {
    // Declarators are evaluated from left to right, so `x` has taken its word off before `y`
    // parses what remains.
    const auto x = ParseFloat(TakeWord(arguments)), y = ParseFloat(arguments);
    if (!x || !y) throw Error("expected X Y");
    // Commands count y from the top, but the engine counts it from the bottom: on a screen 720
    // high, "10 20" becomes (10, 700).
    return {*x, screen::Size().y - *y};
}

void SendFromHost(std::string_view arguments) {
    // The order matters here too: object, then method. Whatever follows is the text, which may
    // hold spaces or be empty.
    const std::string object = TakeWord(arguments), method = TakeWord(arguments);
    if (method.empty()) throw Error("expected OBJECT METHOD TEXT");
    Host::Send(object, method, std::string(arguments));
}

}  // namespace

DriveChannel::DriveChannel(DesktopApp& app) : app(app) {
    log::Hook().Add({this, [this](const LogEntry& entry) {
                         if (entry.IsFault()) errors.push_back(entry.text);
                     }});
}

void DriveChannel::Serve(std::istream& input, std::ostream& output) {
    // Quitting is checked before reading, so the channel does not wait for another line once the
    // app is ending.
    for (std::string line; !application::IsQuitting() && std::getline(input, line);) {
        Json answer;
        try {
            answer = Execute(line);
        } catch (const std::exception& error) {
            answer = {{"error", error.what()}};
        }
        // A script that waits for the answer before it writes again would hang if the line stayed
        // in the buffer.
        output << ToText(answer) << '\n' << std::flush;
    }
}

Json DriveChannel::Execute(std::string_view line) {
    const std::string command = TakeWord(line);
    if (command == "step") {
        // A missing or unreadable number becomes -1 and is refused along with the negative ones.
        // Zero is allowed and just reports the scene.
        const int frames = ParseInt(line).value_or(-1);
        if (frames < 0) throw Error("expected a number of frames");
        Step(frames);
        return {{"scene", Scene::Name()}};
    }
    if (command == "tree") return {{"objects", DescribeSceneTree()}};
    if (command == "stats") return {{"objects", Scene::ObjectCount()}, {"errors", errors}};

    if (command == "down") {
        pointer::FeedDown(ReadPoint(line));
    } else if (command == "move") {
        pointer::FeedMove(ReadPoint(line));
    } else if (command == "up") {
        pointer::FeedUp(ReadPoint(line));
    } else if (command == "key") {
        if (line != "back") throw Error("the only key is \"back\"");
        keyboard::FeedBack();
    } else if (command == "text") {
        keyboard::FeedText(line);
    } else if (command == "send") {
        SendFromHost(line);
    } else if (command == "shot") {
        if (line.empty()) throw Error("expected a file name");
        files::WriteByRename(std::string(line), CaptureScreen().EncodePng());
    } else if (command == "quit") {
        application::Quit();
    } else {
        throw Error("unknown command \"{}\"", command);
    }
    // Commands with nothing to report still answer, with an empty object, so answers stay paired
    // with lines.
    return Json::object();
}

void DriveChannel::Step(int frames) {
    // A quit during one frame drops the frames that are left.
    for (; frames > 0 && !application::IsQuitting(); --frames) {
        const auto due = std::chrono::steady_clock::now() + std::chrono::duration<float>(game_time::kTick);
        app.Step();
        // Otherwise the game's timeouts would run out long before a server could answer.
        if (Activity::Any()) std::this_thread::sleep_until(due);
    }
}

}  // namespace pomari::host
