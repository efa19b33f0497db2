/*
 * Shows the picture of a character, and leaves the sound and its repeats to PromptPanel.
 */
#include "lessons/chinese/level_spell.h"

namespace pomari::lessons {
namespace {

const Registration<LevelSpell, PromptPanel> kRegistration("LevelSpell");

}  // namespace

void LevelSpell::Describe(Type<LevelSpell>& type) {
    type.Field("imgSpell", &LevelSpell::imgSpell).Field("animatorSound", &LevelSpell::animatorSound);
}

void LevelSpell::ShowSpell(const std::string& picName) {
    // Allows repeats again after an earlier answer had stopped them.
    BeginPrompt();
    ShowPicture(imgSpell, "level_spell/", picName);
}

}  // namespace pomari::lessons
