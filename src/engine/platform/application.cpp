/*
 * Keeps the one environment of the process, the values read from it, and a quit flag that can be
 * raised but not lowered.
 */
#include "engine/platform/application.h"

#include <filesystem>
#include <random>

#include "engine/core/format.h"
#include "engine/storage/preferences.h"

namespace pomari::application {
namespace {

constexpr const char* kDeviceIdentifierKey = "Engine_DeviceIdentifier";

bool quitting = false;

}  // namespace

Environment& Current() {
    // Made on the first call, so code that runs before main can already use it.
    static Environment environment;
    return environment;
}

std::string Setting(const std::string& name) {
    const auto found = Current().settings.find(name);
    return found == Current().settings.end() ? "" : found->second;
}

std::string Version() { return POMARI_VERSION; }

std::string ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::string DeviceIdentifier() {
    // The first call saves four numbers, each padded to eight hex digits, so 0x2a becomes
    // 0000002a. Later calls find that text and return it.
    if (Preferences::GetString(kDeviceIdentifierKey).empty()) {
        std::random_device entropy;
        Preferences::SetString(kDeviceIdentifierKey,
                               Format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy()));
    }
    return Preferences::GetString(kDeviceIdentifierKey);
}

void Quit() { quitting = true; }
bool IsQuitting() { return quitting; }

}  // namespace pomari::application
