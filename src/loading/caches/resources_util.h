#pragma once

#include "engine/assets/asset_source.h"
#include "engine/core/handle.h"

namespace pomari::loading {

/// The way to the assets of the open level or lesson.
class ResourcesUtil : public Object {
public:
    /// The asset at "Assets/Resources/" + `path` in the current resource bundle. Logs an error and gives null when it
    /// is missing or damaged.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(Load(AssetKind::Of<T>(), path));
    }
    static std::shared_ptr<Asset> Load(const AssetKind& kind, const std::string& path);
};

}  // namespace pomari::loading
