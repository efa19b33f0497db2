/*
 * Asks the system or the environment afresh at each call and keeps nothing.
 */
#include "engine/platform/device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/format.h"
#include "engine/platform/application.h"

namespace pomari::device {

std::string OperatingSystem() {
    utsname system{};
    uname(&system);
    return Format("{} {}", system.sysname, system.release);
}

std::string Model() { return application::Current().deviceModel; }

// Bytes shifted right by 20 are mebibytes: 2097152 pages of 4096 bytes give 8192.
int MemoryMegabytes() { return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20); }

}  // namespace pomari::device
