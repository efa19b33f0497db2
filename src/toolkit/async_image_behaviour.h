#pragma once

#include "engine/scene/scene_script.h"
#include "engine/ui/image.h"

namespace pomari::toolkit {

/// Fetches pictures by their http or https URL, through a cache on disk. There is one, and it outlives scenes.
class AsyncImageBehaviour : public SceneScript {
public:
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
    static Routine ShowImage(std::string url, Handle<Image> image, Callback<void(bool)> callBack);

    std::shared_ptr<Sprite> placeholder;
};

}  // namespace pomari::toolkit
