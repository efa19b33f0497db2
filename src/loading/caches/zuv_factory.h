#pragma once

#include <map>

#include "engine/skeleton/armature_factory.h"

namespace pomari::loading {

/// An armature factory for skeletons read from files at run time: its users register the texts and pictures by path,
/// and then load by the same paths. Main thread only.
class ZuvFactory : public ArmatureFactory {
public:
    static ZuvFactory zuvFactory;

    /// These replace an earlier asset of the same normalised path.
    void AddTextAsset(std::string_view path, std::shared_ptr<TextAsset> textAsset);
    void AddTexture2D(std::string_view path, std::shared_ptr<Texture> texture2D);

protected:
    std::shared_ptr<TextAsset> FindText(const std::string& path) override;
    std::shared_ptr<Texture> FindTexture(const std::string& path) override;

private:
    std::map<std::string, std::shared_ptr<TextAsset>> textAssetList;
    std::map<std::string, std::shared_ptr<Texture>> texture2DList;
};

}  // namespace pomari::loading
