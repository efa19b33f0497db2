#include "toolkit/audio_helper.h"

#include "engine/audio/audio_source.h"
#include "engine/core/dispatcher.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "shell/game_manager.h"

namespace pomari::toolkit {
namespace {

using Clip = std::shared_ptr<AudioClip>;

Clip LoadCue(const std::string& audioPath) { return resources::Load<AudioClip>("Audios/" + audioPath); }

/// Null, after logging why, when the file is missing or damaged.
Clip ReadClip(const std::string& path) {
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

void Play(Handle<AudioSource> audioSource, const Clip& clip, Action callback, Handle<Component> otherHost = {}) {
    if (!audioSource) return;
    audioSource->PlayClip(clip);
    const Handle<Component> manager = shell::GameManager::Instance();
    if (const Handle<Component> host = manager ? manager : otherHost; host && callback) {
        host->StartRoutine(AudioEffectCallback(LengthOf(clip), std::move(callback)));
    }
}

Routine PlayToEnd(Handle<AudioSource> audioSource, Clip clip, Action callback) {
    if (!audioSource) co_return;
    audioSource->PlayClip(clip);
    if (callback) co_await AudioEffectCallback(LengthOf(clip), std::move(callback));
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

void AudioHelper::PlayAudioClip(Handle<AudioSource> audioSource, Clip audioClip, Action callback) {
    if (!audioClip) log::Error("There is no clip to play");
    Play(audioSource, audioClip, std::move(callback));
}

Routine AudioHelper::PlayDownloadAudio(Handle<AudioSource> audioSource, std::string filePath, Action callback) {
    const Clip clip = co_await RunOnWorker([filePath] { return ReadClip(filePath); });
    co_await PlayToEnd(audioSource, clip, std::move(callback));
}

void AudioHelper::SetLoop(Handle<AudioSource> audioSource, bool loop) {
    if (audioSource) audioSource->loop = loop;
}

}  // namespace pomari::toolkit
