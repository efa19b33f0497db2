#pragma once

#include <map>

#include "engine/scene/scene_script.h"
#include "engine/ui/image.h"

namespace pomari::toolkit {

/// Fetches pictures by their http or https URL, through a cache on disk. There is one, and it outlives scenes.
///
/// The pictures that it holds at once, decoding or shown, share a budget of their own: one that would pass what is left
/// is not shown. An address is fetched once while it is under way, and its sprite is shared while one shows it. At most
/// `kFetchesAtOnce` addresses are fetched at a time, so that the replies held at once stay few.
class AsyncImageBehaviour : public SceneScript {
public:
    static constexpr int kFetchesAtOnce = 4;

    static AsyncImageBehaviour& Instance();
    static AsyncImageBehaviour& GetInstance() { return Instance(); }

    /// The cache folder.
    static std::string path();
    static std::string GetFileName(const std::string& url);
    /// Creates the cache folder. Without it no picture is fetched.
    static bool Init();

    /// Shows the placeholder at once and the picture when it has come, and tells whether it did. Without a name, the
    /// placeholder is the one that was named last.
    void SetImage(const std::string& url, Handle<Image> image, const std::string& placeholderName = {},
                  Callback<void(bool)> callBack = {});
    /// Hands the sprite over instead; it is null after a failure.
    Routine SetImageBlock(std::string url, Callback<void(std::shared_ptr<Sprite>)> callback);

private:
    struct Fetch;

    Routine ShowImage(std::string url, Handle<Image> image, Callback<void(bool)> callBack);
    /// Waits for the one fetch of the address, which it starts on the loader when none is under way, so that it goes
    /// on whoever waits.
    RoutineOf<std::shared_ptr<Sprite>> FetchSprite(std::string url, bool logsCacheFailure);
    Routine RunFetch(std::string url, std::shared_ptr<Fetch> fetch);

    std::shared_ptr<Sprite> placeholder;
    std::map<std::string, std::shared_ptr<Fetch>> fetches;  ///< Those under way, by address.
    std::map<std::string, std::weak_ptr<Sprite>> shown;     ///< The pictures that came, while any sprite shows them.
    int fetchesUnderWay = 0;
};

}  // namespace pomari::toolkit
