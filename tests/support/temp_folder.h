#pragma once

#include <string>
#include <string_view>

namespace pomari::test {

/// A new folder that is deleted, with all in it, when this goes away.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string operator/(std::string_view name) const { return path + "/" + std::string(name); }
    /// Writes a file, with the folders it needs, and gives its full path.
    std::string Write(std::string_view name, std::string_view bytes) const;

private:
    std::string path;
};

}  // namespace pomari::test
