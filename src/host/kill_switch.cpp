/*
 * Reads a count and a piece of a path from the environment, and sets a hook on file changes that
 * counts down to SIGKILL.
 */
#include "host/kill_switch.h"

#include <csignal>
#include <cstdlib>
#include <memory>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"

namespace pomari::host {

void ArmKillSwitch() {
    const char* setting = std::getenv("POMARI_KILL_AT");
    if (!setting || !*setting) return;
    const std::string text = setting;
    const size_t space = text.find(' ');
    // Without a space, `substr` takes the whole text and the path part stays empty, which matches
    // every path. So "3" ends the program at the third change of any file, and "3 save" at the
    // third whose path contains "save".
    const auto count = ParseInt(text.substr(0, space));
    if (!count || *count < 1) throw Error("POMARI_KILL_AT: expected \"N TEXT\" with N from 1, not \"{}\"", text);
    const std::string pathPart = space == std::string::npos ? "" : text.substr(space + 1);

    // The hook is called one change at a time, so a plain counter will do.
    auto left = std::make_shared<int>(*count);
    files::SetFaultHook([left, pathPart](files::Operation, const std::string& path) {
        if (path.find(pathPart) != std::string::npos && --*left == 0) std::raise(SIGKILL);
        return 0;
    });
}

}  // namespace pomari::host
