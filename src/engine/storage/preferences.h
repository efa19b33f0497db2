#pragma once

#include <string>

namespace pomari {

/// Small values that outlast the process. Changes reach the disk at the end of the frame.
/// A missing key, or one that holds another type, reads as the fallback.
class Preferences {
public:
    /// Starts over from a file. A missing or damaged one reads as empty.
    static void Open(std::string path);
    /// Writes the file if anything changed.
    static void Save();

    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static bool Has(const std::string& key);
    static void Remove(const std::string& key);
};

}  // namespace pomari
