/*
 * Reads the loose files of a lesson on a worker thread and hands the decoded result to the
 * coroutine that awaits it. The picture and sound readers turn a std::exception into null, so
 * their callers test a pointer. LoadSkeleton awaits its three files one after another and touches
 * the factory once all of them have proved usable.
 */
#include "lessons/chinese/lesson_files.h"

#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/dispatcher.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/storage/files.h"
#include "loading/caches/zuv_factory.h"
#include "toolkit/load_texture.h"

namespace pomari::lessons::lesson_files {
namespace {

// A file that can't be read gives an empty text and not null, so callers have to test `text`.
RoutineOf<std::shared_ptr<TextAsset>> ReadText(std::string path) {
    co_return std::make_shared<TextAsset>(co_await RunOnWorker([path] { return files::Read(path).value_or(""); }));
}

}  // namespace

RoutineOf<std::shared_ptr<Sprite>> ReadPicture(std::string path) {
    using toolkit::LoadTexture;
    try {
        co_return std::make_shared<Sprite>(
            co_await RunOnWorker([path] { return LoadTexture::GetToBytes(LoadTexture::ReadTextureBytes(path)); }));
    } catch (const std::exception& failure) {
        log::Error("Error Downloading Texture2D{}", failure.what());
    }
    co_return nullptr;
}

RoutineOf<std::shared_ptr<AudioClip>> ReadSound(std::string path) {
    try {
        co_return co_await RunOnWorker([path] { return std::make_shared<AudioClip>(files::Read(path).value_or("")); });
    } catch (const std::exception& failure) {
        log::Warning("Cannot play {}: {}", path, failure.what());
    }
    co_return nullptr;
}

RoutineOf<bool> LoadSkeleton(std::string folder, std::string dataName) {
    const std::string skeletonPath = folder + "skeleton.json";
    const std::string atlasPath = folder + "texture.json";
    const std::string picturePath = folder + "texture.png";
    const auto skeleton = co_await ReadText(skeletonPath);
    const auto atlas = co_await ReadText(atlasPath);
    const auto picture = co_await ReadPicture(picturePath);
    // An empty file counts as missing, since ReadText gives the same for both. The factory has
    // received nothing at this point.
    if (skeleton->text.empty() || atlas->text.empty() || !picture) co_return false;

    loading::ZuvFactory& factory = loading::ZuvFactory::zuvFactory;
    // The parts go in under their full paths, the same strings that the loads below pass to find
    // them.
    factory.AddTextAsset(skeletonPath, skeleton);
    factory.AddTextAsset(atlasPath, atlas);
    factory.AddTexture2D(picturePath, picture->texture);
    co_return Guard([&] {
        factory.LoadSkeleton(skeletonPath, dataName);
        factory.LoadAtlas(atlasPath, dataName);
    });
}

}  // namespace pomari::lessons::lesson_files
