#include "toolkit/audio_helper.h"

#include "engine/audio/audio_source.h"
#include "shell/game_manager.h"

namespace pomari::toolkit {

void AudioHelper::PlayAudio(Handle<AudioSource> audioSource, const std::string& audioPath, Action callback) {
    const auto clip = resources::Load<AudioClip>("Audios/" + audioPath);
    audioSource->PlayClip(clip);
    const auto manager = shell::GameManager::Instance();
    if (callback && manager) manager->WaitAction(clip ? clip->Length() : 0, std::move(callback));
}

}  // namespace pomari::toolkit
