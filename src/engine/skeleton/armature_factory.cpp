/*
 * Turns paths into loaded skeletons and atlases, and a pair of those into an `Armature` on a scene
 * object. Loading normalises the path, reuses data already held for it or else reads and parses
 * the file, then puts the entry at the front of its list. Building searches the skeletons from the
 * front, finds or loads an atlas and hands both to `Armature::SetFigure`. One mutex guards the
 * lists and the preferred source; it is not recursive, so it is never held while calling another
 * method that locks it.
 */
#include "engine/skeleton/armature_factory.h"

#include "engine/core/json_values.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace pomari {
namespace {

constexpr std::string_view kResources = "Resources";
constexpr std::string_view kSkeletonWord = "skeleton";

// A match at index 0 counts as none, so that a name which begins with a dot is not cut down to
// nothing.
bool IsPastStart(size_t position) { return position != std::string_view::npos && position > 0; }

}  // namespace

ArmatureFactory& ArmatureFactory::Shared() {
    static ArmatureFactory shared;
    return shared;
}

std::string ArmatureFactory::NormalizePath(std::string_view path) {
    if (const size_t word = path.rfind(kResources); IsPastStart(word)) {
        // "Assets/Resources/hero/skeleton.json" becomes "hero/skeleton.json" here and
        // "hero/skeleton" below. The minimum covers a path that ends right after the word, with no
        // slash to skip.
        path.remove_prefix(std::min(word + kResources.size() + 1, path.size()));
    }
    if (const size_t dot = path.rfind('.'); IsPastStart(dot)) path = path.substr(0, dot);
    return std::string(path);
}

void ArmatureFactory::PreferSource(SourceProvider provider, std::string prefix) {
    // Provider and prefix change under one lock and are copied under one in `FindAsset`, so a load
    // cannot pair one with the other's predecessor.
    const std::lock_guard lock(mutex);
    preferredSource = std::move(provider);
    preferredPrefix = std::move(prefix);
}

template <class T>
std::shared_ptr<T> ArmatureFactory::FindAsset(const std::string& path) {
    std::unique_lock lock(mutex);
    const SourceProvider provider = preferredSource;
    const std::string preferredPath = preferredPrefix + path;
    // The provider is foreign code and may call back into the factory, which would deadlock if the
    // mutex were still held.
    lock.unlock();

    const auto source = provider ? provider() : nullptr;
    const auto asset = source ? source->Find<T>(preferredPath) : nullptr;
    return asset ? asset : resources::Source()->Find<T>(path);
}

std::shared_ptr<TextAsset> ArmatureFactory::FindText(const std::string& path) { return FindAsset<TextAsset>(path); }

std::shared_ptr<Texture> ArmatureFactory::FindTexture(const std::string& path) { return FindAsset<Texture>(path); }

template <class Data, class Match>
ArmatureFactory::Entry<Data> ArmatureFactory::FindEntry(const Entries<Data>& entries, Match match) const {
    const std::lock_guard lock(mutex);
    const auto found = std::ranges::find_if(entries, match);
    return found == entries.end() ? Entry<Data>() : *found;
}

template <class Data, class Parse>
ArmatureFactory::Entry<Data> ArmatureFactory::Load(Entries<Data>& entries, Entry<Data> entry, Parse parse) {
    if (entry.name.empty()) entry.name = entry.path;
    // The search goes by path, not name: a file requested under a second name gets a second entry
    // that shares the same data.
    entry.data = FindEntry(entries, [&](const auto& other) { return other.path == entry.path; }).data;
    // Read outside the lock, so that a worker's load never holds up a frame.
    if (!entry.data) {
        entry.data = json_values::At(entry.path + ".json", [&] {
            const auto text = FindText(entry.path);
            if (!text) throw Error("no such file");
            return std::make_shared<Data>(parse(text->text));
        });
    }
    const std::lock_guard lock(mutex);
    // Dropping the old entry of this name keeps names unique, and inserting at the front keeps the
    // latest request first. A load that throws never gets here and leaves the list as it was. Two
    // threads may both parse the same path, and the later one's entry then stays.
    std::erase_if(entries, [&](const auto& other) { return other.name == entry.name; });
    entries.insert(entries.begin(), entry);
    return entry;
}

std::string ArmatureFactory::LoadSkeleton(std::string_view path, std::string dataName, float scale) {
    return Load(skeletons, {std::move(dataName), NormalizePath(path), nullptr, scale}, SkeletonData::Parse).name;
}

std::string ArmatureFactory::LoadAtlas(std::string_view path, std::string dataName) {
    return LoadNormalizedAtlas(NormalizePath(path), std::move(dataName)).name;
}

ArmatureFactory::Entry<TextureAtlas> ArmatureFactory::LoadNormalizedAtlas(const std::string& path,
                                                                          std::string dataName) {
    return Load(atlases, {std::move(dataName), path}, [&](const std::string& text) {
        auto texture = FindTexture(path);
        if (!texture) throw Error("its picture {}.png is missing", path);
        return TextureAtlas::Parse(text, std::move(texture));
    });
}

bool ArmatureFactory::HasSkeleton(std::string_view dataName) const {
    const std::lock_guard lock(mutex);
    return IndexOfName(skeletons, dataName) >= 0;
}

ArmatureFactory::Entry<TextureAtlas> ArmatureFactory::AtlasFor(const Entry<SkeletonData>& skeleton,
                                                               const std::string& atlasName) {
    const std::string& name = atlasName.empty() ? skeleton.name : atlasName;
    if (auto atlas = FindEntry(atlases, [&](const auto& entry) { return entry.name == name; }); atlas.data)
        return atlas;

    // Without an atlas name, the file beside the skeleton is tried: "hero/skeleton" leads to
    // "hero/texture". That atlas is stored under its path, so the next build misses it by name
    // above, but `Load` finds it by path and does not read it again.
    const size_t word = skeleton.path.rfind(kSkeletonWord);
    if (!atlasName.empty() || word == std::string::npos) throw Error("no atlas \"{}\" is loaded", name);
    return LoadNormalizedAtlas(std::string(skeleton.path).replace(word, kSkeletonWord.size(), "texture"), {});
}

Handle<Armature> ArmatureFactory::Build(const std::string& armatureName, const std::string& dataName,
                                        const std::string& atlasName, Handle<SceneObject> into) {
    Handle<Armature> armature;
    const auto build = [&] {
        // `FindEntry` gives a copy, whose shared pointer keeps the data alive even if another
        // thread calls `Clear` during the build.
        const auto source = FindEntry(skeletons, [&](const auto& entry) {
            return (dataName.empty() || entry.name == dataName) &&
                   IndexOfName(entry.data->armatures, armatureName) >= 0;
        });
        if (!source.data) throw Error("it is not in the loaded data \"{}\"", dataName);
        const auto atlas = AtlasFor(source, atlasName);
        auto skeleton =
            json_values::At(atlas.path + ".json", [&] { return std::make_shared<Skeleton>(source.data, atlas.data); });
        skeleton->name = source.name;

        // The object is created only once skeleton and atlas fit together, so a failure up to here
        // leaves no empty object in the scene.
        armature = &(into ? *into : SceneObject::Create(armatureName)).GetOrAdd<Armature>();
        armature->dataScale = source.scale;
        armature->SetFigure(std::move(skeleton), armatureName);
    };
    Guard(build, Format("Cannot build the armature \"{}\"", armatureName));
    return armature;
}

void ArmatureFactory::Clear() {
    const std::lock_guard lock(mutex);
    skeletons.clear();
    atlases.clear();
}

}  // namespace pomari
