#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/skeleton/armature.h"
#include "engine/ui/text.h"
#include "promotion/paging/main_page_scroll_view.h"
#include "shell/android_bridge_behaviour.h"

namespace pomari::promotion {

/// Four pages about the family's subjects, with a guide who walks onto each and introduces it.
class MoreAppScript : public shell::AndroidBridgeBehaviour {
public:
    static void Describe(Type<MoreAppScript>& type);

    /// "left", "right", or the tag of a page.
    void OnClickBtn(const std::string& tag);
    /// Opens the carousel of trial lessons.
    void ClickTrial();
    void GoBack();

    void SpellGoOtherApp() { tipsDialog->SetActive(true); }
    void CloseTipsDialog() { tipsDialog->SetActive(false); }
    void InstallApp();
    void GoChineseApp();
    void OpenKefuService();
    /// The host's message that its customer-service page has closed.
    void CloseKefuService(const std::string& /*text*/) { isOpenKefuService = false; }

private:
    void OnStart() override;
    void OnFrame() override;

    void NoteInteraction();
    void HandleTag(const std::string& tag);
    void TurnPage(int step);
    void OnSwipe(int page);
    void SetProgress();
    void StartWalk(Routine routine);
    void StartHint(float waits);

    Routine StartMove();
    Routine PlayZuv();
    Routine WalkIn();
    Routine WakeIsland();
    Routine PlayFingerAndAudio(float waits);

    Handle<MainPageScrollView> scrollView;
    Handle<Armature> zuvAnim;
    std::vector<Handle<Armature>> isLandAnims;
    Handle<SceneObject> toLeft;
    Handle<SceneObject> toRight;
    Handle<SceneObject> progressPoint;
    std::vector<Handle<Text>> texts;
    Handle<AudioSource> audioDub;
    Handle<AudioSource> audioDubZuv;
    Handle<Armature> finger;
    Handle<SceneObject> tipsDialog;

    int pageIndex = 0;
    float timer = 0;       ///< Seconds since the last interaction.
    bool isClick = false;  ///< Taps are locked.
    bool isScrolling = false;
    bool isOpenKefuService = false;
    RoutineHandle walk;
    RoutineHandle hint;
};

}  // namespace pomari::promotion
