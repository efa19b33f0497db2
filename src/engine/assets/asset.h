#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/assets/asset_budget.h"

namespace pomari {

class AssetSource;

/// Loaded data that is shared, and freed when its last user lets go. Assets may be loaded on a worker.
///
/// A kind of asset that can be loaded by path declares the file endings to try and how to decode a file:
///
///     static constexpr std::array kExtensions{".png", ".jpg"};
///     static std::shared_ptr<Texture> Decode(const AssetFile& file);  // throws when the bytes are damaged
class Asset {
public:
    virtual ~Asset() = default;

    /// What each object that shows it makes of it, such as the bones, slots and displays of a figure, which it poses in
    /// every frame: a file that shows it many times is bounded by that, as by its objects.
    virtual size_t PartsPerUse() const { return 0; }

    /// The path it was loaded by, without extension.
    std::string name;
    /// What it holds decoded of its owner's budget, given back with it.
    AssetBudget::Share budgetShare;
};

struct AssetFile {
    AssetSource& source;  ///< Where the assets that this one refers to come from.
    std::string name;
    std::string bytes;
};

}  // namespace pomari
