#pragma once

#include <map>
#include <string>

#include "engine/assets/bundle.h"

namespace pomari::loading {

/// Open bundles by their full path, at most one of each file name.
class BundleCache {
public:
    /// Unloads every bundle.
    void Remove();
    /// Unloads the bundle of that file name, if there is one.
    void Remove(const std::string& fileName);

protected:
    using Bundles = std::map<std::string, std::shared_ptr<Bundle>>;

    /// Null unless a bundle is open under that path.
    std::shared_ptr<Bundle> Find(const std::string& path) const;
    /// Opens a file in place of any bundle of the same file name. Null when it gives no bundle.
    RoutineOf<std::shared_ptr<Bundle>> Open(std::string path, Bundle::Options options);

    Bundles bundles;

private:
    /// From a file name to the path of its bundle.
    std::map<std::string, std::string> dicFileName;
};

}  // namespace pomari::loading
