#pragma once

#include <map>
#include <memory>
#include <string>

namespace pomari {

/// Where secrets outlast the process. The keyring is another process, so only workers call it, one call at a time.
class Keyring {
public:
    virtual ~Keyring() = default;
    /// Every secret of a data folder, by key.
    virtual std::map<std::string, std::string> ReadAll(const std::string& folder) = 0;
    /// The empty text deletes the entry.
    virtual void Write(const std::string& folder, const std::string& key, const std::string& value) = 0;

    /// The user's keyring. Where there is none, it keeps nothing.
    static std::shared_ptr<Keyring> System();
};

/// Secrets: kept in a keyring, or in memory only where there is none, and never shown in the log. Each data folder
/// has entries of its own. A secret that is found in the preferences under the same key is moved here.
///
/// The frame never waits for the keyring: a worker reads the folder's secrets when the storage opens, and writes go
/// to it in the order made, while reads answer from memory at once.
class ProtectedStorage {
public:
    /// Starts over for a data folder. Without a keyring, secrets last only for this run.
    static void Open(std::string dataFolder, std::shared_ptr<Keyring> keyring);

    /// The empty text when there is none. Waits for the keyring only when it is asked before the first read is done.
    static std::string GetString(const std::string& key);
    /// The empty text deletes the entry.
    static void SetString(const std::string& key, const std::string& value);
};

}  // namespace pomari
