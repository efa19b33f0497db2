#pragma once

#include <array>

#include "engine/assets/asset.h"

namespace pomari {

/// A text file, as it is.
class TextAsset : public Asset {
public:
    static constexpr std::array kExtensions{".json", ".txt"};
    static std::shared_ptr<TextAsset> Decode(const AssetFile& file) { return std::make_shared<TextAsset>(file.bytes); }

    explicit TextAsset(std::string text) : text(std::move(text)) {}

    std::string text;
};

}  // namespace pomari
