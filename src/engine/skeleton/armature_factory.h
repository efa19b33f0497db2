#pragma once

#include <functional>
#include <mutex>

#include "engine/assets/text_asset.h"
#include "engine/skeleton/armature.h"

namespace pomari {

/// Keeps loaded skeletons and atlases under data names, and builds armatures from them. Any thread may load and clear.
class ArmatureFactory {
public:
    /// Gives the source of the moment, or null. It is called on whichever thread loads.
    using SourceProvider = std::function<std::shared_ptr<AssetSource>()>;

    virtual ~ArmatureFactory() = default;

    static ArmatureFactory& Shared();

    /// Drops all up to and including the last "Resources/", and the file's extension.
    static std::string NormalizePath(std::string_view path);

    /// Makes the look-ups try `prefix` + path in the provider's source before the built-in assets.
    void PreferSource(SourceProvider provider, std::string prefix = {});

    /// These give the data name, which by default is the normalised path. A path that is loaded already is not read
    /// again. They throw an `Error` that names the file when it is missing or damaged.
    std::string LoadSkeleton(std::string_view path, std::string dataName = {}, float scale = kSkeletonScale);
    std::string LoadAtlas(std::string_view path, std::string dataName = {});

    bool HasSkeleton(std::string_view dataName) const;

    /// Builds an armature on a new top-level object of its name, or in the object `into`. Without a data name it comes
    /// from the most recently requested skeleton that has it. Logs an error and gives an empty handle when it cannot.
    Handle<Armature> Build(const std::string& armatureName, const std::string& dataName = {},
                           const std::string& atlasName = {}, Handle<SceneObject> into = {});

    /// Forgets all that was loaded. Armatures keep the data that they were built from.
    void Clear();

protected:
    /// The look-ups, by normalised path. Null when there is no such asset.
    virtual std::shared_ptr<TextAsset> FindText(const std::string& path);
    virtual std::shared_ptr<Texture> FindTexture(const std::string& path);

private:
    template <class Data>
    struct Entry {
        std::string name;
        std::string path;
        std::shared_ptr<const Data> data;
        float scale = 1;
    };
    /// The most recently requested comes first.
    template <class Data>
    using Entries = std::vector<Entry<Data>>;

    template <class T>
    std::shared_ptr<T> FindAsset(const std::string& path);
    template <class Data, class Match>
    Entry<Data> FindEntry(const Entries<Data>& entries, Match match) const;
    template <class Data, class Parse>
    Entry<Data> Load(Entries<Data>& entries, Entry<Data> entry, Parse parse);
    Entry<TextureAtlas> LoadNormalizedAtlas(const std::string& path, std::string dataName);
    Entry<TextureAtlas> AtlasFor(const Entry<SkeletonData>& skeleton, const std::string& atlasName);

    mutable std::mutex mutex;
    Entries<SkeletonData> skeletons;
    Entries<TextureAtlas> atlases;
    SourceProvider preferredSource;
    std::string preferredPrefix;
};

}  // namespace pomari
