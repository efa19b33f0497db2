#pragma once

#include <string>

/// What the machine says about itself.
namespace pomari::device {

std::string OperatingSystem();
std::string Model();
int MemoryMegabytes();

}  // namespace pomari::device
