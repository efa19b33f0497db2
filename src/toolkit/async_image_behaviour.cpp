#include "toolkit/async_image_behaviour.h"

#include "engine/assets/asset_source.h"
#include "engine/core/dispatcher.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/net/http_transfer.h"
#include "engine/net/url.h"
#include "engine/storage/files.h"
#include "packages/path_helper.h"
#include "toolkit/cache_hash.h"

namespace pomari::toolkit {
namespace {

const Registration<AsyncImageBehaviour, SceneScript> kRegistration("AsyncImageBehaviour");

using packages::PathHelper;

constexpr int kBytesPerPixel = 4;

Handle<AsyncImageBehaviour> instance;

/// What the pictures from addresses may hold decoded at once, apart from any level's: a list that names many large
/// pictures, or one large picture many times, could otherwise take all of a device's memory.
const std::shared_ptr<AssetBudget>& PictureBudget() {
    static const auto budget = std::make_shared<AssetBudget>();
    return budget;
}

/// A decoded picture, and what it holds of the budget until its texture goes.
struct Picture {
    Bitmap bitmap;
    AssetBudget::Share share;
};

struct Decoded {
    std::optional<Picture> picture;
    /// Within every other bound, but past what is left of the budget; it may fit later.
    bool isRefused = false;
    /// Why the picture could not be written to the cache, when it could not.
    std::string cacheFailure;
};

/// The cache holds PNG files. One that came as a PNG is written as it came, since encoding it again would take a copy
/// of its pixels; any other is encoded as one straight from the bitmap.
void WriteCacheFile(const std::string& cacheFile, std::string_view bytes, const Bitmap& bitmap) {
    files::WriteByRename(cacheFile, bytes.starts_with("\x89PNG") ? std::string(bytes) : bitmap.EncodePng());
}

/// On a worker. The budget sees the picture's size from its header, before memory is taken for its pixels.
Decoded Decode(const std::string& address, std::string_view bytes, const std::string& cacheFile) {
    Decoded decoded;
    AssetBudget::Share share;
    // Given back once the decode has ended: the pixels stay, what decoding them took on the way goes.
    AssetBudget::Share work;
    const auto take = [&](uint64_t size, const std::string& what) {
        try {
            return PictureBudget()->Take(size);
        } catch (const Error&) {
            decoded.isRefused = true;
            log::Warning(
                "The picture at {} is not shown: {} would take {}, and of the {} that the pictures from addresses may "
                "hold at once {} are left",
                url::WithoutQuery(address), what, AssetBudget::SizeText(size),
                AssetBudget::SizeText(AssetBudget::kMaxBytes), AssetBudget::SizeText(PictureBudget()->Left()));
            throw;
        }
    };
    Bitmap bitmap;
    try {
        bitmap = Bitmap::Decode(
            bytes,
            [&](int width, int height) {
                share = take(static_cast<uint64_t>(width) * height * kBytesPerPixel,
                             Format("its {} x {} pixels", width, height));
            },
            [&](uint64_t size) { work = take(size, "decoding it beside its pixels"); });
    } catch (const Error&) {
        if (decoded.isRefused) return decoded;
        throw;
    }
    work = {};
    if (!cacheFile.empty()) {
        try {
            WriteCacheFile(cacheFile, bytes, bitmap);
        } catch (const std::exception& failure) {
            decoded.cacheFailure = failure.what();
        }
    }
    decoded.picture = Picture{std::move(bitmap), std::move(share)};
    return decoded;
}

/// Nothing when the transfer fails or its data is no picture. With a cache file, a picture that decodes is kept there.
RoutineOf<Decoded> RequestPicture(HttpRequest request, std::string address, std::string cacheFile = {}) {
    HttpResponse response = co_await HttpTransfer(std::move(request));
    if (!response.Succeeded()) co_return Decoded{};
    try {
        co_return co_await RunOnWorker(
            [bytes = std::move(response.body), address, cacheFile] { return Decode(address, bytes, cacheFile); });
    } catch (const Error&) {
        co_return Decoded{};
    }
}

RoutineOf<Decoded> LoadLocalImage(std::string url, std::string cacheFile) {
    if (!files::IsFile(cacheFile)) co_return Decoded{};
    Decoded decoded =
        co_await RequestPicture(HttpRequest::LocalFile(packages::GlobalConst::FileProtocolAndroid + cacheFile), url);
    if (!decoded.picture && !decoded.isRefused) Guard([&] { files::Remove(cacheFile); });
    co_return decoded;
}

/// From the address, keeping the picture in the cache file once it has decoded.
RoutineOf<Decoded> DownloadImage(std::string url, std::string cacheFile) {
    co_return co_await RequestPicture({.url = url}, url, std::move(cacheFile));
}

}  // namespace

/// One address's fetch while it is under way, and what it gave to those that wait for it.
struct AsyncImageBehaviour::Fetch {
    bool isDone = false;
    std::shared_ptr<Sprite> sprite;
    std::string cacheFailure;
};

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

RoutineOf<std::shared_ptr<Sprite>> AsyncImageBehaviour::FetchSprite(std::string url, bool logsCacheFailure) {
    if (url.empty() || !files::IsFolder(path())) co_return nullptr;
    if (const auto it = shown.find(url); it != shown.end()) {
        if (auto sprite = it->second.lock()) {
            // As after a fetch, in a later frame.
            co_await NextFrame();
            co_return sprite;
        }
    }
    auto [entry, isNew] = fetches.try_emplace(url);
    if (isNew) entry->second = std::make_shared<Fetch>();
    const std::shared_ptr<Fetch> fetch = entry->second;
    if (isNew) StartRoutine(RunFetch(url, fetch));
    co_await Until([fetch] { return fetch->isDone; });
    if (logsCacheFailure && !fetch->cacheFailure.empty()) log::Warning("Exception={}", fetch->cacheFailure);
    co_return fetch->sprite;
}

Routine AsyncImageBehaviour::RunFetch(std::string url, std::shared_ptr<Fetch> fetch) {
    // A list of many cards would otherwise hold a reply of each at once, each up to what a transfer may hold.
    co_await Until([this] { return fetchesUnderWay < kFetchesAtOnce; });
    const struct Turn {
        explicit Turn(int& underWay) : underWay(++underWay) {}
        ~Turn() { --underWay; }
        int& underWay;
    } turn(fetchesUnderWay);
    // Whatever happens, those that wait hear of it.
    try {
        const std::string cacheFile = path() + GetFileName(url);
        Decoded decoded = co_await LoadLocalImage(url, cacheFile);
        if (!decoded.picture && !decoded.isRefused) decoded = co_await DownloadImage(url, cacheFile);
        fetch->cacheFailure = std::move(decoded.cacheFailure);
        if (decoded.picture) {
            auto texture = std::make_shared<Texture>(std::move(decoded.picture->bitmap));
            texture->budgetShare = std::move(decoded.picture->share);
            fetch->sprite = std::make_shared<Sprite>(std::move(texture), kUnitRect, Vec2(0));
            std::erase_if(shown, [](const auto& entry) { return entry.second.expired(); });
            shown[url] = fetch->sprite;
        }
    } catch (...) {
        log::CurrentException(Format("The picture at {}", url::WithoutQuery(url)));
    }
    fetch->isDone = true;
    fetches.erase(url);
}

}  // namespace pomari::toolkit
