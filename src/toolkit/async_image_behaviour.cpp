#include "toolkit/async_image_behaviour.h"

#include "engine/assets/asset_source.h"
#include "engine/core/dispatcher.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/net/http_transfer.h"
#include "engine/storage/files.h"
#include "packages/path_helper.h"
#include "toolkit/cache_hash.h"

namespace pomari::toolkit {
namespace {

const Registration<AsyncImageBehaviour, SceneScript> kRegistration("AsyncImageBehaviour");

using packages::PathHelper;

Handle<AsyncImageBehaviour> instance;

/// Nothing when the transfer fails or its data is no picture.
RoutineOf<std::optional<Bitmap>> RequestPicture(HttpRequest request) {
    HttpResponse response = co_await HttpTransfer(std::move(request));
    if (!response.Succeeded()) co_return std::nullopt;
    try {
        co_return co_await RunOnWorker([bytes = std::move(response.body)] { return Bitmap::Decode(bytes); });
    } catch (const Error&) {
        co_return std::nullopt;
    }
}

RoutineOf<std::optional<Bitmap>> LoadLocalImage(std::string cacheFile) {
    if (!files::IsFile(cacheFile)) co_return std::nullopt;
    auto picture =
        co_await RequestPicture(HttpRequest::LocalFile(packages::GlobalConst::FileProtocolAndroid + cacheFile));
    if (!picture) Guard([&] { files::Remove(cacheFile); });
    co_return picture;
}

RoutineOf<std::optional<Bitmap>> DownloadImage(std::string url, std::string cacheFile, bool logsCacheFailure) {
    auto picture = co_await RequestPicture({.url = url});
    if (!picture) co_return std::nullopt;
    try {
        co_await RunOnWorker([copy = *picture, cacheFile] {
            const std::string png = copy.EncodePng();
            files::WriteByRename(cacheFile, png);
        });
    } catch (const std::exception& failure) {
        if (logsCacheFailure) log::Warning("Exception={}", failure.what());
    }
    co_return picture;
}

RoutineOf<std::shared_ptr<Sprite>> FetchSprite(std::string url, bool logsCacheFailure) {
    const std::string folder = AsyncImageBehaviour::path();
    if (url.empty() || !files::IsFolder(folder)) co_return nullptr;

    const std::string cacheFile = folder + AsyncImageBehaviour::GetFileName(url);
    auto picture = co_await LoadLocalImage(cacheFile);
    if (!picture) picture = co_await DownloadImage(url, cacheFile, logsCacheFailure);
    if (!picture) co_return nullptr;
    co_return std::make_shared<Sprite>(std::make_shared<Texture>(std::move(*picture)), kUnitRect, Vec2(0));
}

}  // namespace

AsyncImageBehaviour& AsyncImageBehaviour::Instance() {
    if (!instance) {
        SceneObject& object = SceneObject::Create("AsyncImageBehaviour");
        object.KeepAcrossScenes();
        instance = object.Add<AsyncImageBehaviour>();
        Init();
    }
    return *instance;
}

std::string AsyncImageBehaviour::path() { return PathHelper::GetSaveDirectory() + "ImageCache/"; }

std::string AsyncImageBehaviour::GetFileName(const std::string& url) { return Format("{}.png", CacheHash(url)); }

bool AsyncImageBehaviour::Init() {
    try {
        files::CreateFolders(path());
    } catch (const std::system_error&) {  // NOLINT(bugprone-empty-catch): each fetch then reports a failure of its own.
    }
    return true;
}

void AsyncImageBehaviour::SetImage(const std::string& url, Handle<Image> image, const std::string& placeholderName,
                                   Callback<void(bool)> callBack) {
    if (files::IsFolder(path())) {
        if (!placeholderName.empty()) placeholder = resources::Source()->Find<Sprite>(placeholderName);
        if (placeholder && image) image->sprite = placeholder;
    }
    StartRoutine(ShowImage(url, image, std::move(callBack)));
}

Routine AsyncImageBehaviour::SetImageBlock(std::string url, Callback<void(std::shared_ptr<Sprite>)> callback) {
    callback(co_await FetchSprite(url, /*logsCacheFailure=*/true));
}

Routine AsyncImageBehaviour::ShowImage(std::string url, Handle<Image> image, Callback<void(bool)> callBack) {
    const std::shared_ptr<Sprite> sprite = co_await FetchSprite(url, /*logsCacheFailure=*/false);
    const bool isShown = sprite && image;
    if (isShown) image->sprite = sprite;
    callBack(isShown);
}

}  // namespace pomari::toolkit
