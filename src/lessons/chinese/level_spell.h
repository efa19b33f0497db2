#pragma once

#include "engine/tween/state_animator.h"
#include "lessons/chinese/prompt_panel.h"

namespace pomari::lessons {

/// The prompt for one character: a picture, and a speaker that moves while it speaks.
class LevelSpell : public PromptPanel {
public:
    static void Describe(Type<LevelSpell>& type);

    void ShowSpell(const std::string& picName);
    void StopSpell() { isStop = true; }

private:
    void ShowSpeaker(bool isPlaying) override { animatorSound->Play(isPlaying ? "2" : "1"); }

    Handle<Image> imgSpell;
    Handle<StateAnimator> animatorSound;
};

}  // namespace pomari::lessons
