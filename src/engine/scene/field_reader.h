#pragma once

#include "engine/core/json.h"
#include "engine/scene/blueprint.h"

namespace pomari {

/// Reads the field values of one node's components, resolving paths to other nodes and loading assets.
class FieldReader {
public:
    /// `shownParts` counts, over the file, what the objects make of the assets that they show.
    FieldReader(const Blueprint& blueprint, size_t node, AssetSource& assets, size_t& shownParts)
        : nodes(blueprint.nodes), node(node), assets(assets), shownParts(shownParts) {}

    Blueprint::Maker Read(const Json& json, const ValueType& type) const;

private:
    Blueprint::Maker ReadList(const Json& json, const ValueType& element) const;
    Blueprint::Maker ReadMembers(const Json& json, const ValueType& type) const;
    Blueprint::Maker ReadReference(const Json& json, const ValueType& type) const;
    Blueprint::Maker ReadBinding(const Json& json, const ValueType& type) const;
    Value ReadAsset(const Json& json, const ValueType& type) const;
    Value ReadAssetOfClass(const Json& json) const;
    std::shared_ptr<Asset> Counted(std::shared_ptr<Asset> asset) const;

    size_t FindNode(const std::string& path) const;
    std::optional<size_t> FindChild(std::optional<size_t> parent, const std::string& name) const;

    const std::vector<Blueprint::Node>& nodes;
    size_t node;
    AssetSource& assets;
    size_t& shownParts;
};

}  // namespace pomari
