#pragma once

#include "engine/scene/scene_script.h"
#include "toolkit/polled_button.h"

namespace pomari::minigames::ClickCard {

/// One row of cards. It plays one card at a time, and ends the game after the last.
class LayoutManager : public SceneScript {
public:
    static void Describe(Type<LayoutManager>& type);

    // A card's button calls all three, in any order.
    void Touch(int id);
    void GetAnimationName(const std::string& name) { current_animName = name; }
    void ForbiddenButton(Handle<SceneObject> o) { current_btn = o->Get<toolkit::RayerButton>(); }

    /// Shows a newcomer the first card and locks the others, unless a card has been tapped already.
    void CheckTutorial();

    /// A card is being played.
    bool stop_touched = false;

private:
    Routine PlayAnim();
    void OnSpoken(bool);
    void EndTutorial();
    void LockOtherCards(bool isLocked);

    std::vector<Handle<SceneObject>> anim_obj;
    int current_clickId = 0;
    std::string current_animName;
    Handle<toolkit::RayerButton> current_btn;
    bool isTeaching = false;
};

/// Shows the layout that has as many cards as the configuration has words.
class LayoutTypeManager : public SceneScript {
public:
    static void Describe(pomari::Type<LayoutTypeManager>& type);

private:
    void OnStart() override;

    /// For three, four and five cards.
    std::vector<Handle<LayoutManager>> Type;
};

}  // namespace pomari::minigames::ClickCard
