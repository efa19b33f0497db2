#pragma once

#include <string>

namespace pomari::bindings {

/// The C# side of every registered class. `sdkFolder` has the hand-written sources that it is compiled with.
std::string WriteBindings(const std::string& sdkFolder);

}  // namespace pomari::bindings
