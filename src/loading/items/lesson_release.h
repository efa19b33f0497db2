#pragma once

#include <string>

namespace pomari::loading {

/// Resets the skeleton mark, drops the scripts and unloads every bundle. A step that fails is logged with `errorText`
/// in front, and the others still run.
void ReleaseLesson(const std::string& errorText);

}  // namespace pomari::loading
