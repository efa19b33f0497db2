#include "loading/caches/zuv_factory.h"

namespace pomari::loading {

ZuvFactory ZuvFactory::zuvFactory;

void ZuvFactory::AddTextAsset(std::string_view path, std::shared_ptr<TextAsset> textAsset) {
    textAssetList[NormalizePath(path)] = std::move(textAsset);
}

void ZuvFactory::AddTexture2D(std::string_view path, std::shared_ptr<Texture> texture2D) {
    texture2DList[NormalizePath(path)] = std::move(texture2D);
}

std::shared_ptr<TextAsset> ZuvFactory::FindText(const std::string& path) {
    return textAssetList.contains(path) ? textAssetList[path] : ArmatureFactory::FindText(path);
}

std::shared_ptr<Texture> ZuvFactory::FindTexture(const std::string& path) {
    return texture2DList.contains(path) ? texture2DList[path] : ArmatureFactory::FindTexture(path);
}

}  // namespace pomari::loading
