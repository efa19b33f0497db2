#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files. Any thread may call these.
namespace pomari::files {

/// The bytes of a regular file, or nothing when it is missing or unreadable.
std::optional<std::string> Read(const std::string& path);

/// Writes `path` + ".temp", flushes it and renames it, so that a crash leaves the old file or the new one.
/// Throws `std::system_error`.
void WriteByRename(const std::string& path, std::string_view bytes);

}  // namespace pomari::files
