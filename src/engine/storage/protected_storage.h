#pragma once

#include <string>

namespace pomari {

/// Secrets: kept in the user's keyring, or in memory only where there is none, and never shown in the log. Each data
/// folder has entries of its own. A secret that is found in the preferences under the same key is moved here.
class ProtectedStorage {
public:
    /// Starts over for a data folder.
    static void Open(std::string dataFolder, bool useKeyring);

    /// The empty text when there is none.
    static std::string GetString(const std::string& key);
    /// The empty text deletes the entry.
    static void SetString(const std::string& key, const std::string& value);
};

}  // namespace pomari
