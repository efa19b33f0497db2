#pragma once

#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/routine.h"

namespace pomari {
class AudioClip;
class AudioSource;
class Component;
}  // namespace pomari

namespace pomari::toolkit {

/// Plays sound cues. A callback comes when the clip has had its length in game time, whatever happens to the source.
/// A clip that is missing or does not decode is logged and counts as length 0, since screens wait for the callback.
class AudioHelper {
public:
    /// Plays the built-in clip "Audios/" + `audioPath`. The callback needs the `GameManager`.
    static void PlayAudio(Handle<AudioSource> audioSource, const std::string& audioPath, Action callback = {});
    /// Also sets the source's loop flag. It takes only a real bool, or a callback could be mistaken for one.
    static void PlayAudio(Handle<AudioSource> audioSource, const std::string& audioPath, std::same_as<bool> auto loop,
                          Action callback = {}) {
        SetLoop(audioSource, loop);
        PlayAudio(audioSource, audioPath, std::move(callback));
    }
    /// Without a `GameManager`, `script` waits for the clip's end.
    static void PlayAudio(Component& script, Handle<AudioSource> audioSource, const std::string& audioPath,
                          Action callback = {});
    /// The wait is always a routine of `script`, so stopping its routines drops the callback.
    static void PlayAudioHosted(Component& script, Handle<AudioSource> audioSource, const std::string& audioPath,
                                Action callback = {});
    static void PlayAudioClip(Handle<AudioSource> audioSource, std::shared_ptr<AudioClip> audioClip,
                              Action callback = {});

    /// Plays an MP3 file from a URL, through a cache folder: `savePath`, or "AudioCache/" in the save folder.
    static void PlayNetworkAudio(Handle<AudioSource> audioSource, const std::string& audioUrl,
                                 const std::string& savePath = {}, Action callback = {});
    /// The name of a URL's file in the cache.
    static std::string GetFileName(const std::string& url);

    /// Loads a sound file and plays it, unless the source is gone by then. The caller runs the routine.
    static Routine PlayDownloadAudio(Handle<AudioSource> audioSource, std::string filePath, Action callback = {});

private:
    static void SetLoop(Handle<AudioSource> audioSource, bool loop);
};

}  // namespace pomari::toolkit
