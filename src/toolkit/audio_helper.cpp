/*
 * Plays built-in clips, sound files and sounds from a URL, and runs a callback once the clip's
 * length has passed. `Play` starts the clip at once and gives the wait to a host's routine, while
 * `PlayToEnd` does both inside a routine. Files and replies are read and decoded on a worker, and
 * the source is touched only after that await. A clip that failed travels on as null, so it still
 * reaches the callback.
 */
#include "toolkit/audio_helper.h"

#include "engine/audio/audio_source.h"
#include "engine/core/dispatcher.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/net/http_transfer.h"
#include "engine/storage/files.h"
#include "packages/path_helper.h"
#include "shell/game_manager.h"
#include "toolkit/cache_hash.h"

namespace pomari::toolkit {
namespace {

using Clip = std::shared_ptr<AudioClip>;

Clip LoadCue(const std::string& audioPath) { return resources::Load<AudioClip>("Audios/" + audioPath); }

/// Null, after logging why, when the file is missing or damaged.
Clip ReadClip(const std::string& path) {
    // Assigned only once decoding has succeeded, so an error on the way leaves it null for the
    // return.
    Clip clip;
    const auto read = [&] {
        const auto bytes = files::Read(path);
        if (!bytes) throw Error("no such sound file");
        clip = std::make_shared<AudioClip>(*bytes);
    };
    Guard(read, path);
    return clip;
}

float LengthOf(const Clip& clip) { return clip ? clip->Length() : 0; }

Routine AudioEffectCallback(float time, Action callback) {
    co_await Seconds(time);
    callback();
}

// If the source is gone, nothing plays and the callback is dropped. The manager goes before
// `otherHost`; with neither, the clip plays but no callback comes.
void Play(Handle<AudioSource> audioSource, const Clip& clip, Action callback, Handle<Component> otherHost = {}) {
    if (!audioSource) return;
    audioSource->PlayClip(clip);
    const Handle<Component> manager = shell::GameManager::Instance();
    if (const Handle<Component> host = manager ? manager : otherHost; host && callback) {
        host->StartRoutine(AudioEffectCallback(LengthOf(clip), std::move(callback)));
    }
}

// The parameters are taken by value because the routine outlives the call that made it. The source
// is checked when the routine runs, which after a download can be long after the request.
Routine PlayToEnd(Handle<AudioSource> audioSource, Clip clip, Action callback) {
    if (!audioSource) co_return;
    audioSource->PlayClip(clip);
    if (callback) co_await AudioEffectCallback(LengthOf(clip), std::move(callback));
}

/// Null when there is no cache file. One that does not decode is deleted.
Clip ReadCachedClip(const std::string& path) {
    const auto bytes = files::Read(path);
    try {
        return bytes ? std::make_shared<AudioClip>(*bytes) : nullptr;
    } catch (const Error&) {
        // Guarded, so that a file that cannot be deleted still ends in null, which sends the
        // caller on to the download.
        Guard([&] { files::Remove(path); });
        return nullptr;
    }
}

// The order matters: decoding comes before saving, so a body that is no sound never enters the
// cache, and `clip` is set before the folder and file are written, so a full disk costs the cache
// file but not the playback.
Clip CacheClip(const HttpResponse& response, const std::string& url, const std::string& folder) {
    Clip clip;
    const auto decodeAndSave = [&] {
        if (!response.Succeeded()) throw Error("the sound cannot be fetched");
        clip = std::make_shared<AudioClip>(response.body);
        files::CreateFolders(folder);
        // The two parts are joined without a separator, so `folder` must end in a slash:
        // "x/sounds" would give a file "x/sounds123.mp3" beside the folder.
        files::WriteByRename(folder + AudioHelper::GetFileName(url), response.body);
    };
    Guard(decodeAndSave, url);
    return clip;
}

Routine PlayThroughCache(Handle<AudioSource> audioSource, std::string url, std::string folder, Action callback) {
    // The capture works out the path before the worker starts, so the worker holds its own string.
    Clip clip = co_await RunOnWorker([path = folder + AudioHelper::GetFileName(url)] { return ReadCachedClip(path); });
    if (!clip) {
        HttpResponse response = co_await HttpTransfer({.url = url});
        clip = co_await RunOnWorker(
            [response = std::move(response), url, folder] { return CacheClip(response, url, folder); });
    }
    co_await PlayToEnd(audioSource, clip, std::move(callback));
}

}  // namespace

void AudioHelper::PlayAudio(Handle<AudioSource> audioSource, const std::string& audioPath, Action callback) {
    Play(audioSource, LoadCue(audioPath), std::move(callback));
}

void AudioHelper::PlayAudio(Component& script, Handle<AudioSource> audioSource, const std::string& audioPath,
                            Action callback) {
    Play(audioSource, LoadCue(audioPath), std::move(callback), script);
}

void AudioHelper::PlayAudioHosted(Component& script, Handle<AudioSource> audioSource, const std::string& audioPath,
                                  Action callback) {
    script.StartRoutine(PlayToEnd(audioSource, LoadCue(audioPath), std::move(callback)));
}

// A null clip is logged and still goes through `Play`, where it counts as length 0.
void AudioHelper::PlayAudioClip(Handle<AudioSource> audioSource, Clip audioClip, Action callback) {
    if (!audioClip) log::Error("There is no clip to play");
    Play(audioSource, audioClip, std::move(callback));
}

// Without a manager there is no routine to download in, so nothing is fetched or played and the
// callback is dropped.
void AudioHelper::PlayNetworkAudio(Handle<AudioSource> audioSource, const std::string& audioUrl,
                                   const std::string& savePath, Action callback) {
    const std::string folder = savePath.empty() ? packages::PathHelper::GetSaveDirectory() + "AudioCache/" : savePath;
    if (const auto manager = shell::GameManager::Instance()) {
        manager->StartRoutine(PlayThroughCache(audioSource, audioUrl, folder, std::move(callback)));
    }
}

// The hash is signed, so a name can begin with a minus sign, as in "-5.mp3". Reading and writing
// the cache both take the name from here and must agree.
std::string AudioHelper::GetFileName(const std::string& url) { return Format("{}.mp3", CacheHash(url)); }

Routine AudioHelper::PlayDownloadAudio(Handle<AudioSource> audioSource, std::string filePath, Action callback) {
    const Clip clip = co_await RunOnWorker([filePath] { return ReadClip(filePath); });
    co_await PlayToEnd(audioSource, clip, std::move(callback));
}

void AudioHelper::SetLoop(Handle<AudioSource> audioSource, bool loop) {
    if (audioSource) audioSource->loop = loop;
}

}  // namespace pomari::toolkit
