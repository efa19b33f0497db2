#pragma once

#include <map>
#include <string>

namespace pomari {

/// Writes a ZIP file with an entry for each name, filled from the file at that path. The same names and contents give
/// the same bytes. Throws when it cannot.
void WriteZip(const std::string& zipPath, const std::map<std::string, std::string>& pathsByName);

}  // namespace pomari
