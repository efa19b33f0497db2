#include "fuzz/fuzz_engine.h"

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/engine.h"

namespace pomari::fuzz {

void StartEngine() {
    static std::optional<Engine> engine;
    if (engine) return;
    std::string folder = (std::filesystem::temp_directory_path() / "pomari-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
    engine.emplace(Environment{.dataFolder = folder, .isUnattended = true});
    // The folder goes when the run ends; a crash leaves it for its inputs to be looked at.
    std::atexit([] {
        const std::string data = application::Current().dataFolder;
        engine.reset();
        std::filesystem::remove_all(data);
    });
}

}  // namespace pomari::fuzz
