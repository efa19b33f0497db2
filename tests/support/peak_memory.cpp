#include "support/peak_memory.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/text.h"

namespace pomari::test {

namespace {

int64_t PeakMemoryIn(const std::string& statusFile) {
    // The file claims no size, so it is read line by line.
    std::ifstream status(statusFile);
    for (std::string line; std::getline(status, line);) {
        constexpr std::string_view kField = "VmHWM:", kUnit = "kB";
        if (line.starts_with(kField) && line.ends_with(kUnit)) {
            return ParseInt64(line.substr(kField.size(), line.size() - kField.size() - kUnit.size())).value() * 1024;
        }
    }
    throw std::runtime_error("The peak memory in " + statusFile + " is not known");
}

}  // namespace

int64_t PeakMemory() { return PeakMemoryIn("/proc/self/status"); }

int64_t PeakMemoryOf(int processId) { return PeakMemoryIn("/proc/" + std::to_string(processId) + "/status"); }

void ResetPeakMemory() {
    // "5" resets the peak of the resident set, by the kernel's interface for it.
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace pomari::test
